// The headless host: no window, virtual time, a script of user actions, screenshots, and a WAV of
// what the speaker played. Deterministic: the same script gives the same run.
//
// Time: Delay advances the virtual clock by its length, every mouse read by one millisecond, and
// timer ticks fire as the clock passes them, on the calling thread. Script commands take effect at
// mouse reads, one after the other. Each input change (a move, a press, a release) comes only once
// the state before it has held for a dwell of at least two mouse reads and 30 ms, counted from the
// previous change or from the start of its command, so that the program sees every state even
// across its own delays, and a press never lands in a wait for the buttons to be let go.
//
// strip ITEM and option N wait until the program publishes that target (see ScriptTargets), then
// move there and click the left button; advance clicks the strip's Next when it is published, and
// otherwise presses and releases the left button where the pointer is. key NAME is a key that plays
// the mouse (KeyboardPointer): Enter and Space click where the pointer is, the others move it; Tab
// and Shift+Tab first wait until the program offers a target. shot NAME writes NAME.png of the
// visible page into the shots directory and traces "shot NAME". quit ends the run with exit code 0.
// A script that has run out while the program goes on waiting, a target that does not appear, a
// shot or a WAV that cannot be written and a bad line end the run with ExitCodes::ScriptEnded and
// one line on standard error. The WAV is written as the run goes; at the format's limit the
// recording stops, with one line on standard error, and the run goes on.
//
// Commands, one a line (blank lines and lines starting with '#' are skipped):
//   move X Y | press left|right|both | release | click X Y [left|right] | wait MS
//   strip ITEM | option N | advance | key NAME | shot NAME | quit
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "machine/host.h"
#include "machine/mouse_driver.h"
#include "machine/wav_file.h"

namespace Headless {

constexpr std::uint32_t DwellReads = 2;
constexpr std::uint32_t DwellMilliseconds = 30;
constexpr std::uint32_t TargetWaitMilliseconds = 60'000;      // for strip and option
constexpr std::uint32_t ScriptEndGraceMilliseconds = 10'000;  // after the last command

struct Options {
  std::string ScriptText;             // the script itself
  std::string ScriptName = "script";  // for messages
  std::filesystem::path ShotsDirectory = ".";
  std::filesystem::path WavPath;                           // empty: no recording
  std::uint64_t WavSampleLimit = WavFile::MaximumSamples;  // lower only to test the limit
  bool MousePresent = true;
  bool DisplayPresent = true;
};

class HeadlessHost final : public Host::Backend {
 public:
  // Ends through ProgramExit (ScriptEnded) when the script has a bad line or the WAV cannot be made.
  explicit HeadlessHost(Options options);
  ~HeadlessHost() override;  // finishes the WAV when FinishRecording was not called

  // Completes the WAV file; false, after one line on standard error, when it could not be written.
  bool FinishRecording();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  std::uint64_t MillisecondsNow() override;
  void Delay(std::uint32_t milliseconds) override;
  void BeforeMouseRead() override;
  void AwaitRefresh() override;  // the next refresh of a 60 Hz display in virtual time
  bool DisplayAvailable() override;
  void SpeakerChanged(std::uint16_t hertz) override;

 private:
  struct State;
  std::unique_ptr<State> Run;
  MouseDriver::InstalledRestorer Mouse;  // set once the script has parsed
};

}  // namespace Headless
