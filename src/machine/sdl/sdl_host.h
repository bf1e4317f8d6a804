// The window host: SDL2 shows the visual page through the palette in a resizable window that keeps
// the 4:3 shape of the original monitor (WindowPresenter), draws our cursor from its masks, plays
// the speaker as a square wave, and ticks the timer from a thread.
//
// The pointer: by default the system's pointer comes and goes across the window as over any other;
// inside it, it is hidden and our cursor follows it, held by the mouse driver's limits in the
// program's own coordinates, so nothing needs a grab. With CapturePointer the window holds the
// pointer while it has the focus, as the original machine did, until Ctrl+F10 or the middle button
// lets it go; a click in the window takes it back without reaching the program.
//
// Keys: Alt+Enter or F11 full screen, F12 a PNG screenshot, Ctrl+Q or Alt+F4 (or the close button)
// ends the program through the one exit path. Tab, Shift+Tab, the arrow keys, Enter and Space play
// the mouse (KeyboardPointer).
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
  int Volume = 50;              // percent
  bool CapturePointer = false;  // hold the pointer in the window while it has the focus
  bool MousePresent = true;     // false: a machine without a mouse driver
  bool DisplayPresent = true;   // false: a machine without an EGA or VGA adapter; no window opens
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
  void AwaitRefresh() override;
  bool DisplayAvailable() override;
  void SpeakerChanged(std::uint16_t hertz) override;
  bool RealTime() override { return true; }

 private:
  struct State;
  std::unique_ptr<State> Window;
  MouseDriver::InstalledRestorer Mouse;
};

}  // namespace SdlHost
