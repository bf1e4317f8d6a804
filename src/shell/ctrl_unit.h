// CtrlUnit: the control section's menu, its words, and the level its four lessons (basic control,
// stability, stalls, turns) run in.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "present/strip.h"

namespace CtrlUnit {

// Block numbers in "control.xtx".
struct TextIndexType {
  std::uint16_t SectionTitle = 10;
  std::uint16_t PartsTitles = 100;
  std::uint16_t BasicsOverview = 200;
  std::uint16_t StabOverview = 300;
  std::uint16_t StallsOverview = 400;
  std::uint16_t TurnsOverview = 550;
  std::uint16_t AllPartsCompleted = 600;
};
constexpr TextIndexType TextIndex;
constexpr const char* TextFileName = "control.xtx";

// Opens the section's text file, loads its words into Sections::Control and closes the file.
void LoadLocalGlobalTexts();

MeaningType ControlMenu(std::uint8_t& visualPage, Sections::PartNumberType& controlPart);
MeaningType ControlMenuWithoutResume(std::uint8_t& visualPage, Sections::PartNumberType& controlPart);

// The level of the control lessons: LastMenu opens the control menu; a lesson ends on None or
// Quit, or once another main section has been chosen.
LessonFrames::LevelType Level(Sections::PartNumberType& controlPart);

}  // namespace CtrlUnit
