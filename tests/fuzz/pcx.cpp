// Decodes arbitrary bytes as a PCX picture; whatever the result, the picture's size must match
// its pixels and every pixel value must be 0-15.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "machine/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  Pcx::Picture picture;
  if (Pcx::Decode(file, picture) != Pcx::Result::Ok)
    return 0;
  if (picture.Pixels.size() !=
      static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height)) {
    std::abort();
  }
  for (std::uint8_t value : picture.Pixels) {
    if (value > 15)
      std::abort();
  }
  // What decodes must survive a round trip through the encoder.
  Pcx::Picture again;
  const auto encoded = Pcx::Encode(picture.Width, picture.Height, picture.Pixels, picture.Palette);
  if (Pcx::Decode(encoded, again) != Pcx::Result::Ok || again.Pixels != picture.Pixels)
    std::abort();
  return 0;
}
