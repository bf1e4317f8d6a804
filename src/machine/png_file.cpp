#include "machine/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

namespace PngFile {
namespace {

bool FinishReading(png_image& image, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error, const std::string& what) {
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = what + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

// The caller reports a failed write in its own words; libpng's go unsaid.
[[noreturn]] void QuietError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void QuietWarning(png_structp, png_const_charp) {}

// The libpng part of a 4-bit palette PNG, rows packed already; nothing here that longjmp could skip.
bool WritePalettePng(std::FILE* file, png_uint_32 width, png_uint_32 height, png_color* colours,
                     png_byte* rows, std::size_t rowBytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {  // libpng's way to report a failed write
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y)
    png_write_row(png, rows + y * rowBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = file.string() + ": " + image.message;
    return false;
  }
  return FinishReading(image, width, height, rgba, error, file.string());
}

bool ReadRgba(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("the picture in memory: ") + image.message;
    return false;
  }
  return FinishReading(image, width, height, rgba, error, "the picture in memory");
}

bool WriteRgb(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  if (!written)
    error = file.string() + ": " + image.message;
  png_image_free(&image);
  return written;
}

bool WriteIndexed(const std::filesystem::path& path, int width, int height,
                  std::span<const std::uint8_t> values, const std::array<Graph::Rgb, 16>& palette) {
  if (width <= 0 || height <= 0 ||
      values.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  // Two pixel values a byte, the first in the high half, as a 4-bit PNG holds them.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  std::vector<png_byte> packed(rowBytes * static_cast<std::size_t>(height), 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint8_t* from = values.data() + y * static_cast<std::size_t>(width);
    png_byte* to = packed.data() + y * rowBytes;
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
      to[x / 2] = static_cast<png_byte>(to[x / 2] | (from[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
  }
  std::array<png_color, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {EightBitChannel(palette[i].Red), EightBitChannel(palette[i].Green),
                  EightBitChannel(palette[i].Blue)};
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file || !WritePalettePng(file.get(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                                colours.data(), packed.data(), rowBytes)) {
    return false;
  }
  const bool flushed = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  return std::fclose(file.release()) == 0 && flushed;
}

bool WriteScreen(const std::filesystem::path& path, const Graph::ScreenView& screen) {
  if (screen.Pixels == nullptr || screen.Width <= 0 || screen.Height <= 0) {
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(screen.Width) * static_cast<std::size_t>(screen.Height);
  return WriteIndexed(path, screen.Width, screen.Height, {screen.Pixels, count}, screen.Colours);
}

}  // namespace PngFile
