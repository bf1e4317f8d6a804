/*
 * Checks how a shown attitude is blended between two simulation steps. Bank and heading are angles
 * that wrap at a full turn, so they must take the shorter way round, while elevation is blended
 * directly. The fraction says how far to go from the first step to the second and is held within 0
 * to 1.
 */
#include "glider/flight_pacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/maths.h"

namespace {

using FlightPacing::AttitudeType;

TEST(FlightPacing, ThePictureGoesTheShortWayFromOneStepToTheNext) {
  struct Case {
    AttitudeType From, To;
    double Fraction;
    AttitudeType Shown;
  };
  const double right = Maths::PiAndThreeQuarters;  // banked 45 degrees right
  const std::vector<Case> cases = {
      {{0.0, 0.1, 1.0}, {0.2, -0.1, 1.4}, 0.5, {0.1, 0.0, 1.2}},
      {{0.1, 0.0, 0.0}, {Maths::TwoPi - 0.1, 0.0, 0.0}, 0.25, {0.05, 0.0, 0.0}},  // through level
      {{0.1, 0.0, 0.0}, {Maths::TwoPi - 0.1, 0.0, 0.0}, 0.75, {Maths::TwoPi - 0.05, 0.0, 0.0}},
      {{right, 0.0, 0.1}, {right, 0.0, Maths::TwoPi - 0.1}, 0.5, {right, 0.0, 0.0}},  // heading round
      {{0.0, 0.0, 1.0}, {0.4, 0.2, 2.0}, 0.0, {0.0, 0.0, 1.0}},
      {{0.0, 0.0, 1.0}, {0.4, 0.2, 2.0}, 1.0, {0.4, 0.2, 2.0}},
      {{0.0, 0.0, 1.0}, {0.4, 0.2, 2.0}, 1.7, {0.4, 0.2, 2.0}},  // a late step: held at the last
      {{0.0, 0.0, 1.0}, {0.4, 0.2, 2.0}, -0.3, {0.0, 0.0, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.From.Bank) + " -> " + std::to_string(c.To.Bank) + " at " +
                 std::to_string(c.Fraction));
    const AttitudeType shown = FlightPacing::Between(c.From, c.To, c.Fraction);
    EXPECT_NEAR(shown.Bank, c.Shown.Bank, 1e-12);
    EXPECT_GE(shown.Bank, 0.0);
    EXPECT_LT(shown.Bank, Maths::TwoPi);
    EXPECT_NEAR(shown.Elevation, c.Shown.Elevation, 1e-12);
    // Headings are compared apart from whole turns, as a result just under two pi is as good as 0;
    // bank must itself lie within one turn.
    EXPECT_NEAR(std::remainder(shown.Heading - c.Shown.Heading, Maths::TwoPi), 0.0, 1e-12);
  }
}

}  // namespace
