/*
 * Reads the model's attitude and blends two attitudes into one for drawing between steps, taking
 * bank and heading across the 0 / 2 pi seam instead of back round the circle.
 */
#include "glider/flight_pacing.h"

#include <algorithm>
#include <cmath>

#include "glider/glid_modl.h"
#include "platform/maths.h"

namespace FlightPacing {
namespace {

// The turn from one angle to another, the short way: within (-pi, pi].
double ShortTurn(double from, double to) {
  double turn = std::remainder(to - from, Maths::TwoPi);
  // An exact half turn can come back as -pi; made +pi, it keeps the range half-open.
  if (turn <= -Maths::Pi)
    turn += Maths::TwoPi;
  return turn;
}

// One wrap is enough here: a bank in [0, 2 pi) moves by at most pi.
double WithinCircle(double angle) {
  if (angle >= Maths::TwoPi)
    return angle - Maths::TwoPi;
  if (angle < 0.0)
    return angle + Maths::TwoPi;
  return angle;
}

}  // namespace

AttitudeType ModelAttitude() {
  return {GlidModl::Bank, GlidModl::Elevation, GlidModl::Heading};
}

AttitudeType Between(const AttitudeType& from, const AttitudeType& to, double fraction) {
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (f == 1.0)
    return to;
  return {WithinCircle(from.Bank + f * ShortTurn(from.Bank, to.Bank)),
          from.Elevation + f * (to.Elevation - from.Elevation),
          from.Heading + f * ShortTurn(from.Heading, to.Heading)};
}

}  // namespace FlightPacing
