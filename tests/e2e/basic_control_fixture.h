// The basic-control lesson in this process on the headless host, without the opening: the machine
// as the program leaves it once the user has chosen the control section (the shared and the
// section's words loaded, the working mode on, the lessons' picture libraries open), a script
// playing the user, and the trace and console kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lessons/sections.h"
#include "present/strip.h"

namespace BasicControlFixture {

struct Result {
  std::optional<int> ExitCode;  // set when the run ended the program (a fault, the script's end)
  std::string Console;
  std::string Errors;              // the headless host's own complaints
  std::vector<std::string> Trace;  // from the body on, without tone lines
};

// Runs body(visualPage) with the script playing the user.
Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body);

// The lesson's frames from the given one, in the control section's level (its menu, the licence
// notice), for as long as goesOn agrees with the request a frame left and the frame stays in the
// lesson; the lesson's text file is open meanwhile. The part chosen in the menu comes back in part.
struct FramesRun {
  MeaningType Request = MeaningType::None;
  std::uint16_t Frame = 0;  // where the counter stopped
  Sections::PartNumberType Part = 1;
};
FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn);
// One frame alone.
FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame);

// The pixel values of a page, and one of them.
std::vector<std::uint8_t> Page(std::uint8_t page);
std::uint8_t Pixel(std::uint8_t page, int x, int y);

}  // namespace BasicControlFixture
