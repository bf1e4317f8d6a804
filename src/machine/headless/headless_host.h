// The headless host: no window, virtual time, a script of user actions, screenshots, and a WAV of
// what the speaker played. Deterministic: the same script gives the same run.
//
// Time: Delay advances the virtual clock by its length, every mouse read by one millisecond, and
// timer ticks fire as the clock passes them. Script commands take effect at mouse reads; each input
// command is held for a short dwell so that the program sees it.
//
// Commands, one a line (blank lines and lines starting with '#' are skipped):
//   move X Y | press left|right|both | release | click X Y [left|right] | wait MS
//   strip ITEM | option N | advance | shot NAME | quit
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "machine/host.h"

namespace Headless {

struct Options {
  std::string ScriptText;              // the script itself
  std::string ScriptName = "script";   // for messages
  std::filesystem::path ShotsDirectory = ".";
  std::filesystem::path WavPath;       // empty: no recording
  bool MousePresent = true;
  bool DisplayPresent = true;
};

class HeadlessHost final : public Host::Backend {
 public:
  explicit HeadlessHost(Options options);
  ~HeadlessHost() override;  // writes the WAV when one was asked for

  std::uint64_t MillisecondsNow() override;
  void Delay(std::uint32_t milliseconds) override;
  void BeforeMouseRead() override;
  bool DisplayAvailable() override;
  void SpeakerChanged(std::uint16_t hertz) override;

 private:
  struct State;
  std::unique_ptr<State> Run;
};

}  // namespace Headless
