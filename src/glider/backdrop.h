// Backdrop: the scenery of the pilot's-eye view behind the glider: a sky, seven bands of ground
// that fade from haze at the horizon to green in the foreground, and six small triangular features
// spread around the horizon. Pitch moves the whole backdrop up or down; heading slides the features
// sideways. The module also owns the simulator's colour set, which retints the ground bands.
//
// The set-up order is InitAreaColors, InitAreaPoints, InitBackdropDetails; each picture is then
// AlterBackgroundToRepresentPitchMotion, DrawBackground, DrawHorizonFeaturesInView, all with the
// pilot's-eye viewport as the current one.
#pragma once

#include <cstdint>

#include "glider/indexed_arrays.h"
#include "platform/gr_window.h"
#include "platform/screen_types.h"

namespace Backdrop {

enum class HandType : std::uint8_t { Left = 0, Right = 1 };

template <typename T>
using ByHandType = EnumArray<HandType, T, 2>;

constexpr int MaxBackdropBands = 8;  // band 1 the sky, bands 2-8 the ground from the horizon down
constexpr int MaxNumberOfHorizonFeatures = 6;

struct AreaType {
  ColorType Color = 0;
  ByHandType<PointType> Points;  // Left the top-left corner, Right the bottom-right one
};
using AreaDetailsType = OneBasedArray<AreaType, MaxBackdropBands>;

// Points 1 and 3 are the ends of the base, point 2 the apex.
using HorizonFeatureTriangleType = OneBasedArray<PointType, 3>;

struct HorizonFeatureInfoType {
  std::int16_t ApexXOffset = 0;     // from the left end of the base
  std::int16_t Depth = 0;           // of the apex below the base; negative points up
  std::int16_t Width = 0;           // of the base
  ByHandType<double> Azimuth;       // the compass range the feature covers
  ByHandType<double> SuperAzimuth;  // the same range a full turn on
  double AngularWidth = 0.0;
  ColorType Color = 0;
};

struct HorizonFeatureType {
  HorizonFeatureTriangleType Triangle;  // only the heights are used: those of level flight
  HorizonFeatureInfoType Info;
};

using HorizonFeaturesArrayType = OneBasedArray<HorizonFeatureType, MaxNumberOfHorizonFeatures>;
using HorizonPolygonsArrayType = OneBasedArray<HorizonFeatureTriangleType, MaxNumberOfHorizonFeatures>;

void InitAreaColors();
void InitAreaPoints(const GrWindow::ViewportDetailsType& viewport);
void InitBackdropDetails(const GrWindow::ViewportDetailsType& viewport);
void HijackColorsNow();
void AlterBackgroundToRepresentPitchMotion(double elevationAngle, double verticalViewAngle,
                                           const GrWindow::ViewportDetailsType& viewport);
void DrawBackground();
// Places and paints the features for GlidModl::Heading, which it normalises on the way.
void DrawHorizonFeaturesInView(const GrWindow::ViewportDetailsType& viewport);

// What was last laid out and drawn.
const AreaDetailsType& BaseAreaDetails();  // the bands at level flight
const AreaDetailsType& AreaDetails();      // the bands as last shifted for pitch
const HorizonFeaturesArrayType& HorizonFeaturesArray();
int NumberOfHorizonFeatures();
const HorizonPolygonsArrayType& HorizonPolygonsArray();  // each feature's triangle as last placed
// The compass directions of the screen's edges. Heading grows to the left, so Right is the direction
// seen at the left edge of the screen.
const ByHandType<double>& ScreenEdgesAzimuth();

}  // namespace Backdrop
