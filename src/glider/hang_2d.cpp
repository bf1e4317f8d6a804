/*
 * Draws the glider's figures by placing table points on the screen and then filling polygons and
 * drawing lines between them. In profile, the placing and the drawing are separate steps, so that
 * the pilot's arms can reach for the hands, which belong to the airframe's points. All parts of a
 * figure must be placed with the same offset, angle and ratio, or they come apart. Later shapes
 * cover earlier ones, so the order of the drawing calls decides what is seen in front.
 */
#include "glider/hang_2d.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "machine/graph.h"
#include "platform/graphics.h"
#include "platform/maths.h"

namespace Hang2D {

namespace {

constexpr ColorType TubeColor = 7;
constexpr ColorType WireColor = 63;
constexpr ColorType SailColor = 63;
constexpr ColorType PocketColor = 60;
constexpr ColorType TipColor = 62;
constexpr ColorType FaceColor = 20;
constexpr ColorType EyeColor = 0;
constexpr ColorType HarnessColor = 56;
constexpr ColorType HelmetColor = 62;
constexpr ColorType UpperStripeColor = 62;
constexpr ColorType LowerStripeColor = 60;

// Below these sizes the thin parts would only clutter the figure.
constexpr double ThickTubesAndWiresAboveRatio = 0.6;
constexpr double WhiteWiresAboveRatio = 0.75;
constexpr double PilotDetailAboveRatio = 0.2;
constexpr double ThickRiserAboveRatio = 0.5;

// In pixels at every expansion ratio; only the centre of the king post is transformed.
constexpr std::uint16_t KingpostRadiusX = 3;
constexpr std::uint16_t KingpostRadiusY = 2;

template <std::size_t N>
void Transform(const OneBasedArray<PointType, N>& base, OneBasedArray<PointType, N>& points, PointType axis,
               PointType screenOffset, double angleToRotate, double expansionRatio) {
  TransformPoints(base.Items, points.Items, axis, screenOffset, angleToRotate, expansionRatio);
}

using Graphics::Line;

// Size is judged by magnitude, so a negative ratio gets the same widths and colours as a positive
// one. At 0.5 there are thin tubes and no wires, at 0.7 thick tubes with wires in TubeColor, and
// at 0.8 the wires take WireColor. Either way the line width is left normal.
void DrawAirframeSideView(const AirframeSideViewPointsType& airframe, double expansionRatio) {
  const double ratio = std::fabs(expansionRatio);
  const bool large = ratio > ThickTubesAndWiresAboveRatio;
  Graph::SetColor(TubeColor);
  Graph::SetLineStyle(Graph::SolidLn, 0, large ? Graph::ThickWidth : Graph::NormWidth);
  Line(airframe[2], airframe[5]);  // keel
  Line(airframe[6], airframe[1]);  // upright
  Line(airframe[1], airframe[3]);  // king post
  if (large) {
    Graph::SetColor(ratio > WhiteWiresAboveRatio ? WireColor : TubeColor);
    Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
    // Nose, king-post top, rear wire point, control bar and the nose again: DrawPoly does not
    // close the outline by itself.
    const std::array<PointType, 5> wires = {airframe[2], airframe[3], airframe[4], airframe[6], airframe[2]};
    Graph::DrawPoly(wires);
  }
}

// The three pieces share corners 4, 8, 9, 13 and 14 of the same transformed table, so they still
// meet after rounding at any angle or size.
void DrawWingSideView(const WingSideViewPointsType& wing) {
  Graphics::FilledPolygon(std::array{wing[4], wing[5], wing[6], wing[7], wing[8], wing[13]}, SailColor);
  Graphics::FilledPolygon(
      std::array{wing[1], wing[2], wing[3], wing[4], wing[14], wing[9], wing[10], wing[11]}, PocketColor);
  Graphics::FilledPolygon(std::array{wing[8], wing[9], wing[12], wing[13], wing[14]}, TipColor);
}

// The airframe must have been placed with the same arguments as the pilot: its points 7 and 8 are
// the hands, where the arm polygon ends. The hands stay on the control bar while the body swings,
// so the arm changes shape with the weight shift.
void DrawPilotSideView(const PilotSideViewPointsType& pilot, const AirframeSideViewPointsType& airframe,
                       double expansionRatio) {
  const double ratio = std::fabs(expansionRatio);
  const FacePointsType& face = pilot.Face;
  Graphics::FilledPolygon(std::array{face[1], face[2], face[3], face[4], face[5], face[6], face[7], face[8]},
                          FaceColor);
  // The eye is one pixel at any size, and is left out of the face polygon above.
  Graph::PutPixel(face[9].X, face[9].Y, EyeColor);
  Graphics::FilledPolygon(pilot.Harness.Items, HarnessColor);
  if (ratio > PilotDetailAboveRatio) {
    Graph::SetColor(UpperStripeColor);
    Line(pilot.Stripes[1], pilot.Stripes[2]);
    Graph::SetColor(LowerStripeColor);
    Line(pilot.Stripes[3], pilot.Stripes[4]);
  }
  Graphics::FilledPolygon(pilot.Helmet.Items, HelmetColor);
  Graphics::FilledPolygon(
      std::array{pilot.ArmAttachment[1], pilot.ArmAttachment[2], airframe[7], airframe[8]}, HarnessColor);
  Graph::SetColor(ratio > PilotDetailAboveRatio ? HarnessColor : TubeColor);
  if (ratio > ThickRiserAboveRatio)
    Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  Line(pilot.Harness[3], pilot.HangPoint);
  // The thick riser must not carry over into whatever is drawn next.
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
}

template <std::size_t N>
void MoveBy(OneBasedArray<PointType, N>& points, std::int16_t dx, std::int16_t dy) {
  for (PointType& point : points.Items) {
    point.X = static_cast<std::int16_t>(point.X + dx);
    point.Y = static_cast<std::int16_t>(point.Y + dy);
  }
}

}  // namespace

// Turning and scaling use the table's own axis, so the offset has to come last; added earlier, it
// would be turned and scaled too. With axis (260, 165), no turn, ratio 0.5 and offset (10, -20),
// the point (200, 273) goes to (230, 219) and then to (240, 199). An angle of 0 and a ratio of 1
// skip their steps, which leaves the table's pixels exact. If the spans differ in length, the
// shorter one ends the loop and further output points stay as they were.
void TransformPoints(std::span<const PointType> basePoints, std::span<PointType> points, PointType axis,
                     PointType screenOffset, double angleToRotate, double expansionRatio) {
  const double sinAngle = std::sin(angleToRotate);
  const double cosAngle = std::cos(angleToRotate);
  for (std::size_t i = 0; i < basePoints.size() && i < points.size(); ++i) {
    PointType point = basePoints[i];
    if (angleToRotate != 0.0)
      Maths::RotatePointAboutAxisGivingSinAndCos(axis, sinAngle, cosAngle, point);
    if (expansionRatio != 1.0)
      Maths::ExpandPointAboutAxis(point, axis, expansionRatio, point);
    point.X = static_cast<std::int16_t>(point.X + screenOffset.X);
    point.Y = static_cast<std::int16_t>(point.Y + screenOffset.Y);
    points[i] = point;
  }
}

AirframeSideViewPointsType CalculteAirframeSideView(PointType screenOffset, double angleToRotate,
                                                    double expansionRatio) {
  AirframeSideViewPointsType airframe;
  Transform(AirframeSideViewBasePoints, airframe, SideViewRotationAxis, screenOffset, angleToRotate,
            expansionRatio);
  return airframe;
}

WingSideViewPointsType CalculateWingSideView(PointType screenOffset, double angleToRotate,
                                             double expansionRatio) {
  WingSideViewPointsType wing;
  Transform(WingSideViewBasePoints, wing, SideViewRotationAxis, screenOffset, angleToRotate, expansionRatio);
  return wing;
}

// The swing is worked out in table coordinates, before the figure is turned or scaled. Harness[3]
// hangs 46 pixels below the hang point, so an angle of 0.2 moves it about 9 pixels sideways and 1
// up, and every body part is shifted by that same amount. The hang point itself is not shifted, so
// the riser still starts at the keel.
PilotSideViewPointsType CalculatePilotSideView(PointType screenOffset, double angleToRotate,
                                               double pitchShiftAngle, double expansionRatio) {
  PilotSideViewPointsType shifted = PilotSideViewBasePoints;
  if (pitchShiftAngle != 0.0) {
    const PointType riserBase = PilotSideViewBasePoints.Harness[3];
    PointType newRiserBase = riserBase;
    Maths::RotatePointAboutAxis(PilotSideViewBasePoints.HangPoint, pitchShiftAngle, newRiserBase);
    const auto dx = static_cast<std::int16_t>(newRiserBase.X - riserBase.X);
    const auto dy = static_cast<std::int16_t>(newRiserBase.Y - riserBase.Y);
    MoveBy(shifted.Face, dx, dy);
    MoveBy(shifted.Harness, dx, dy);
    MoveBy(shifted.Stripes, dx, dy);
    MoveBy(shifted.Helmet, dx, dy);
    MoveBy(shifted.ArmAttachment, dx, dy);
  }
  PilotSideViewPointsType pilot;
  const auto transform = [&](const auto& base, auto& points) {
    Transform(base, points, SideViewRotationAxis, screenOffset, angleToRotate, expansionRatio);
  };
  transform(shifted.Face, pilot.Face);
  transform(shifted.Harness, pilot.Harness);
  transform(shifted.Stripes, pilot.Stripes);
  transform(shifted.Helmet, pilot.Helmet);
  transform(shifted.ArmAttachment, pilot.ArmAttachment);
  // A single point rather than an array, so it is passed as a span of one.
  TransformPoints(std::span(&shifted.HangPoint, 1), std::span(&pilot.HangPoint, 1), SideViewRotationAxis,
                  screenOffset, angleToRotate, expansionRatio);
  return pilot;
}

void AirframeSideView(PointType screenOffset, double angleToRotate, double expansionRatio) {
  DrawAirframeSideView(CalculteAirframeSideView(screenOffset, angleToRotate, expansionRatio), expansionRatio);
}

void WingSideView(PointType screenOffset, double angleToRotate, double expansionRatio) {
  DrawWingSideView(CalculateWingSideView(screenOffset, angleToRotate, expansionRatio));
}

// The weight shift goes to the pilot alone; the airframe and wing only follow the common angle.
// The airframe is placed first because the pilot's arms need its hand points, but drawn after him,
// so that its tubes pass in front of his body.
void HangGliderSideView(PointType screenOffset, double angleToRotate, double weightShiftAngle,
                        double expansionRatio) {
  const AirframeSideViewPointsType airframe =
      CalculteAirframeSideView(screenOffset, angleToRotate, expansionRatio);
  const PilotSideViewPointsType pilot =
      CalculatePilotSideView(screenOffset, angleToRotate, weightShiftAngle, expansionRatio);
  DrawPilotSideView(pilot, airframe, expansionRatio);
  DrawAirframeSideView(airframe, expansionRatio);
  // The wing last, over the rest.
  WingSideView(screenOffset, angleToRotate, expansionRatio);
}

// Painted from the bottom up: sail, battens, king post and then the leading-edge pocket, whose
// rear edge runs along the fore ends of the battens and so covers where they start.
void HangGliderTopView(PointType screenOffset, double angleToRotate, double expansionRatio) {
  const auto transform = [&](const auto& base, auto& points) {
    Transform(base, points, TopViewRotationAxis, screenOffset, angleToRotate, expansionRatio);
  };
  TopViewMainSailPointsType sail;
  transform(TopViewMainSailBasePoints, sail);
  Graphics::FilledPolygon(sail.Items, SailColor);

  Graph::SetColor(TubeColor);
  for (const SideType side : {SideType::Port, SideType::Starboard}) {
    for (int batten = 1; batten <= Battens; ++batten) {
      const BattenType& base = TopViewBattensBasePoints[side][batten];
      std::array<PointType, 2> ends{};
      TransformPoints(base.Items, ends, TopViewRotationAxis, screenOffset, angleToRotate, expansionRatio);
      Line(ends[0], ends[1]);
    }
  }

  // The king post stands exactly on TopViewRotationAxis, so turning and scaling leave it in place
  // and only the offset moves it.
  PointType kingpost{};
  TransformPoints(std::span(&KingpostBasePoint, 1), std::span(&kingpost, 1), TopViewRotationAxis,
                  screenOffset, angleToRotate, expansionRatio);
  Graph::SetColor(TubeColor);
  Graph::SetFillStyle(Graph::SolidFill, TubeColor);
  Graph::FillEllipse(kingpost.X, kingpost.Y, KingpostRadiusX, KingpostRadiusY);

  TopViewLEPocketPointsType pocket;
  transform(TopViewLEPocketBasePoints, pocket);
  Graphics::FilledPolygon(pocket.Items, PocketColor);
}

}  // namespace Hang2D
