// MouseDriver: the functions of a DOS mouse driver (interrupt 33h) that the system calls, with their
// semantics: a hide counter, a position clamped to the limits at every update, a 16x16 cursor made of
// a screen mask (ANDed) and a cursor mask (XORed) with a hot spot, and the display page on which the
// cursor is drawn. The cursor is never drawn into a page: the host draws it on the shown picture.
//
// Program side: the Function... calls. Host side: the Host... calls, which feed it the pointer.
// Like a real driver it follows the video mode: when a graphics mode starts (or ends), the limits
// become the whole of that screen and the position is clamped into it.
#pragma once

#include <array>
#include <cstdint>

namespace MouseDriver {

// Button bits as function 3 reports them.
constexpr std::uint16_t LeftButtonBit = 1;
constexpr std::uint16_t RightButtonBit = 2;

// False when the machine has no mouse driver (the interrupt vector is empty); set by the host.
bool Installed();
void SetInstalled(bool installed);

// Makes the driver installed or not for as long as it lives, then puts back what was there.
class InstalledRestorer {
 public:
  explicit InstalledRestorer(bool installed) : Saved(Installed()) { SetInstalled(installed); }
  ~InstalledRestorer() { SetInstalled(Saved); }
  InstalledRestorer(const InstalledRestorer&) = delete;
  InstalledRestorer& operator=(const InstalledRestorer&) = delete;

 private:
  bool Saved;
};

// The driver as it is at power-on: the state that FunctionReset gives, buttons up, text mode seen.
// Installed is the host's and stays as it is.
void StartModule();

// Function 0: resets the driver and returns its status (0xFFFF when present, 0 when not). The cursor
// is hidden (counter -1), the default arrow cursor set, the position centred, the limits the whole
// screen of the current mode, page 0.
std::uint16_t FunctionReset(std::uint16_t& numberOfButtons);
void FunctionShowCursor();  // 1: the counter rises towards 0; the cursor shows at 0
void FunctionHideCursor();  // 2: the counter falls
// 3: position and buttons. Does not wait; it lets the host deliver pending pointer events first.
void FunctionGetPositionAndButtons(std::uint16_t& buttons, std::int16_t& x, std::int16_t& y);
void FunctionSetPosition(std::int16_t x, std::int16_t y);              // 4: clamped to the limits
void FunctionSetHorizontalLimits(std::int16_t min, std::int16_t max);  // 7: swapped if reversed
void FunctionSetVerticalLimits(std::int16_t min, std::int16_t max);    // 8: swapped if reversed
// 9: masks[0..15] screen mask rows, masks[16..31] cursor mask rows, bit 15 the leftmost pixel.
void FunctionSetGraphicsCursor(std::int16_t hotSpotX, std::int16_t hotSpotY,
                               const std::array<std::uint16_t, 32>& masks);
void FunctionSetDisplayPage(std::uint16_t page);  // 1Dh

// Host side.
void HostMoveTo(int x, int y);  // absolute position (clamped)
// The screen the driver works on in the current mode: the graphics mode's, or in text mode its
// 640x200 virtual screen.
struct Size {
  int Width = 0, Height = 0;
};
Size ScreenSize();
void HostSetButtons(std::uint16_t buttons);
// What the host needs to draw the cursor.
struct CursorView {
  bool Visible = false;
  int X = 0, Y = 0;  // position of the hot spot
  int HotSpotX = 0, HotSpotY = 0;
  std::array<std::uint16_t, 32> Masks{};
  std::uint16_t Page = 0;
  friend bool operator==(const CursorView&, const CursorView&) = default;
};
CursorView Cursor();
// Grows whenever the cursor's look or place changes, so that the host knows to present again.
std::uint64_t CursorGeneration();

}  // namespace MouseDriver
