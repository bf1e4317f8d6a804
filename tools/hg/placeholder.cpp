#include "placeholder.h"

#include <algorithm>
#include <string>

#include "machine/graph_surface.h"
#include "machine/graph_text.h"

namespace Placeholder {

namespace {

constexpr std::uint8_t Black = 0;
constexpr std::uint8_t DarkGrey = 8;
constexpr std::uint8_t White = 15;
constexpr int HatchSpacing = 8;  // a whole byte of each plane line, so that lines run-length encode well
constexpr int LargestTextSize = 3;

// Text in the 8x8 font at the given size, with a black shadow one pixel down and right.
void ShadowedText(const GraphSurface::Surface& surface, std::string_view text, int left, int top, int size) {
  GraphText::Draw(surface, left + 1, top + 1, false, size, text, Black);
  GraphText::Draw(surface, left, top, false, size, text, White);
}

}  // namespace

std::vector<std::uint8_t> Make(std::string_view member, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                   DarkGrey);
  const GraphSurface::Surface surface{pixels.data(), width, {0, 0, width - 1, height - 1}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x + y) % HatchSpacing == 0)
        GraphSurface::PutClipped(surface, x, y, Black);
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
        GraphSurface::PutClipped(surface, x, y, White);
    }
  }
  const std::string lines[] = {std::string(member), std::to_string(width) + "x" + std::to_string(height),
                               "stand-in"};
  std::size_t longest = 0;
  for (const std::string& line : lines)
    longest = std::max(longest, line.size());
  // As large as fits, but never smaller than the 8x8 font itself: a small stand-in shows what fits.
  int size = 1;
  while (size < LargestTextSize && static_cast<int>(longest) * 8 * (size + 1) <= width - 8 &&
         3 * 10 * (size + 1) <= height - 8) {
    ++size;
  }
  const int lineStep = 10 * size;
  int top = (height - 3 * lineStep) / 2;
  for (const std::string& line : lines) {
    ShadowedText(surface, line, (width - static_cast<int>(line.size()) * 8 * size) / 2, top, size);
    top += lineStep;
  }
  return pixels;
}

}  // namespace Placeholder
