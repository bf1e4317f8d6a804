#include "machine/clock.h"

#include <chrono>
#include <ctime>

#include "machine/host.h"

namespace Clock {
namespace {

// A virtual clock starts at noon, so that a headless run seeds its random numbers alike every time.
constexpr std::uint64_t VirtualStartMilliseconds = 12ULL * 60 * 60 * 1000;
constexpr std::uint64_t MillisecondsPerDay = 24ULL * 60 * 60 * 1000;

std::uint64_t RealMillisecondsOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  return ((static_cast<std::uint64_t>(local.tm_hour) * 60 + static_cast<std::uint64_t>(local.tm_min)) * 60 +
          static_cast<std::uint64_t>(local.tm_sec)) *
             1000 +
         static_cast<std::uint64_t>(milliseconds < 0 ? 0 : milliseconds % 1000);
}

}  // namespace

void Delay(std::uint32_t milliseconds) {
  Host::Current().Delay(milliseconds);
}

void AwaitDisplayRefresh() {
  Host::Current().AwaitRefresh();
}

std::uint64_t MillisecondsSinceStart() {
  return Host::Current().MillisecondsNow();
}

TimeOfDay GetTime() {
  Host::Backend& host = Host::Current();
  const std::uint64_t ofDay = host.RealTime()
                                  ? RealMillisecondsOfDay()
                                  : (VirtualStartMilliseconds + host.MillisecondsNow()) % MillisecondsPerDay;
  TimeOfDay time;
  time.Hour = static_cast<std::uint16_t>(ofDay / 3'600'000);
  time.Minute = static_cast<std::uint16_t>(ofDay / 60'000 % 60);
  time.Second = static_cast<std::uint16_t>(ofDay / 1000 % 60);
  time.Hundredths = static_cast<std::uint16_t>(ofDay / 10 % 100);
  return time;
}

}  // namespace Clock
