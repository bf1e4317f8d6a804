/*
 * Moves pixels between PNG files and plain byte vectors through libpng's simplified API. Each
 * function sets up its own png_image, and on a libpng failure returns false with an error text
 * that names the file.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>

namespace PngFile {

bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = file.string() + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // The format has to be set before this: PNG_IMAGE_SIZE works out the buffer from it, here four
  // bytes a pixel, so a 640 x 480 picture takes 1228800 bytes.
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
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    error = file.string() + ": " + image.message;
    return false;
  }
  return true;
}

}  // namespace PngFile
