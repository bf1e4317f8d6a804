#include "machine/headless/headless_host.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <optional>
#include <system_error>
#include <type_traits>
#include <vector>

#include "machine/graph.h"
#include "machine/headless/script.h"
#include "machine/headless/speaker_recording.h"
#include "machine/keyboard_pointer.h"
#include "machine/mouse_driver.h"
#include "machine/png_file.h"
#include "machine/program_exit.h"
#include "machine/script_targets.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "machine/wav_file.h"

namespace Headless {

namespace {

// One change of the pointer that a command makes.
struct InputChange {
  bool Moves = false;
  int X = 0, Y = 0;
  std::uint16_t Buttons = 0;  // when it does not move
};

InputChange MoveTo(int x, int y) {
  return InputChange{true, x, y, 0};
}
InputChange SetButtons(std::uint16_t buttons) {
  return InputChange{false, 0, 0, buttons};
}

constexpr std::uint64_t RecordingStepMilliseconds = 1000;

// The time of timer tick number n (from 1), in whole milliseconds, rounded up.
std::uint64_t TickMillisecond(std::uint64_t n) {
  return (n * Timer::CountsPerTick * 1000 + Timer::CountsPerSecond - 1) / Timer::CountsPerSecond;
}

}  // namespace

struct HeadlessHost::State {
  Options Settings;
  std::vector<Script::Command> Commands;
  std::size_t NextCommand = 0;
  const Script::Command* Current = nullptr;  // the command in progress

  // What the command in progress still has to do.
  std::deque<InputChange> Changes;
  std::string AwaitedGroup;  // "strip" or "option"
  std::optional<std::string> AwaitedTarget;
  std::optional<KeyboardPointer::Key> AwaitedKey;  // Tab or Shift+Tab, until there is a target
  std::optional<std::uint64_t> WaitUntil;
  std::uint64_t CommandStarted = 0;

  std::uint64_t Now = 0;
  std::uint64_t TicksFired = 0;
  std::uint64_t Reads = 0;
  std::uint64_t SteadySinceRead = 0;  // the input state has held since this read ...
  std::uint64_t SteadySinceTime = 0;  // ... and this time
  std::optional<std::uint64_t> ScriptOutSince;

  // The sound goes to the WAV file a second of the run at a time.
  bool Recording = false;
  bool RecordingFinished = false;
  SpeakerRecording::Recorder Sound;
  WavFile::Writer Wav;
  std::vector<std::int16_t> Samples;
  std::uint64_t RecordedUpTo = 0;

  // Ends through ProgramExit (ScriptEnded) when the script has a bad line or the WAV file cannot be
  // made.
  explicit State(Options options) : Settings(std::move(options)) {
    Script::Parsed parsed = Script::Parse(Settings.ScriptText);
    if (parsed.BadLine != 0) {
      std::cerr << "ridgelift: " << Settings.ScriptName << " line " << parsed.BadLine << ": "
                << parsed.Problem << '\n';
      throw ProgramExit(ExitCodes::ScriptEnded);
    }
    Commands = std::move(parsed.Commands);
    if (!Settings.WavPath.empty()) {
      if (!Wav.Open(Settings.WavPath, SpeakerRecording::SamplesPerSecond, Settings.WavSampleLimit)) {
        CannotWriteTheSound();
      }
      Recording = true;
    }
  }

  // Said once: the recording is over.
  [[noreturn]] void CannotWriteTheSound() {
    Recording = false;
    RecordingFinished = true;
    std::cerr << "ridgelift: cannot write the sound to " << Settings.WavPath.string() << '\n';
    throw ProgramExit(ExitCodes::ScriptEnded);
  }

  // Writes the sound up to now, a second at a time, so that a long wait holds little in memory; at
  // the format's limit the recording stops and the run goes on. False when a write fails.
  bool WriteSoundUpToNow() {
    while (Recording && RecordedUpTo < Now) {
      RecordedUpTo = std::min(Now, RecordedUpTo + RecordingStepMilliseconds);
      Sound.RenderTo(RecordedUpTo, Samples);
      const bool written = Wav.Append(Samples);
      Samples.clear();
      if (!written) {
        return false;
      }
      if (Wav.Full()) {
        Recording = false;
        std::cerr << "ridgelift: the sound recording stops here: " << Settings.WavPath.string()
                  << " holds as much as a WAV file can\n";
      }
    }
    return true;
  }

  void Record() {
    if (!WriteSoundUpToNow()) {
      CannotWriteTheSound();
    }
  }

  bool FinishRecording() {
    if (RecordingFinished || Settings.WavPath.empty()) {
      return true;
    }
    RecordingFinished = true;
    const bool written = WriteSoundUpToNow();
    Recording = false;
    if (!Wav.Finish() || !written) {
      std::cerr << "ridgelift: cannot write the sound to " << Settings.WavPath.string() << '\n';
      return false;
    }
    return true;
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    std::cerr << "ridgelift: " << Settings.ScriptName;
    if (Current != nullptr) {
      std::cerr << " line " << Current->Line << " (" << Current->Text << ")";
    }
    std::cerr << ": " << problem << '\n';
    throw ProgramExit(ExitCodes::ScriptEnded);
  }

  void AdvanceTo(std::uint64_t time) {
    for (std::uint64_t tick = TickMillisecond(TicksFired + 1); tick <= time;
         tick = TickMillisecond(TicksFired + 1)) {
      Now = std::max(Now, tick);
      ++TicksFired;
      Timer::Tick();
    }
    Now = time;
    if (Recording && Now - RecordedUpTo >= RecordingStepMilliseconds) {
      Record();
    }
  }

  void EndIfScriptRanOut() const {
    if (ScriptOutSince && Now - *ScriptOutSince >= ScriptEndGraceMilliseconds) {
      std::cerr << "ridgelift: " << Settings.ScriptName << " ran out while the program was still waiting\n";
      throw ProgramExit(ExitCodes::ScriptEnded);
    }
  }

  bool Steady() const {
    return Reads - SteadySinceRead >= DwellReads && Now - SteadySinceTime >= DwellMilliseconds;
  }

  void Apply(const InputChange& change) {
    if (change.Moves) {
      MouseDriver::HostMoveTo(change.X, change.Y);
    } else {
      MouseDriver::HostSetButtons(change.Buttons);
    }
    SteadySinceRead = Reads;
    SteadySinceTime = Now;
  }

  void Click(int x, int y, std::uint16_t buttons) {
    Changes = {MoveTo(x, y), SetButtons(buttons), SetButtons(0)};
  }

  void MovePointerBy(KeyboardPointer::Key key, const std::vector<ScriptTargets::Point>& targets) {
    const MouseDriver::CursorView pointer = MouseDriver::Cursor();
    if (const auto to = KeyboardPointer::Destination(key, {pointer.X, pointer.Y}, targets))
      Changes = {MoveTo(to->X, to->Y)};
  }

  void PressKey(KeyboardPointer::Key key) {
    if (KeyboardPointer::Presses(key)) {
      Changes = {SetButtons(MouseDriver::LeftButtonBit), SetButtons(0)};
    } else if (KeyboardPointer::OnlyBetweenTargets(key)) {
      AwaitedKey = key;
    } else {
      MovePointerBy(key, ScriptTargets::All());
    }
  }

  void TakeShot(const std::string& name) const {
    std::error_code error;
    std::filesystem::create_directories(Settings.ShotsDirectory, error);
    const std::filesystem::path path = Settings.ShotsDirectory / (name + ".png");
    const Graph::ScreenView screen = Graph::VisibleScreen();
    if (screen.Pixels == nullptr) {
      Fail("no picture to take: the screen is in text mode");
    }
    if (!PngFile::WriteScreen(path, screen)) {
      Fail("cannot write " + path.string());
    }
    Trace::Event({"shot", name});
  }

  void Start(const Script::Command& command) {
    Current = &command;
    CommandStarted = Now;
    SteadySinceRead = Reads;
    SteadySinceTime = Now;
    std::visit(
        [&](const auto& action) {
          using Kind = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Kind, Script::Move>) {
            Changes = {MoveTo(action.X, action.Y)};
          } else if constexpr (std::is_same_v<Kind, Script::Press>) {
            Changes = {SetButtons(action.Buttons)};
          } else if constexpr (std::is_same_v<Kind, Script::Release>) {
            Changes = {SetButtons(0)};
          } else if constexpr (std::is_same_v<Kind, Script::Click>) {
            Click(action.X, action.Y, action.Buttons);
          } else if constexpr (std::is_same_v<Kind, Script::Wait>) {
            WaitUntil = Now + action.Milliseconds;
          } else if constexpr (std::is_same_v<Kind, Script::StripItem>) {
            AwaitedGroup = "strip";
            AwaitedTarget = action.Item;
          } else if constexpr (std::is_same_v<Kind, Script::Option>) {
            AwaitedGroup = "option";
            AwaitedTarget = std::to_string(action.Number);
          } else if constexpr (std::is_same_v<Kind, Script::Advance>) {
            if (const auto next = ScriptTargets::Find("strip", "Next")) {
              Click(next->X, next->Y, MouseDriver::LeftButtonBit);
            } else {
              Changes = {SetButtons(MouseDriver::LeftButtonBit), SetButtons(0)};
            }
          } else if constexpr (std::is_same_v<Kind, Script::KeyPress>) {
            PressKey(action.Which);
          } else if constexpr (std::is_same_v<Kind, Script::Shot>) {
            TakeShot(action.Name);
          } else {
            static_assert(std::is_same_v<Kind, Script::Quit>);
            throw ProgramExit(ExitCodes::Normal);
          }
        },
        command.What);
  }

  // Carries the script on as far as it can go at this mouse read.
  void Play() {
    for (;;) {
      if (!Changes.empty()) {
        if (!Steady()) {
          return;
        }
        Apply(Changes.front());
        Changes.pop_front();
        continue;
      }
      if (AwaitedTarget) {
        if (const auto where = ScriptTargets::Find(AwaitedGroup, *AwaitedTarget)) {
          AwaitedTarget.reset();
          Click(where->X, where->Y, MouseDriver::LeftButtonBit);
          continue;
        }
        if (Now - CommandStarted >= TargetWaitMilliseconds) {
          Fail("the program showed no " + AwaitedGroup + " " + *AwaitedTarget + " within " +
               std::to_string(TargetWaitMilliseconds / 1000) + " s");
        }
        return;
      }
      if (AwaitedKey) {
        const std::vector<ScriptTargets::Point> targets = ScriptTargets::All();
        if (!targets.empty()) {
          MovePointerBy(*AwaitedKey, targets);
          AwaitedKey.reset();
          continue;
        }
        if (Now - CommandStarted >= TargetWaitMilliseconds) {
          Fail("the program offered no target within " + std::to_string(TargetWaitMilliseconds / 1000) +
               " s");
        }
        return;
      }
      if (WaitUntil) {
        if (Now < *WaitUntil) {
          return;
        }
        WaitUntil.reset();
      }
      if (NextCommand == Commands.size()) {
        Current = nullptr;
        if (!ScriptOutSince) {
          ScriptOutSince = Now;
        }
        return;
      }
      Start(Commands[NextCommand++]);
    }
  }
};

HeadlessHost::HeadlessHost(Options options)
    : Run(std::make_unique<State>(std::move(options))), Mouse(Run->Settings.MousePresent) {}

HeadlessHost::~HeadlessHost() {
  Run->FinishRecording();
}

bool HeadlessHost::FinishRecording() {
  return Run->FinishRecording();
}

std::uint64_t HeadlessHost::MillisecondsNow() {
  return Run->Now;
}

void HeadlessHost::Delay(std::uint32_t milliseconds) {
  Host::EndIfInterrupted();
  Run->EndIfScriptRanOut();
  Run->AdvanceTo(Run->Now + milliseconds);
  Run->EndIfScriptRanOut();
}

void HeadlessHost::BeforeMouseRead() {
  Host::EndIfInterrupted();
  Run->AdvanceTo(Run->Now + 1);
  ++Run->Reads;
  Run->EndIfScriptRanOut();
  Run->Play();
}

void HeadlessHost::AwaitRefresh() {
  constexpr std::uint64_t PerSecond = Host::AssumedRefreshesPerSecond;
  Host::EndIfInterrupted();
  Run->EndIfScriptRanOut();
  const std::uint64_t next = Run->Now * PerSecond / 1000 + 1;
  Run->AdvanceTo((next * 1000 + PerSecond - 1) / PerSecond);
  Run->EndIfScriptRanOut();
}

bool HeadlessHost::DisplayAvailable() {
  return Run->Settings.DisplayPresent;
}

void HeadlessHost::SpeakerChanged(std::uint16_t hertz) {
  if (Run->Recording) {
    Run->Sound.Change(Run->Now, hertz);
  }
}

}  // namespace Headless
