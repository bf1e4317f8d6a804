// The window host: SDL2 shows the visual page through the palette in a resizable window that keeps
// the 4:3 shape of the original monitor, draws our cursor from its masks, captures the pointer while
// the window has focus, plays the speaker as a square wave, and ticks the timer from a thread.
//
// Keys: Alt+Enter or F11 full screen, F12 a PNG screenshot, Ctrl+F10 (or the middle button) releases
// the pointer. The close button ends the program through the one exit path.
#pragma once

#include <cstdint>
#include <memory>

#include "machine/host.h"
#include "machine/mouse_driver.h"

namespace SdlHost {

struct Options {
  bool Fullscreen = false;
  int Scale = 0;  // initial window size as a multiple of 640x480; 0 picks one that fits
  bool Mute = false;
  int Volume = 50;             // percent
  bool MousePresent = true;    // false: a machine without a mouse driver
  bool DisplayPresent = true;  // false: a machine without an EGA or VGA adapter; no window opens
};

class WindowHost final : public Host::Backend {
 public:
  explicit WindowHost(Options options);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  std::uint64_t MillisecondsNow() override;
  void Delay(std::uint32_t milliseconds) override;
  void BeforeMouseRead() override;
  bool DisplayAvailable() override;
  void SpeakerChanged(std::uint16_t hertz) override;
  bool RealTime() override { return true; }

 private:
  struct State;
  std::unique_ptr<State> Window;
  MouseDriver::InstalledRestorer Mouse;
};

}  // namespace SdlHost
