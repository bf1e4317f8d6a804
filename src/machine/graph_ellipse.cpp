/*
 * Decides whether a centre-relative pixel lies in an elliptical sector: the constructor sorts the
 * sweep into one of four kinds and scales both edge directions by the radii, and Contains tests
 * cross products against those edges.
 */
#include "machine/graph_ellipse.h"

#include <cmath>
#include <numbers>

namespace GraphEllipse {
namespace {

struct Direction {
  double X = 0, Y = 0;
};

// Whole quarter turns are exact, so that sectors meeting on an axis share its pixels exactly.
Direction UnitDirection(int degrees) {
  const int turned = ((degrees % 360) + 360) % 360;
  switch (turned) {
    case 0:
      return {1, 0};
    case 90:
      return {0, 1};
    case 180:
      return {-1, 0};
    case 270:
      return {0, -1};
    default: {
      const double radians = turned * std::numbers::pi / 180.0;
      return {std::cos(radians), std::sin(radians)};
    }
  }
}

// Positive when v lies anticlockwise of u by less than half a turn, zero when the two are in line.
double Cross(double ux, double uy, double vx, double vy) {
  return ux * vy - uy * vx;
}

}  // namespace

Sector::Sector(int startAngle, int endAngle, int a, int b) {
  const int sweep = endAngle - startAngle;
  const int turned = ((sweep % 360) + 360) % 360;
  // Tested before the remainder: 0 to 360 also leaves 0 and would otherwise count as empty.
  if (sweep >= 360 || sweep <= -360) {
    Extent = Kind::Whole;
  } else if (turned == 0) {
    Extent = Kind::Empty;
  } else {
    Extent = turned <= 180 ? Kind::Narrow : Kind::Wide;
  }
  const Direction start = UnitDirection(startAngle);
  const Direction end = UnitDirection(endAngle);
  StartX = a * start.X;
  StartY = b * start.Y;
  EndX = a * end.X;
  EndY = b * end.Y;
  StartPoint = {static_cast<int>(std::lround(StartX)), static_cast<int>(std::lround(StartY))};
  EndPoint = {static_cast<int>(std::lround(EndX)), static_cast<int>(std::lround(EndY))};
}

bool Sector::Contains(int x, int y) const {
  switch (Extent) {
    case Kind::Whole:
      return true;
    case Kind::Empty:
      return false;
    case Kind::Narrow:
      return Cross(StartX, StartY, x, y) >= 0 && Cross(x, y, EndX, EndY) >= 0;
    case Kind::Wide:
      // Past 180 degrees the two half-planes no longer meet in the sector, so the gap from end
      // back to start is excluded instead. Strict tests keep both edges inside.
      return !(Cross(EndX, EndY, x, y) > 0 && Cross(x, y, StartX, StartY) > 0);
  }
  return false;
}

}  // namespace GraphEllipse
