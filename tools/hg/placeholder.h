// Placeholder: the picture that stands in for one not yet drawn: a hatched dark panel with a white
// border, labelled with its member name and size, plainly not art.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Placeholder {

// Pixel values, width x height, row by row. It uses only pixel values 0, 8 and 15, which every
// palette profile shows as black, dark grey and white.
std::vector<std::uint8_t> Make(std::string_view member, int width, int height);

}  // namespace Placeholder
