// SpeakerRecording: what the speaker played, as a square wave of 16-bit mono samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace SpeakerRecording {

constexpr std::uint32_t SamplesPerSecond = 22050;

struct Change {
  std::uint64_t Millisecond = 0;  // from the start of the run
  std::uint16_t Hertz = 0;        // 0: silent
};

// The sound from the start of the run to its end; silent before the first change. Changes are in
// the order of time.
std::vector<std::int16_t> Render(std::span<const Change> changes, std::uint64_t endMillisecond);

}  // namespace SpeakerRecording
