// Virtual time for a test's host, with the PC's timer ticks: the clock moves only when the host
// moves it, and the timer's tick runs once for every tick period the clock passes, as the timer
// interrupt would.
#pragma once

#include <cstdint>

#include "machine/timer.h"

class TickingClock {
 public:
  std::uint64_t NowMs() const { return Ms; }

  void Advance(std::uint64_t milliseconds) {
    Ms += milliseconds;
    const std::uint64_t due = Ms * Timer::CountsPerSecond / (1000 * Timer::CountsPerTick);
    for (; Ticks < due; ++Ticks)
      Timer::Tick();
  }

 private:
  std::uint64_t Ms = 0;
  std::uint64_t Ticks = 0;
};
