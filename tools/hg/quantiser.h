// Quantiser: maps a rendered picture to the 16 pixel values of its palette profile.
//
// A colour that matches one of the profile's colours (within a rounding's reach) becomes that pixel
// value at every pixel, so flat colours stay exact. Any other colour (the soft edges and gradients
// of the artwork) is dithered among the profile's colours with a 4 x 4 ordered pattern, which
// stays calm where a colour is even; reserved pixel values are never used for it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "manifest.h"

namespace Quantiser {

// The 8-bit value of a 6-bit channel: round(v x 255 / 63), as screenshots show it.
std::uint8_t Channel8(std::uint8_t sixBits);

// rgba holds width x height pixels of red, green, blue and alpha; transparency shows black.
std::vector<std::uint8_t> Quantise(std::span<const std::uint8_t> rgba, int width, int height,
                                   const Manifest::Profile& profile);

}  // namespace Quantiser
