// The principles section's lessons in this process on the headless host, without the opening: the
// machine as the program leaves it once the user has chosen the principles section (the shell's
// fixture with the section's words loaded), a script playing the user, and the trace and console
// kept. The frames run are the basics lesson's unless another lesson is named.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lesson_fixture.h"
#include "lessons/lesson_frames.h"

namespace PrinciplesFixture {

using LessonFixture::FramesRun;
using LessonFixture::Result;

// Runs body(visualPage) with the script playing the user.
Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body);

// The lesson's frames from the given one, for as long as goesOn agrees (LessonFixture::RunFrames).
FramesRun RunFrames(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                    std::uint16_t firstFrame, const std::function<bool(MeaningType request)>& goesOn);
FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn);
// One frame alone.
FramesRun RunFrame(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage, std::uint16_t frame);
FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame);

}  // namespace PrinciplesFixture
