#include "platform/maths.h"

#include <cmath>
#include <cstdlib>

#include "platform_fixture.h"

namespace {

class MathsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    StartGraphics();  // XScale about 1.3549
  }
};

TEST_F(MathsTest, RotationKeepsPhysicalProportions) {
  struct Case {
    PointType Point;
    double Angle;
    PointType Rotated;
  };
  const PointType axis = {300, 200};
  const Case cases[] = {
      {{400, 200}, Maths::HalfPi, {300, 126}},  // 100 to the right ends 74 above
      {{400, 200}, Maths::Pi / 6, {387, 163}},  // 87 right, 37 up
      {{300, 126}, -Maths::HalfPi, {400, 200}}, {{300, 200}, 1.234, {300, 200}},
      {{400, 200}, Maths::Pi, {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle);
    PointType point = c.Point;
    Maths::RotatePointAboutAxis(axis, c.Angle, point);
    EXPECT_EQ(point, c.Rotated);
    point = c.Point;
    Maths::RotatePointAboutAxisGivingSinAndCos(axis, std::sin(c.Angle), std::cos(c.Angle), point);
    EXPECT_EQ(point, c.Rotated);
  }
  PointType point = {437, 151};
  Maths::RotatePointAboutAxis(axis, Maths::TwoPi, point);
  EXPECT_LE(std::abs(point.X - 437), 1);
  EXPECT_LE(std::abs(point.Y - 151), 1);
}

TEST_F(MathsTest, ExpansionScalesTheOffsetFromTheAxis) {
  struct Case {
    PointType Point;
    double Ratio;
    PointType Expanded;
  };
  const Case cases[] = {
      {{200, 150}, 0.5, {150, 125}},
      {{200, 150}, 1.5, {250, 175}},
      {{100, 100}, 7.0, {100, 100}},
      {{95, 97}, 0.5, {97, 98}},  // -2.5 and -1.5 round away from zero
  };
  for (const Case& c : cases) {
    PointType expanded;
    Maths::ExpandPointAboutAxis(c.Point, {100, 100}, c.Ratio, expanded);
    EXPECT_EQ(expanded, c.Expanded);
  }
}

TEST(Nearest, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Maths::Nearest(2.5), 3);
  EXPECT_EQ(Maths::Nearest(-2.5), -3);
  EXPECT_EQ(Maths::Nearest(2.49), 2);
  EXPECT_EQ(Maths::Nearest(-0.4), 0);
}

}  // namespace
