// A lesson of a section with a menu, in this process on the headless host, without the opening:
// the machine as the program leaves it once the user has chosen the section (the shell's fixture
// with the section's words loaded), a script playing the user, and the trace and console kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "present/strip.h"
#include "session/shell_fixture.h"
#include "shell/common.h"

namespace LessonFixture {

using ShellFixture::Result;

// The section a lesson runs in: its words and its level (menu, licence, end condition).
struct SectionType {
  void (*LoadLocalGlobalTexts)();
  LessonFrames::LevelType (*Level)(Sections::PartNumberType& part);
  Common::MainSectionType MainSection;
};

// The principles section, where the basics, lift, drag and performance lessons run.
extern const SectionType PrinciplesSection;

// Runs body(visualPage) in the section with the script playing the user.
Result Play(const SectionType& section, const std::string& script,
            const std::function<void(std::uint8_t& visualPage)>& body);

// The lesson's frames from the given one, in the section's level, for as long as goesOn agrees
// with the request a frame left and the frame stays in the lesson; the lesson's text file and its
// own picture library are open meanwhile. The part chosen in the menu comes back in part.
struct FramesRun {
  MeaningType Request = MeaningType::None;
  std::uint16_t Frame = 0;  // where the counter stopped
  Sections::PartNumberType Part = 1;
};
FramesRun RunFrames(const SectionType& section, const LessonFrames::LessonType& lesson,
                    std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn);

// The same for a single-level section, entered from the main menu: its frames run one level below
// the main menu, which may change the shell's main section.
Result PlaySingleLevel(Common::MainSectionType mainSection, const std::string& script,
                       const std::function<void(std::uint8_t& visualPage)>& body);
FramesRun RunSingleLevelFrames(const LessonFrames::LessonType& section, std::uint8_t& visualPage,
                               std::uint16_t firstFrame,
                               const std::function<bool(MeaningType request)>& goesOn);

}  // namespace LessonFixture
