// GraphLine: 1-pixel straight lines for the graphics library.
#pragma once

#include <cstdint>

#include "machine/graph_surface.h"

namespace GraphLine {

enum class Write { Copy, Xor };

constexpr std::uint16_t SolidPattern = 0xFFFF;

// The line from (x1, y1) to (x2, y2), both ends included. It steps one pixel at a time along its
// longer axis; the pixel at step i lies i x (minor / major) off that axis, rounded to the nearest pixel
// with halves moving on. Step i is drawn when bit 15 - (i mod 16) of the pattern is set. Clipping
// starts the stepping inside the clip rectangle, so a clipped line has exactly the pixels of the
// whole line that lie inside it, however far away its ends are.
void Draw(const GraphSurface::Surface& surface, int x1, int y1, int x2, int y2, std::uint8_t value,
          std::uint16_t pattern, Write write);

}  // namespace GraphLine
