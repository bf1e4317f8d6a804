// GraphPolygon: the scan-line filler of the graphics library.
#pragma once

#include <cstdint>
#include <span>

#include "machine/graph.h"
#include "machine/graph_surface.h"

namespace GraphPolygon {

// Fills the inside of the closed polygon through the points, each taken from the origin (the
// viewport's corner), by the even-odd rule, clipped. On pixel row y each edge that spans it (from
// its upper end, included, to its lower end, excluded) crosses it once; the spans between the first
// and second crossing, the third and fourth, and so on, are filled from the nearest pixel of one
// crossing to the nearest pixel of the next (halves rounded inwards). Horizontal edges and the
// polygon's lowest row are left to the outline that callers draw.
void Fill(const GraphSurface::Surface& surface, std::span<const Graph::PointType> points,
          GraphSurface::Point origin, std::uint8_t value);

}  // namespace GraphPolygon
