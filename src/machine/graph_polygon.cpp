#include "machine/graph_polygon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

namespace GraphPolygon {
namespace {

struct Edge {
  int Top = 0;  // first row crossed
  int End = 0;  // the row after the last one crossed
  double XAtTop = 0.0;
  double Slope = 0.0;  // x per row
};

// The system's polygons have at most 14 points: their edges and crossings live on the stack, those
// of larger ones on the heap.
constexpr std::size_t LocalCapacity = 16;

template <class T>
std::span<T> Storage(std::array<T, LocalCapacity>& local, std::vector<T>& heap, std::size_t size) {
  if (size <= local.size())
    return std::span<T>(local).first(size);
  heap.resize(size);
  return heap;
}

// floor() for the crossings, which are pulled in near the page first: truncation of a positive
// number is its floor, and it is far cheaper than the library call.
int FloorNearPage(double value) {
  constexpr double Lift = 4096.0;
  return static_cast<int>(value + Lift) - static_cast<int>(Lift);
}

// In plain ints, so that no point wraps however far off the page it lies.
GraphSurface::Point Placed(const Graph::PointType& point, GraphSurface::Point origin) {
  return {origin.X + point.X, origin.Y + point.Y};
}

void SortAscending(std::span<double> values) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    const double value = values[i];
    std::size_t j = i;
    for (; j > 0 && values[j - 1] > value; --j)
      values[j] = values[j - 1];
    values[j] = value;
  }
}

}  // namespace

void Fill(const GraphSurface::Surface& surface, std::span<const Graph::PointType> points,
          GraphSurface::Point origin, std::uint8_t value) {
  const std::size_t count = points.size();
  if (count < 3)
    return;
  std::array<Edge, LocalCapacity> localEdges;
  std::vector<Edge> heapEdges;
  std::array<double, LocalCapacity> localCrossings;
  std::vector<double> heapCrossings;
  const std::span<Edge> allEdges = Storage(localEdges, heapEdges, count);
  const std::span<double> crossings = Storage(localCrossings, heapCrossings, count);

  std::size_t edgeCount = 0;
  int top = std::numeric_limits<int>::max();
  int end = std::numeric_limits<int>::min();
  for (std::size_t i = 0; i < count; ++i) {
    GraphSurface::Point upper = Placed(points[i], origin);
    GraphSurface::Point lower = Placed(points[(i + 1) % count], origin);
    if (upper.Y == lower.Y)
      continue;
    if (upper.Y > lower.Y)
      std::swap(upper, lower);
    allEdges[edgeCount++] = {upper.Y, lower.Y, static_cast<double>(upper.X),
                             static_cast<double>(lower.X - upper.X) / (lower.Y - upper.Y)};
    top = std::min(top, upper.Y);
    end = std::max(end, lower.Y);
  }
  // A polygon on one row has no inside; its outline is all that shows.
  if (edgeCount == 0)
    return;
  const std::span<const Edge> edges = allEdges.first(edgeCount);

  const GraphSurface::ClipRect& clip = surface.Clip;
  const int firstRow = std::max(top, clip.Top);
  const int lastRow = std::min(end - 1, clip.Bottom);
  // Crossings far off the page are pulled in to just outside it before they become ints.
  const double leftLimit = clip.Left - 1.0;
  const double rightLimit = clip.Right + 1.0;
  for (int y = firstRow; y <= lastRow; ++y) {
    std::size_t crossingCount = 0;
    for (const Edge& edge : edges) {
      if (edge.Top <= y && y < edge.End)
        crossings[crossingCount++] = edge.XAtTop + (y - edge.Top) * edge.Slope;
    }
    const std::span<double> row = crossings.first(crossingCount);
    SortAscending(row);
    for (std::size_t j = 0; j + 1 < row.size(); j += 2) {
      const int left = std::max(clip.Left, FloorNearPage(std::clamp(row[j], leftLimit, rightLimit) + 0.5));
      const int right =
          std::min(clip.Right, -FloorNearPage(0.5 - std::clamp(row[j + 1], leftLimit, rightLimit)));
      if (left <= right)
        std::memset(surface.At(left, y), value, static_cast<std::size_t>(right - left + 1));
    }
  }
}

}  // namespace GraphPolygon
