#include "machine/png_file.h"

#include <png.h>

namespace PngFile {

bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = file.string() + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = file.string() + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

bool WriteRgb(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  if (!written) error = file.string() + ": " + image.message;
  png_image_free(&image);
  return written;
}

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
  std::string ignored;
  return WriteRgb(path, screen.Width, screen.Height, rgb, ignored);
}

}  // namespace PngFile
