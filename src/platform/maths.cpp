#include "platform/maths.h"

#include <cmath>

#include "platform/init_graf.h"

namespace Maths {

int Nearest(double value) {
  return static_cast<int>(std::round(value));
}

// Horizontal offsets are turned into the size of vertical pixels first, so that the figure keeps its
// shape on a screen whose pixels are not square.
void RotatePointAboutAxisGivingSinAndCos(PointType axis, double sinAngle, double cosAngle,
                                         PointType& rotatedPoint) {
  const double xScale = InitGraf::XScale();
  const double realXDiff = (rotatedPoint.X - axis.X) / xScale;
  const double realYDiff = rotatedPoint.Y - axis.Y;
  const int newX = Nearest((realXDiff * cosAngle + realYDiff * sinAngle) * xScale);
  const int newY = Nearest(realYDiff * cosAngle - realXDiff * sinAngle);
  rotatedPoint.X = static_cast<std::int16_t>(axis.X + newX);
  rotatedPoint.Y = static_cast<std::int16_t>(axis.Y + newY);
}

void RotatePointAboutAxis(PointType axis, double rotationAngle, PointType& rotatedPoint) {
  RotatePointAboutAxisGivingSinAndCos(axis, std::sin(rotationAngle), std::cos(rotationAngle), rotatedPoint);
}

void ExpandPointAboutAxis(PointType pointToBeExpanded, PointType axis, ExpansionRatioType expansionRatio,
                          PointType& expandedPoint) {
  expandedPoint.X =
      static_cast<std::int16_t>(axis.X + Nearest((pointToBeExpanded.X - axis.X) * expansionRatio));
  expandedPoint.Y =
      static_cast<std::int16_t>(axis.Y + Nearest((pointToBeExpanded.Y - axis.Y) * expansionRatio));
}

}  // namespace Maths
