// Host: what makes the machine real. One host is installed for a run: the window (SDL) or the
// headless runner. The machine's modules call it; nothing above the machine layer does.
#pragma once

#include <csignal>
#include <cstdint>

namespace Host {

// The refresh of a display that the host cannot ask: 60 Hz.
constexpr int AssumedRefreshesPerSecond = 60;

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds since the run began: real or virtual.
  virtual std::uint64_t MillisecondsNow() = 0;
  // Lets time pass, delivering events and presenting the screen meanwhile.
  virtual void Delay(std::uint32_t milliseconds) = 0;
  // Before every read of the mouse: deliver pending events and present if the screen changed.
  // A run of polls with nothing new may sleep briefly, so that waiting for a click does not spin.
  virtual void BeforeMouseRead() = 0;
  // Lets time pass until the next refresh of the display, delivering events, and shows the screen
  // then if it changed: a loop that draws and then waits here draws at the display's rate. A host
  // that knows no display waits as long as a refresh of a 60 Hz one.
  virtual void AwaitRefresh() { Delay(1000 / AssumedRefreshesPerSecond); }
  // Whether a 16-colour EGA/VGA display can be shown (the adapter test).
  virtual bool DisplayAvailable() = 0;
  // The speaker's frequency changed (0: silent). May be called from the timer handler.
  virtual void SpeakerChanged(std::uint16_t hertz) = 0;
  // Whether MillisecondsNow is real time, so that the time of day is the system's; a virtual clock
  // starts at a fixed time of day instead, which keeps a run repeatable.
  virtual bool RealTime() { return false; }
};

// The installed host; a do-nothing host with a virtual clock when none is installed.
Backend& Current();

// The signals a user may send to end the program (SIGPIPE: its output is a pipe that the reader has
// closed). Each only raises a flag; hosts call EndIfInterrupted at every delay and mouse read, and it
// ends the program through ProgramExit with 128 + the signal's number, as a shell reports it, so
// that everything is cleaned up on the way out.
inline constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGTERM};
void WatchForInterrupts();
void EndIfInterrupted();

// Installs a host for the lifetime of the guard.
class Installation {
 public:
  explicit Installation(Backend& backend);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

 private:
  Backend* Previous;
};

}  // namespace Host
