// TitleStrap: the strap across the top of a page that carries its title, plain or embossed, and the
// first row below it, where diagrams may begin.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_types.h"

namespace TitleStrap {

void StartModule();  // no strap drawn yet: BottomOfTitle 0

void TitleOnStrap(ColorType textColor, std::string_view title, ColorType topEdgeColor,
                  ColorType bottomEdgeColor);
// The title with a raised look: a copy in each edge colour, one pixel up-left and down-right.
void EmbossedTitleOnStrap(ColorType textColor, std::string_view title, ColorType topEdgeColor,
                          ColorType bottomEdgeColor);

// The first pixel row below the last strap drawn (31 in 640x350).
std::int16_t BottomOfTitle();

}  // namespace TitleStrap
