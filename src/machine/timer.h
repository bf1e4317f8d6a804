// Timer: the user timer interrupt (1Ch) of the PC, called 18.2 times a second. The program saves
// the handler in force, installs its own and restores the saved one, as it did with the interrupt
// vector. The host calls Tick at the timer's rate: from a timer thread in a real run, from the
// virtual clock in a headless one. A handler shares data with the program only through atomics.
#pragma once

#include <cstdint>

namespace Timer {

// The PC's timer counts at 1 193 182 Hz and ticks once every 65 536 counts.
constexpr std::uint64_t CountsPerSecond = 1193182;
constexpr std::uint64_t CountsPerTick = 65536;
constexpr double TicksPerSecond = static_cast<double>(CountsPerSecond) / static_cast<double>(CountsPerTick);

using Handler = void (*)();

Handler GetUserTimerHandler();  // nullptr: the BIOS's own, which does nothing
void SetUserTimerHandler(Handler handler);

// Host side: one tick of the timer.
void Tick();

// Restores the handler that was in force when it is destroyed, however the scope is left.
class HandlerRestorer {
 public:
  HandlerRestorer() : Saved(GetUserTimerHandler()) {}
  ~HandlerRestorer() { SetUserTimerHandler(Saved); }
  HandlerRestorer(const HandlerRestorer&) = delete;
  HandlerRestorer& operator=(const HandlerRestorer&) = delete;

 private:
  Handler Saved;
};

}  // namespace Timer
