// Maths: turning and scaling points about a pivot in physical proportions (pixels are not square),
// and the angle constants used throughout.
#pragma once

#include <numbers>

#include "platform/screen_types.h"

namespace Maths {

constexpr double Pi = std::numbers::pi;
constexpr double SixteenthPi = Pi / 16;
constexpr double EighthPi = Pi / 8;
constexpr double QuarterPi = Pi / 4;
constexpr double HalfPi = Pi / 2;
constexpr double ThreeQuarterPi = 3 * Pi / 4;
constexpr double PiAndAQuarter = 5 * Pi / 4;
constexpr double PiAndAHalf = 3 * Pi / 2;
constexpr double PiAndThreeQuarters = 7 * Pi / 4;
constexpr double TwoPi = 2 * Pi;
constexpr double ThirdPi = Pi / 3;
constexpr double FiveThirdsPi = 5 * Pi / 3;
constexpr double MphToMetersPerSec = 0.447;

using ExpansionRatioType = double;

// Rounds to the nearest integer, halves away from zero: the system's conversion to pixels.
int Nearest(double value);

void RotatePointAboutAxisGivingSinAndCos(PointType axis, double sinAngle, double cosAngle,
                                         PointType& rotatedPoint);
void RotatePointAboutAxis(PointType axis, double rotationAngle, PointType& rotatedPoint);
void ExpandPointAboutAxis(PointType pointToBeExpanded, PointType axis, ExpansionRatioType expansionRatio,
                          PointType& expandedPoint);

}  // namespace Maths
