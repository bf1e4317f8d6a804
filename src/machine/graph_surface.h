// GraphSurface: the page that drawing goes to, as the rasterisers of the graphics library see it: a
// byte buffer of pixel values, its row length and the rectangle that drawing is clipped to. All
// coordinates here are absolute screen pixels in plain ints, so that far-off points never wrap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace GraphSurface {

struct Point {
  int X = 0;
  int Y = 0;
};

// Inclusive edges; empty when Left > Right or Top > Bottom.
struct ClipRect {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

struct Surface {
  std::uint8_t* Pixels = nullptr;
  int Width = 0;
  ClipRect Clip;

  std::uint8_t* At(int x, int y) const { return Pixels + static_cast<std::ptrdiff_t>(y) * Width + x; }
};

// One row from x1 to x2 (in either order) set to value, clipped.
inline void FillSpan(const Surface& surface, int y, int x1, int x2, std::uint8_t value) {
  if (y < surface.Clip.Top || y > surface.Clip.Bottom)
    return;
  if (x1 > x2)
    std::swap(x1, x2);
  if (x1 < surface.Clip.Left)
    x1 = surface.Clip.Left;
  if (x2 > surface.Clip.Right)
    x2 = surface.Clip.Right;
  if (x1 > x2)
    return;
  std::memset(surface.At(x1, y), value, static_cast<std::size_t>(x2 - x1 + 1));
}

// The rectangle between two corners (in any order) set to value, clipped.
inline void FillRect(const Surface& surface, int x1, int y1, int x2, int y2, std::uint8_t value) {
  if (y1 > y2)
    std::swap(y1, y2);
  if (y1 < surface.Clip.Top)
    y1 = surface.Clip.Top;
  if (y2 > surface.Clip.Bottom)
    y2 = surface.Clip.Bottom;
  for (int y = y1; y <= y2; ++y)
    FillSpan(surface, y, x1, x2, value);
}

inline void PutClipped(const Surface& surface, int x, int y, std::uint8_t value) {
  if (surface.Clip.Contains(x, y))
    *surface.At(x, y) = value;
}

}  // namespace GraphSurface
