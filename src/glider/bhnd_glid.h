// BhndGlid: the hang glider as seen from directly behind: sail, leading edges, king post, rigging
// wires on request, the control frame, the pilot shifting weight with the mouse, and on request a
// centre-of-mass symbol. The figure turns in the screen plane by the bank about a fixed roll axis;
// pitch and heading are shown by moving the scenery behind it. ScreenUpdate composes one whole
// pilot's-eye picture: scenery, horizon features and glider.
#pragma once

#include <cstdint>

#include "glider/indexed_arrays.h"
#include "platform/gr_window.h"
#include "platform/screen_types.h"

namespace BhndGlid {

template <typename T>
using BySideType = EnumArray<SideType, T, 2>;

constexpr int WingPoints = 6;
constexpr int SailUndersidesPoints = 3;

struct PilotPartType {
  PointType Center;
  double Drop = 0.0;  // below the roll axis
  std::uint16_t RadiusX = 0;
  std::uint16_t RadiusY = 0;
  ColorType Color = 0;
};

struct PilotType {
  double MaxSideWeightShift = 0.0;  // the body's sideways swing at full mouse deflection, pixels
  PilotPartType Body;
  PilotPartType Helmet;
  double HalfHandGripsSpanOuter = 0.0;
  double HalfHandGripsSpanInner = 0.0;
  BySideType<PointType> HandGripsOuter;
  BySideType<PointType> HandGripsInner;
};

struct CenterOfMassSymbolType {
  bool Required = false;
  PointType Center;
  double Drop = 0.0;
};

// Pixels relative to the viewport's top-left corner. At zero bank the Port element of a pair is the
// one on the right of the screen.
struct GliderDetailsType {
  ColorType Color = 4;  // leading edges
  ColorType TubeColor = 7;
  ColorType CablesColor = 63;
  double HalfSpan = 0.0;
  BySideType<PointType> Tips;
  PointType WingCenter;  // the roll axis in pixels: the hang point and the top of the frame
  double RollAxisX = 0.0;
  double RollAxisY = 0.0;
  PointType KingpostTop;
  double KingpostLength = 0.0;
  double CFDepth = 0.0;  // the control bar below the roll axis
  double HalfBarSpan = 0.0;
  double BarCenterX = 0.0;
  double BarCenterY = 0.0;
  BySideType<PointType> CFrameCorner;
  double CableEndsHalfSpan = 0.0;
  BySideType<PointType> CableEnds;
  ColorType SailTopColor = 15;
  ColorType SailUndersideColor = 12;
  double SailTopSemiSpan = 0.0;
  double ScallopSemiSpan = 0.0;
  PointType NosePoint;
  PointType RootTe;
  double NoseRise = 0.0;
  double RootTEDroop = 0.0;
  double TipsMidpointX = 0.0;
  double TipsMidpointY = 0.0;
  OneBasedArray<PointType, WingPoints> WingPoly;
  BySideType<OneBasedArray<PointType, SailUndersidesPoints>> SailUndersidePolys;
  double WeightShiftAngle = 0.0;  // the pilot's swing about the hang point
  bool WiresRequired = false;
  CenterOfMassSymbolType CofMSymbol;
  bool PilotRequired = true;
  PilotType Pilot;
};

// The one figure everybody draws.
inline GliderDetailsType AirplaneDetails;

// Module start: no wires, the pilot, no swing, no centre-of-mass symbol.
void StartModule();

// Sizes the figure for the viewport; leaves the three switches alone.
void InitAirplaneDetails(const GrWindow::ViewportDetailsType& viewport, GliderDetailsType& airplaneDetails);
// Every point for the bank; the pilot's swing follows User::MouseX.
void CalculateAirplaneBehindView(double sinBank, double cosBank, GliderDetailsType& airplaneDetails,
                                 const GrWindow::ViewportDetailsType& viewport);
// Into the current viewport and page.
void DrawAirplane(const GliderDetailsType& airplaneDetails);
// One complete picture into the current page, at the attitude of GlidModl; neither selects the page
// nor flips it.
void ScreenUpdate(double sinBank, double cosBank, const GrWindow::ViewportDetailsType& viewport);

}  // namespace BhndGlid
