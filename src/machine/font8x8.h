// The 8x8 font of the graphics library, made by the build from the console font of console-data:
// 256 glyphs in the Latin-1 order, eight rows each, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace Font8x8 {

extern const std::array<std::array<std::uint8_t, 8>, 256> Glyphs;

}  // namespace Font8x8
