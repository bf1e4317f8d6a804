#include "machine/png_file.h"

#include <png.h>

#include <vector>

namespace PngFile {

bool WriteScreen(const std::filesystem::path& path, const Graph::ScreenView& screen) {
  if (screen.Pixels == nullptr || screen.Width <= 0 || screen.Height <= 0) {
    return false;
  }
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(screen.Width) * static_cast<std::size_t>(screen.Height) * 3);
  const std::size_t count = static_cast<std::size_t>(screen.Width) * static_cast<std::size_t>(screen.Height);
  for (std::size_t i = 0; i < count; ++i) {
    const Graph::Rgb& colour = screen.Colours[screen.Pixels[i] & 0x0F];
    rgb.push_back(EightBitChannel(colour.Red));
    rgb.push_back(EightBitChannel(colour.Green));
    rgb.push_back(EightBitChannel(colour.Blue));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(screen.Width);
  image.height = static_cast<png_uint_32>(screen.Height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace PngFile
