// SharedDemonstrations: the small scenes that several lessons show: the labelled arrows of the
// weight and the direction of flight, the looping picture, the chart of drag against airspeed, a
// bird's call on the speaker, and the palette settings of photographs, with the tables in which
// every lesson gives a picture's own colours. Each draws a complete picture (or plays or sets the
// palette) and returns; none waits for the user or touches the strip.
// The glider scenes seen from behind and in profile are GliderScenes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "glider/indexed_arrays.h"
#include "platform/gr_window.h"
#include "platform/screen_types.h"
#include "platform/vga_color.h"

namespace SharedDemonstrations {

// The force diagrams' arrows line up on these points: the lift straight up, the weight straight
// down, either side of the wing's profile.
constexpr PointType LiftVectorTail{260, 130};
constexpr PointType LiftVectorHead{260, 60};
constexpr PointType WeightVectorTail{260, 200};
constexpr PointType WeightVectorHead{260, 270};

// The weight's black arrow with its label beside the head, in the caller's text settings.
void WeightVectorAnnotation();
// The green arrow of the direction of flight, pointing left from (110, 165 + yShift) and turned
// about its tail by the angle, with its two-line label beside the head.
void DirectionOfFlightAnnotationVerticallyShifted(double angle, std::int16_t yShift);
void DirectionOfFlightAnnotation(double angle);

// The looping picture under the title, drawn on the hidden page and shown, then recoloured.
void LoopingSigma(std::string_view titleString, std::uint8_t& visualPage);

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

// A bird's call: three phases, each a run of tones of one length, the tone rising (or falling) by
// the increment after each; odd tones sound at the frequency and even ones at three times it, for
// a warble. A frequency of 0 is silence.
struct WingedCreatureCallPhaseType {
  std::uint16_t BaseFrequency = 0;  // Hz
  std::uint16_t Duration = 0;       // ms, of each tone
  std::int16_t FreqIncrement = 0;   // Hz
  std::uint16_t Repetitions = 0;    // 0-255
};
using WingedCreatureCallDataType = OneBasedArray<WingedCreatureCallPhaseType, 3>;

// Plays the call on the speaker and returns when it has finished, the speaker silent.
void WingedCreatureCall(const WingedCreatureCallDataType& data);
// A hawk's cry: a rising warble, a pause, and a quicker falling one, about half a second.
void HawkCall();

// A palette slot and the colour a picture wants in it: red, green and blue as percentages of full
// brightness (RecolourInPercent), or in the palette's own units, of which it keeps the low six bits
// (Recolour).
struct SlotColorType {
  ColorType Slot = 0;
  std::int16_t Red = 0, Green = 0, Blue = 0;
};
void RecolourInPercent(std::span<const SlotColorType> colors);
void Recolour(std::span<const SlotColorType> colors);

// The colours of the launch ramp: three slots recoloured, every other slot standard.
void HijackColorsForRampArea();
// The colours of the tree-lined landscape: nine slots recoloured, the others left as they are.
void HijackColorsForTreescape();

}  // namespace SharedDemonstrations
