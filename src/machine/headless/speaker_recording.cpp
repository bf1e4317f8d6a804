#include "machine/headless/speaker_recording.h"

namespace SpeakerRecording {
namespace {

// Loud enough to hear, with room to spare: a square wave at full scale is harsh.
constexpr std::int16_t Amplitude = 8000;

}  // namespace

std::vector<std::int16_t> Render(std::span<const Change> changes, std::uint64_t endMillisecond) {
  const std::uint64_t count = endMillisecond * SamplesPerSecond / 1000;
  std::vector<std::int16_t> samples;
  samples.reserve(count);
  std::size_t next = 0;
  std::uint16_t hertz = 0;
  double phase = 0.0;  // in cycles, 0 to 1
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t millisecond = i * 1000 / SamplesPerSecond;
    while (next < changes.size() && changes[next].Millisecond <= millisecond) {
      hertz = changes[next].Hertz;
      ++next;
    }
    if (hertz == 0) {
      samples.push_back(0);
      continue;
    }
    samples.push_back(phase < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude));
    phase += static_cast<double>(hertz) / SamplesPerSecond;
    phase -= static_cast<double>(static_cast<int>(phase));
  }
  return samples;
}

}  // namespace SpeakerRecording
