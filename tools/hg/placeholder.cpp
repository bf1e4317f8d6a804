#include "placeholder.h"

#include <algorithm>
#include <string>

#include "machine/font8x8.h"

namespace Placeholder {

namespace {

constexpr std::uint8_t Black = 0;
constexpr std::uint8_t DarkGrey = 8;
constexpr std::uint8_t White = 15;
constexpr int HatchSpacing = 8;  // a whole byte of each plane line, so that lines run-length encode well
constexpr int LargestTextSize = 3;

struct Canvas {
  int Width, Height;
  std::vector<std::uint8_t>& Pixels;

  void Put(int x, int y, std::uint8_t value) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) {
      Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)] = value;
    }
  }

  // Text in the 8x8 font at the given size, with a black shadow one pixel down and right.
  void Text(std::string_view text, int left, int top, int size) {
    for (int pass = 0; pass < 2; ++pass) {
      const int shift = pass == 0 ? 1 : 0;
      const std::uint8_t colour = pass == 0 ? Black : White;
      for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = Font8x8::Glyphs[static_cast<unsigned char>(text[i])];
        for (int row = 0; row < 8 * size; ++row) {
          for (int column = 0; column < 8 * size; ++column) {
            if (glyph[static_cast<std::size_t>(row / size)] & (0x80 >> (column / size))) {
              Put(left + static_cast<int>(i) * 8 * size + column + shift, top + row + shift, colour);
            }
          }
        }
      }
    }
  }
};

}  // namespace

std::vector<std::uint8_t> Make(std::string_view member, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), DarkGrey);
  Canvas canvas{width, height, pixels};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x + y) % HatchSpacing == 0) canvas.Put(x, y, Black);
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) canvas.Put(x, y, White);
    }
  }
  const std::string lines[] = {std::string(member), std::to_string(width) + "x" + std::to_string(height), "stand-in"};
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  // As large as fits, but never smaller than the 8x8 font itself: a small stand-in shows what fits.
  int size = 1;
  while (size < LargestTextSize && static_cast<int>(longest) * 8 * (size + 1) <= width - 8 &&
         3 * 10 * (size + 1) <= height - 8) {
    ++size;
  }
  const int lineStep = 10 * size;
  int top = (height - 3 * lineStep) / 2;
  for (const std::string& line : lines) {
    canvas.Text(line, (width - static_cast<int>(line.size()) * 8 * size) / 2, top, size);
    top += lineStep;
  }
  return pixels;
}

}  // namespace Placeholder
