// SquareTone: the PC speaker as sound: a square wave at the speaker's frequency, eased in and out
// over a few milliseconds when it starts and stops and retuned without a break in its phase, so that
// nothing clicks, and its edges softened a little as the speaker's cone softened them.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace SquareTone {

struct Generator {
  Generator(int samplesPerSecond, double volume);  // volume 0-1

  // Any thread: the frequency to play (0: silence).
  std::atomic<std::uint16_t> Hertz = 0;

  // The audio thread: the next samples, from -1 to 1.
  void Fill(std::span<float> samples);

 private:
  double Rate;
  double Loudness;
  double RampStep;
  double Smoothing;
  std::uint16_t Playing = 0;
  double Phase = 0.0;
  double Gain = 0.0;
  double Smoothed = 0.0;
};

}  // namespace SquareTone
