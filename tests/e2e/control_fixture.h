// The control section's lessons in this process on the headless host, without the opening: the
// machine as the program leaves it once the user has chosen the control section (the shell's
// fixture with the section's words loaded), a script playing the user, and the trace and console
// kept. The frames run are the basic-control lesson's unless another lesson is named.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lesson_fixture.h"
#include "lessons/lesson_frames.h"
#include "lessons/sections.h"

namespace ControlFixture {

using LessonFixture::Result;

// Runs body(visualPage) with the script playing the user.
Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body);

// The lesson's frames from the given one, for as long as goesOn agrees (LessonFixture::RunFrames).
using LessonFixture::FramesRun;
FramesRun RunFrames(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                    std::uint16_t firstFrame, const std::function<bool(MeaningType request)>& goesOn);
FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn);
// One frame alone.
FramesRun RunFrame(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage, std::uint16_t frame);
FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame);

// A control lesson's closing frame, left with Next, run with the other three parts marked done or
// not: the marks after it, and whether the page above the strip is the section's all-parts page.
struct ClosingRun {
  Result Played;
  Sections::PartsDoneType Marks;
  bool AllPartsPage = false;
};
ClosingRun RunClosingFrame(const LessonFrames::LessonType& lesson, Sections::PartNumberType part,
                           std::uint16_t frame, bool othersDone);

// The pixel values of a page, and one of them.
std::vector<std::uint8_t> Page(std::uint8_t page);
std::uint8_t Pixel(std::uint8_t page, int x, int y);

}  // namespace ControlFixture
