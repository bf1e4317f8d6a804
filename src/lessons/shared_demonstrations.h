// SharedDemonstrations: the small scenes that several lessons show: the chart of drag against
// airspeed, and the palette settings of photographs. Each draws a complete picture (or sets the
// palette) and returns; none waits for the user or touches the strip.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glider/indexed_arrays.h"
#include "platform/gr_window.h"
#include "platform/vga_color.h"

namespace SharedDemonstrations {

// The drag chart.
enum class CurveType : std::uint8_t {
  NoCurves = 0,
  TotalDrag = 1,
  ProfileDrag = 2,
  InducedDrag = 3,
  ProfileAndInducedDrags = 4,
  AllDrags = 5
};
enum class AirspeedsType : std::uint8_t { Fifteen = 0, Twenty = 1, TwentyFive = 2, Thirty = 3 };

// A value at each of the four airspeeds.
using ValuesArrayType = EnumArray<AirspeedsType, double, 4>;

constexpr ValuesArrayType Airspeeds{{15.0, 20.0, 25.0, 30.0}};  // mph
constexpr ValuesArrayType GlideRatios{{7.0, 9.0, 8.0, 6.5}};
constexpr double AllUpWeight = 230.0;  // pounds

// The chart's drags in pounds: the total from the weight and the glide ratio; profile drag growing
// with the square of the airspeed and equal to induced drag at the best glide (20 mph).
struct DragValuesType {
  ValuesArrayType Total, Profile, Induced;
};
DragValuesType DragValues();

// The chart of drag force against airspeed with the chosen curves, on a full-screen backdrop under
// the title, drawn on the hidden page and shown; drawing then goes on on the page shown.
void DragChart(const GrWindow::ViewportDetailsType& viewport, std::string_view titleString, TintType tint,
               CurveType curve, std::uint8_t& visualPage);

// The colours of the tree-lined landscape: nine slots recoloured, the others left as they are.
void HijackColorsForTreescape();

}  // namespace SharedDemonstrations
