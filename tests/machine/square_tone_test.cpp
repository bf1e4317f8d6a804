/*
 * Checks the square wave generator by its samples alone: pitch by counting sign changes, and
 * loudness by the highest absolute sample. One generator is kept while Hertz changes between calls
 * to Fill.
 */
#include "machine/sdl/square_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int Rate = 48000;

int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as not positive, so a run of silence adds no changes.
    changes += (samples[i] > 0) != (samples[i - 1] > 0) ? 1 : 0;
  }
  return changes;
}

TEST(SquareToneTest, PlaysTheFrequencyAndFallsSilentSoonAfterItStops) {
  SquareTone::Generator tone(Rate, 1.0);
  std::vector<float> second(Rate);
  tone.Hertz = 440;
  tone.Fill(second);
  // A square wave changes sign twice a cycle, so 440 Hz gives 880 in one second. The margin allows
  // for the phase at either end.
  EXPECT_NEAR(SignChanges(second), 880, 2);
  tone.Hertz = 23;  // the sail's buzz
  tone.Fill(second);
  EXPECT_NEAR(SignChanges(second), 46, 2);
  tone.Hertz = 0;
  tone.Fill(second);
  // 48000 / 50 = 960 samples may still carry the fading tone.
  const std::size_t afterFadeOut = Rate / 50;  // 20 ms
  float loudestAfter = 0;
  for (std::size_t i = afterFadeOut; i < second.size(); ++i) {
    loudestAfter = std::max(loudestAfter, std::abs(second[i]));
  }
  EXPECT_LT(loudestAfter, 1e-4f);
}

TEST(SquareToneTest, VolumeScalesTheLevel) {
  const auto loudest = [](double volume) {
    SquareTone::Generator tone(Rate, volume);
    tone.Hertz = 440;
    std::vector<float> samples(Rate / 10);
    tone.Fill(samples);
    float peak = 0;
    for (const float sample : samples) {
      peak = std::max(peak, std::abs(sample));
    }
    return peak;
  };
  EXPECT_EQ(loudest(0.0), 0.0f);
  EXPECT_NEAR(loudest(0.5) * 2, loudest(1.0), 1e-3);
  EXPECT_LE(loudest(1.0), 1.0f);
}

}  // namespace
