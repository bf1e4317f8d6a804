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

#include "machine/pcx.h"
#include "manifest.h"

namespace Quantiser {

// The profile's colours in 8 bits a channel, as screenshots show them and the PCX palette holds them.
Pcx::Palette16 Palette8(const Manifest::Profile& profile);

// rgba holds width x height pixels of red, green, blue and alpha; transparency shows black.
std::vector<std::uint8_t> Quantise(std::span<const std::uint8_t> rgba, int width, int height,
                                   const Manifest::Profile& profile);

}  // namespace Quantiser
