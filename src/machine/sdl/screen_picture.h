// ScreenPicture: what the window shows, as 32-bit XRGB8888 pixels: the screen seen through its
// palette, with the mouse cursor on top. The cursor is drawn as the driver of the original drew
// it, on pixel values: AND with the screen mask, then XOR with the cursor mask.
#pragma once

#include <cstdint>

#include "machine/graph.h"
#include "machine/mouse_driver.h"

namespace ScreenPicture {

// Pixels holds screen.Height rows of pitch pixels each (pitch >= screen.Width). No cursor when null.
void Paint(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor, std::uint32_t* pixels,
           int pitch);

}  // namespace ScreenPicture
