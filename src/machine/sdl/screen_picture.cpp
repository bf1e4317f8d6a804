#include "machine/sdl/screen_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "machine/png_file.h"

namespace ScreenPicture {
namespace {

std::array<std::uint32_t, 16> Colours(const Graph::ScreenView& screen) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t value = 0; value < colours.size(); ++value) {
    const Graph::Rgb& rgb = screen.Colours[value];
    colours[value] = 0xFF000000U | static_cast<std::uint32_t>(PngFile::EightBitChannel(rgb.Red)) << 16 |
                     static_cast<std::uint32_t>(PngFile::EightBitChannel(rgb.Green)) << 8 |
                     PngFile::EightBitChannel(rgb.Blue);
  }
  return colours;
}

void DrawCursor(const Graph::ScreenView& screen, const MouseDriver::CursorView& cursor,
                const std::array<std::uint32_t, 16>& colours, std::uint32_t* pixels, int pitch) {
  const int left = cursor.X - cursor.HotSpotX;
  const int top = cursor.Y - cursor.HotSpotY;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= screen.Height) {
      continue;
    }
    const std::uint16_t screenMask = cursor.Masks[static_cast<std::size_t>(row)];
    const std::uint16_t cursorMask = cursor.Masks[static_cast<std::size_t>(16 + row)];
    for (int column = 0; column < 16; ++column) {
      const int x = left + column;
      if (x < 0 || x >= screen.Width) {
        continue;
      }
      const int bit = 15 - column;
      const std::uint8_t under = screen.Pixels[y * screen.Width + x] & 0x0F;
      const std::uint8_t kept = (screenMask >> bit & 1) != 0 ? under : 0;
      const std::uint8_t value = (cursorMask >> bit & 1) != 0 ? kept ^ 0x0F : kept;
      pixels[y * pitch + x] = colours[value];
    }
  }
}

}  // namespace

void Paint(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor, std::uint32_t* pixels,
           int pitch) {
  const std::array<std::uint32_t, 16> colours = Colours(screen);
  // Two pixels at a time: a table of every pair of pixel values is three times as fast as one
  // lookup per pixel.
  std::array<std::uint32_t, 2 * 256> pairs{};
  for (std::size_t pair = 0; pair < 256; ++pair) {
    pairs[2 * pair] = colours[pair & 0x0F];
    pairs[2 * pair + 1] = colours[pair >> 4];
  }
  const std::size_t width = static_cast<std::size_t>(std::max(screen.Width, 0));
  const std::size_t height = static_cast<std::size_t>(std::max(screen.Height, 0));
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* from = screen.Pixels + y * width;
    std::uint32_t* to = pixels + y * static_cast<std::size_t>(pitch);
    std::size_t x = 0;
    for (; x + 1 < width; x += 2) {
      const std::size_t pair = static_cast<std::size_t>((from[x] & 0x0F) | (from[x + 1] & 0x0F) << 4);
      std::memcpy(to + x, &pairs[2 * pair], 2 * sizeof(std::uint32_t));
    }
    if (x < width) {
      to[x] = colours[from[x] & 0x0F];
    }
  }
  if (cursor != nullptr && cursor->Visible) {
    DrawCursor(screen, *cursor, colours, pixels, pitch);
  }
}

}  // namespace ScreenPicture
