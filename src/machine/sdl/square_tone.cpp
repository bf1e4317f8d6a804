#include "machine/sdl/square_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SquareTone {
namespace {

constexpr double RampSeconds = 0.004;
constexpr double EdgeSofteningHertz = 7000.0;
// A square wave at full scale is harsh; this is full volume.
constexpr double Headroom = 0.3;

}  // namespace

Generator::Generator(int samplesPerSecond, double volume)
    : Rate(samplesPerSecond),
      Loudness(Headroom * std::clamp(volume, 0.0, 1.0)),
      RampStep(1.0 / (RampSeconds * samplesPerSecond)),
      Smoothing(1.0 - std::exp(-2.0 * std::numbers::pi * EdgeSofteningHertz / samplesPerSecond)) {}

void Generator::Fill(std::span<float> samples) {
  const std::uint16_t wanted = Hertz.load(std::memory_order_relaxed);
  if (wanted != 0) {
    if (Playing == 0) {
      Phase = 0.0;
    }
    Playing = wanted;  // a retune keeps the phase, so the wave runs on without a jump
  }
  for (float& sample : samples) {
    if (wanted != 0) {
      Gain = std::min(1.0, Gain + RampStep);
    } else {
      Gain = std::max(0.0, Gain - RampStep);  // fades out before falling silent
      if (Gain == 0.0) {
        Playing = 0;
      }
    }
    double level = 0.0;
    if (Playing != 0) {
      level = (Phase < 0.5 ? 1.0 : -1.0) * Gain * Loudness;
      Phase += Playing / Rate;
      Phase -= std::floor(Phase);
    }
    Smoothed += (level - Smoothed) * Smoothing;
    sample = static_cast<float>(Smoothed);
  }
}

}  // namespace SquareTone
