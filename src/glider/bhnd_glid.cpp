#include "glider/bhnd_glid.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "glider/backdrop.h"
#include "glider/glid_modl.h"
#include "machine/graph.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/user.h"

namespace BhndGlid {

namespace {

using SideType::Port;
using SideType::Starboard;

constexpr std::int16_t CenterOfMassSymbolRadius = 10;

// A point or a direction in real pixels, before rounding to the screen.
struct RealPointType {
  double X = 0.0;
  double Y = 0.0;
};

std::int16_t Pixel(double value) {
  return static_cast<std::int16_t>(Maths::Nearest(value));
}

PointType ToPixels(RealPointType point) {
  return {Pixel(point.X), Pixel(point.Y)};
}

RealPointType FromPixels(PointType point) {
  return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

RealPointType Along(RealPointType from, double distance, RealPointType direction) {
  return {from.X + distance * direction.X, from.Y + distance * direction.Y};
}

// The pair of points either side of a centre along the span: Port on the + side.
void Pair(RealPointType center, double halfSpan, RealPointType span, BySideType<PointType>& points) {
  points[Port] = ToPixels(Along(center, halfSpan, span));
  points[Starboard] = ToPixels(Along(center, -halfSpan, span));
}

using Graphics::Line;

// A white bar where a tube or wire would lie exactly along one row.
void WhiteBar(PointType from, PointType to) {
  Graph::SetFillStyle(Graph::SolidFill, 15);
  Graph::Bar(from.X, from.Y, to.X, to.Y);
}

void DrawPilot(const GliderDetailsType& details) {
  const PilotType& pilot = details.Pilot;
  Graph::SetColor(pilot.Helmet.Color);
  Graph::SetFillStyle(Graph::SolidFill, pilot.Helmet.Color);
  Graph::FillEllipse(pilot.Helmet.Center.X, pilot.Helmet.Center.Y, pilot.Helmet.RadiusX,
                     pilot.Helmet.RadiusY);
  Graph::SetColor(pilot.Body.Color);
  Graph::SetFillStyle(Graph::SolidFill, pilot.Body.Color);
  Graph::FillEllipse(pilot.Body.Center.X, pilot.Body.Center.Y, pilot.Body.RadiusX, pilot.Body.RadiusY);
  const std::array<PointType, 6> arms = {
      pilot.HandGripsInner[Port],      pilot.HandGripsOuter[Port],      pilot.Helmet.Center,
      pilot.HandGripsOuter[Starboard], pilot.HandGripsInner[Starboard], pilot.Body.Center};
  Graph::FillPoly(arms);
  Line(details.WingCenter, pilot.Body.Center);
}

}  // namespace

void StartModule() {
  AirplaneDetails.WiresRequired = false;
  AirplaneDetails.PilotRequired = true;
  AirplaneDetails.WeightShiftAngle = 0.0;
  AirplaneDetails.CofMSymbol.Required = false;
}

void InitAirplaneDetails(const GrWindow::ViewportDetailsType& viewport, GliderDetailsType& airplaneDetails) {
  GliderDetailsType& d = airplaneDetails;
  const double xScale = InitGraf::XScale();
  d.RollAxisX = viewport.PixelsWide / 2.0;
  d.RollAxisY = viewport.PixelsDeep / 2.0 - 7.0;

  d.HalfSpan = viewport.PixelsDeep / 1.7;
  d.CableEndsHalfSpan = d.HalfSpan / 2.2;
  d.KingpostLength = d.HalfSpan / 4.0;
  d.CFDepth = d.HalfSpan / 3.66;
  d.HalfBarSpan = d.HalfSpan * 0.27 * 0.5;
  d.Pilot.HalfHandGripsSpanOuter = d.HalfBarSpan / 1.7;
  d.Pilot.HalfHandGripsSpanInner = d.Pilot.HalfHandGripsSpanOuter * 0.8;

  d.Color = 4;
  d.TubeColor = 7;
  d.CablesColor = 63;
  d.SailTopColor = 15;
  d.SailUndersideColor = 12;

  d.SailTopSemiSpan = d.HalfSpan * 0.9;
  d.ScallopSemiSpan = d.SailTopSemiSpan / 2.0;
  d.NoseRise = d.HalfSpan / 10.0;
  d.RootTEDroop = d.NoseRise;

  d.Pilot.MaxSideWeightShift = d.HalfBarSpan * 0.4;

  PilotPartType& body = d.Pilot.Body;
  body.Color = 56;
  body.RadiusY = static_cast<std::uint16_t>(Maths::Nearest(d.CFDepth / 8.0));
  body.RadiusX = static_cast<std::uint16_t>(Maths::Nearest(body.RadiusY * xScale));
  body.Drop = d.CFDepth - body.RadiusY - d.CFDepth / 15.0;

  PilotPartType& helmet = d.Pilot.Helmet;
  helmet.Color = 62;
  helmet.RadiusY = static_cast<std::uint16_t>(body.RadiusY * 2 / 3);
  helmet.RadiusX = static_cast<std::uint16_t>(Maths::Nearest(helmet.RadiusY * xScale));
  helmet.Drop = body.RadiusY;

  d.CofMSymbol.Drop = body.Drop * 0.7;
  d.WingCenter = ToPixels({d.RollAxisX, d.RollAxisY});
}

void CalculateAirplaneBehindView(double sinBank, double cosBank, GliderDetailsType& airplaneDetails,
                                 const GrWindow::ViewportDetailsType& viewport) {
  GliderDetailsType& d = airplaneDetails;
  const double xScale = InitGraf::XScale();
  const RealPointType axis = {d.RollAxisX, d.RollAxisY};
  const RealPointType span = {xScale * cosBank, -sinBank};  // towards the Port tip
  const RealPointType down = {xScale * sinBank, cosBank};   // the glider's own down

  const RealPointType tipsMidpoint = Along(axis, d.RootTEDroop, down);
  d.TipsMidpointX = tipsMidpoint.X;
  d.TipsMidpointY = tipsMidpoint.Y;
  Pair(tipsMidpoint, d.HalfSpan, span, d.Tips);
  Pair(FromPixels(d.WingCenter), d.CableEndsHalfSpan, span, d.CableEnds);

  d.WingPoly[1] = ToPixels(Along(axis, d.SailTopSemiSpan, span));
  d.WingPoly[3] = ToPixels(Along(axis, -d.SailTopSemiSpan, span));
  d.WingPoly[4] = ToPixels(Along(axis, d.ScallopSemiSpan, span));
  d.WingPoly[6] = ToPixels(Along(axis, -d.ScallopSemiSpan, span));
  d.NosePoint = ToPixels(Along(axis, -d.NoseRise, down));
  d.WingPoly[2] = d.NosePoint;
  d.SailUndersidePolys[Port] = {{d.Tips[Port], d.WingPoly[1], d.NosePoint}};
  d.SailUndersidePolys[Starboard] = {{d.Tips[Starboard], d.WingPoly[3], d.NosePoint}};
  d.RootTe = ToPixels(tipsMidpoint);
  d.WingPoly[5] = d.RootTe;

  d.KingpostTop = ToPixels(Along(axis, -d.KingpostLength, down));
  const RealPointType barCenter = Along(axis, d.CFDepth, down);
  d.BarCenterX = barCenter.X;
  d.BarCenterY = barCenter.Y;
  Pair(barCenter, d.HalfBarSpan, span, d.CFrameCorner);

  if (d.PilotRequired) {
    PilotType& pilot = d.Pilot;
    pilot.Body.Center = ToPixels(Along(axis, pilot.Body.Drop, down));
    const std::int32_t offCentre = std::int32_t{User::MouseX} - viewport.HalfPixelsWide;
    const double sideShift = offCentre * pilot.MaxSideWeightShift / viewport.HalfPixelsWide;
    d.WeightShiftAngle = std::atan(sideShift / pilot.Body.Drop);
    if (d.WeightShiftAngle != 0.0)
      Maths::RotatePointAboutAxis(d.WingCenter, d.WeightShiftAngle, pilot.Body.Center);
    pilot.Helmet.Center = {
        static_cast<std::int16_t>(pilot.Body.Center.X + Pixel(-xScale * pilot.Helmet.Drop * sinBank)),
        static_cast<std::int16_t>(pilot.Body.Center.Y - Pixel(pilot.Helmet.Drop * cosBank))};
    Pair(barCenter, pilot.HalfHandGripsSpanOuter, span, pilot.HandGripsOuter);
    Pair(barCenter, pilot.HalfHandGripsSpanInner, span, pilot.HandGripsInner);
  }

  if (d.CofMSymbol.Required) {
    d.CofMSymbol.Center = ToPixels(Along(axis, d.CofMSymbol.Drop, down));
    if (d.WeightShiftAngle != 0.0) {
      Maths::RotatePointAboutAxis(d.WingCenter, d.WeightShiftAngle, d.CofMSymbol.Center);
    }
  }
}

void DrawAirplane(const GliderDetailsType& airplaneDetails) {
  const GliderDetailsType& d = airplaneDetails;
  Graph::SetColor(d.TubeColor);
  Line(d.WingCenter, d.CFrameCorner[Port]);
  Line(d.CFrameCorner[Port], d.CFrameCorner[Starboard]);
  Line(d.CFrameCorner[Starboard], d.WingCenter);
  for (const SideType side : {Port, Starboard}) {
    if (d.CFrameCorner[side].Y == d.WingCenter.Y) {
      WhiteBar({d.CFrameCorner[side].X, static_cast<std::int16_t>(d.CFrameCorner[side].Y - 1)},
               {d.WingCenter.X, static_cast<std::int16_t>(d.WingCenter.Y - 2)});
      break;
    }
  }

  if (d.WiresRequired) {
    Graph::SetColor(d.CablesColor);
    Line(d.CFrameCorner[Port], d.CableEnds[Port]);
    Line(d.CFrameCorner[Starboard], d.CableEnds[Starboard]);
    Line(d.KingpostTop, d.CableEnds[Port]);
    Line(d.KingpostTop, d.CableEnds[Starboard]);
  } else {
    for (const SideType side : {Port, Starboard}) {
      if (d.KingpostTop.Y == d.CableEnds[side].Y) {
        WhiteBar(d.KingpostTop, d.CableEnds[side]);
        break;
      }
    }
  }

  Graphics::FilledPolygon(d.SailUndersidePolys[Port].Items, d.SailUndersideColor);
  Graphics::FilledPolygon(d.SailUndersidePolys[Starboard].Items, d.SailUndersideColor);
  Graph::SetColor(d.Color);
  Line(d.Tips[Port], d.NosePoint);
  Line(d.Tips[Starboard], d.NosePoint);

  if (d.PilotRequired)
    DrawPilot(d);
  if (d.CofMSymbol.Required) {
    Graphics::CenterOfMassSymbol(d.CofMSymbol.Center.X, d.CofMSymbol.Center.Y, CenterOfMassSymbolRadius);
  }

  // The sail top hides whatever of the frame and the pilot lies behind it.
  Graphics::FilledPolygon(d.WingPoly.Items, d.SailTopColor);
  Graph::SetColor(d.TubeColor);
  Line(d.WingCenter, d.KingpostTop);
}

void ScreenUpdate(double sinBank, double cosBank, const GrWindow::ViewportDetailsType& viewport) {
  CalculateAirplaneBehindView(sinBank, cosBank, AirplaneDetails, viewport);
  Backdrop::AlterBackgroundToRepresentPitchMotion(GlidModl::Elevation, GrWindow::ViewAngle(), viewport);
  Backdrop::DrawBackground();
  Backdrop::DrawHorizonFeaturesInView(viewport);
  DrawAirplane(AirplaneDetails);
}

}  // namespace BhndGlid
