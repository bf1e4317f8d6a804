// GraphEllipse: the pixels of ellipses and of their sectors for the graphics library. Offsets are
// from the centre with y pointing up, as angles are measured: degrees anticlockwise from 3 o'clock.
#pragma once

#include <cstdint>

#include "machine/graph_surface.h"

namespace GraphEllipse {

// Radii beyond this cover far more than any screen; clamping them keeps the arithmetic in 64 bits.
constexpr int LargestRadius = 32767;

// Calls visit(x, y) for the outline pixels of the quarter ellipse with radii a across and b up
// (x, y >= 0), from (0, b) to (a, 0), chosen by the midpoint rule: one pixel per column where the
// curve is flatter than 45 degrees, one per row where it is steeper. Every row from b down to 0 gets
// at least one, the outermost last.
template <class Visit>
void ForEachQuarterPoint(int a, int b, Visit&& visit) {
  const std::int64_t a2 = std::int64_t{a} * a;
  const std::int64_t b2 = std::int64_t{b} * b;
  const std::int64_t a2b2 = 4 * a2 * b2;
  std::int64_t x = 0;
  std::int64_t y = b;
  while (y > 0 && 2 * b2 * (x + 1) < a2 * (2 * y - 1)) {
    visit(static_cast<int>(x), static_cast<int>(y));
    // Down a row when the midpoint below the next column is on or outside the curve.
    if (4 * b2 * (x + 1) * (x + 1) + a2 * (2 * y - 1) * (2 * y - 1) >= a2b2)
      --y;
    ++x;
  }
  for (; y >= 0; --y) {
    visit(static_cast<int>(x), static_cast<int>(y));
    if (y == 0)
      break;
    // Across a column when the midpoint beside the next row is inside the curve.
    if (b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) < a2b2)
      ++x;
  }
  // Thin ellipses reach the last row before the last column.
  for (++x; x <= a; ++x)
    visit(static_cast<int>(x), 0);
}

// Calls visit(y, halfWidth) for y = b down to 0: the outermost outline pixel of that row.
template <class Visit>
void ForEachRowHalfWidth(int a, int b, Visit&& visit) {
  int row = b;
  int halfWidth = 0;
  ForEachQuarterPoint(a, b, [&](int x, int y) {
    if (y != row) {
      visit(row, halfWidth);
      row = y;
    }
    halfWidth = x;
  });
  visit(row, halfWidth);
}

// The part of an ellipse from one angle anticlockwise to another. Membership uses the ellipse's own
// angle (that of the circle it is stretched from), so the sector follows the curve's shape.
class Sector {
 public:
  Sector(int startAngle, int endAngle, int a, int b);
  bool Contains(int x, int y) const;
  bool Whole() const { return Extent == Kind::Whole; }
  GraphSurface::Point Start() const { return StartPoint; }
  GraphSurface::Point End() const { return EndPoint; }

 private:
  enum class Kind { Empty, Narrow, Wide, Whole };
  Kind Extent = Kind::Whole;
  double StartX = 0, StartY = 0, EndX = 0, EndY = 0;  // directions of the two edges
  GraphSurface::Point StartPoint, EndPoint;           // where the edges meet the outline
};

}  // namespace GraphEllipse
