// PcplUnit: the principles section's menu, its words, and the level its four lessons (basics, lift,
// drag, performance) run in.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "present/strip.h"

namespace PcplUnit {

// Block numbers in "principl.xtx".
struct TextIndexType {
  std::uint16_t PartsTitles = 100;
  std::uint16_t BasicsOverview = 300;
  std::uint16_t LiftOverview = 400;
  std::uint16_t DragOverview = 500;
  std::uint16_t PerfOverview = 650;
};
constexpr TextIndexType TextIndex;
constexpr const char* TextFileName = "principl.xtx";

// Opens the section's text file, loads its words into Sections::Principles and closes the file.
void LoadLocalGlobalTexts();

MeaningType PrinciplesMenu(std::uint8_t& visualPage, Sections::PartNumberType& principlesPart);
MeaningType PrinciplesMenuWithoutResume(std::uint8_t& visualPage, Sections::PartNumberType& principlesPart);

// The level of the principles lessons: LastMenu opens the principles menu; a lesson ends on None or
// Quit, or once another main section has been chosen.
LessonFrames::LevelType Level(Sections::PartNumberType& principlesPart);

}  // namespace PcplUnit
