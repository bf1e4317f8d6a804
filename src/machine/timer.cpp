#include "machine/timer.h"

#include <atomic>

namespace Timer {
namespace {

// Read by the host's timer thread on every tick, written by the program.
std::atomic<Handler> UserTimerHandler = nullptr;

}  // namespace

Handler GetUserTimerHandler() {
  return UserTimerHandler.load();
}

void SetUserTimerHandler(Handler handler) {
  UserTimerHandler.store(handler);
}

void Tick() {
  if (const Handler handler = UserTimerHandler.load()) {
    handler();
  }
}

}  // namespace Timer
