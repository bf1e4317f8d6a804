// GraphText: writing in the 8x8 font for the graphics library.
#pragma once

#include <cstdint>
#include <string_view>

#include "machine/graph_surface.h"

namespace GraphText {

constexpr int GlyphPixels = 8;

// Writes the text with the top-left corner of its box at (left, top), each font pixel a size x size
// block, drawing only the glyphs' set pixels. Horizontal text runs to the right. Vertical text is the
// horizontal text turned a quarter turn anticlockwise: it reads upwards from the bottom of its box,
// which is 8 x size pixels wide, and the tops of the glyphs face left.
void Draw(const GraphSurface::Surface& surface, int left, int top, bool vertical, int size,
          std::string_view text, std::uint8_t value);

}  // namespace GraphText
