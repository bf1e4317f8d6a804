// Clock: the time of day and the millisecond delay of the PC, from the host (real time in a window,
// virtual time in a headless run). A delay lets the host deliver its events and present the screen.
#pragma once

#include <cstdint>

namespace Clock {

void Delay(std::uint32_t milliseconds);
// Waits for the display's next refresh, when the screen is shown if it changed: a picture drawn
// after each wait is drawn as often as the display can show it, and no more.
void AwaitDisplayRefresh();
std::uint64_t MillisecondsSinceStart();

// The time of day as DOS gives it, for seeding the pseudo-random numbers.
struct TimeOfDay {
  std::uint16_t Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
};
TimeOfDay GetTime();

}  // namespace Clock
