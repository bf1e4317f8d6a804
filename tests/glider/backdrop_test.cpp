/*
 * Checks the scenery ahead of the glider: horizontal colour bands, six triangles on the horizon
 * and the screen colours. The fixture sets up the tables afresh for each test, and a helper then
 * sets pitch and heading, moves the bands, paints them and draws the triangles. Expectations read
 * both the tables and the painted pixels, so a wrong position can be told from a wrong drawing.
 * Elevation and heading are globals in GlidModl, and making a picture can rewrite the heading.
 */
#include "glider/backdrop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "glider/glid_modl.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/maths.h"
#include "working_screen.h"

namespace {

using Backdrop::HandType;

class Scenery : public WorkingScreen {
 protected:
  void SetUp() override {
    WorkingScreen::SetUp();
    Backdrop::InitAreaColors();
    Backdrop::InitAreaPoints(PilotEye());
    Backdrop::InitBackdropDetails(PilotEye());
    GrWindow::SetSimulatorViewport(PilotEye());
  }

  // The order counts: the bands must be moved before they are painted, and the triangles come last
  // because DrawBackground would paint over them.
  static void Picture(double elevation, double heading) {
    GlidModl::Elevation = elevation;
    GlidModl::Heading = heading;
    Backdrop::AlterBackgroundToRepresentPitchMotion(elevation, GrWindow::ViewAngle(), PilotEye());
    Backdrop::DrawBackground();
    Backdrop::DrawHorizonFeaturesInView(PilotEye());
  }

  // Corner 1 is the left end of the triangle's base, 2 the apex and 3 the right end. The X may be
  // off the screen, even negative.
  static int FeatureX(int feature) { return Backdrop::HorizonPolygonsArray()[feature][1].X; }
};

TEST_F(Scenery, BandsRunFromTheSkyToTheForeground) {
  struct Band {
    int Top, Bottom;
    ColorType Color;
  };
  const std::vector<Band> bands = {{0, 169, 59},  {170, 194, 61}, {195, 219, 58}, {220, 244, 57},
                                   {245, 269, 5}, {270, 294, 3},  {295, 319, 2},  {320, 344, 1}};
  Picture(0.0, 1.0);
  for (int n = 1; n <= Backdrop::MaxBackdropBands; ++n) {
    SCOPED_TRACE(n);
    const Backdrop::AreaType& base = Backdrop::BaseAreaDetails()[n];
    const Band& band = bands[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(base.Points[HandType::Left], (PointType{0, static_cast<std::int16_t>(band.Top)}));
    EXPECT_EQ(base.Points[HandType::Right], (PointType{639, static_cast<std::int16_t>(band.Bottom)}));
    EXPECT_EQ(base.Color, band.Color);
    // Pixels hold only the low four bits of a colour, so 59 reads back as 11. Column 10 is clear
    // of the triangles: at heading 1.0 feature 2 covers roughly columns 291 to 504.
    EXPECT_EQ(PixelAt(10, band.Top), band.Color & 15);
  }
  EXPECT_EQ(Backdrop::AreaDetails()[8].Points[HandType::Right].Y, 339);  // drawn to the viewport's foot
  EXPECT_EQ(PixelAt(600, 339), 1);
}

TEST_F(Scenery, SixFeaturesStandAroundTheHorizon) {
  struct Feature {
    int Number;
    std::int16_t ApexXOffset, Depth, Width, BaseY;
    ColorType Color;
  };
  const std::vector<Feature> features = {{1, 63, 3, 213, 257, 59},  {2, 31, 9, 213, 170, 61},
                                         {3, 63, -4, 213, 154, 62}, {4, 31, 9, 213, 170, 61},
                                         {5, 31, 3, 213, 170, 59},  {6, 31, 9, 213, 170, 61}};
  ASSERT_EQ(Backdrop::NumberOfHorizonFeatures(), 6);
  for (const Feature& f : features) {
    SCOPED_TRACE(f.Number);
    const Backdrop::HorizonFeatureType& feature = Backdrop::HorizonFeaturesArray()[f.Number];
    EXPECT_EQ(feature.Info.ApexXOffset, f.ApexXOffset);
    EXPECT_EQ(feature.Info.Depth, f.Depth);
    EXPECT_EQ(feature.Info.Width, f.Width);
    EXPECT_EQ(feature.Info.Color, f.Color);
    EXPECT_EQ(feature.Triangle[1].Y, f.BaseY);
    EXPECT_EQ(feature.Triangle[3].Y, f.BaseY);
    EXPECT_EQ(feature.Triangle[2].Y, f.BaseY + f.Depth);
    EXPECT_NEAR(feature.Info.Azimuth[HandType::Left], (f.Number - 1) * Maths::ThirdPi, 1e-12);
    // Pi / 9 is 20 degrees, a third of the 60-degree view, which gives the width of 639 / 3 = 213
    // columns.
    EXPECT_NEAR(feature.Info.Azimuth[HandType::Right] - feature.Info.Azimuth[HandType::Left], Maths::Pi / 9,
                1e-12);
    // The same bearing one turn further on, needed when the view's edges run past 360 degrees.
    EXPECT_NEAR(feature.Info.SuperAzimuth[HandType::Left] - feature.Info.Azimuth[HandType::Left],
                Maths::TwoPi, 1e-12);
  }
}

TEST_F(Scenery, NoseUpMovesTheGroundDown) {
  Picture(0.1, 1.0);
  EXPECT_EQ(Backdrop::AreaDetails()[2].Points[HandType::Left].Y, 202);
  EXPECT_EQ(Backdrop::AreaDetails()[1].Points[HandType::Left].Y, 0);
  EXPECT_EQ(Backdrop::AreaDetails()[1].Points[HandType::Right].Y, 201);
  // Feature 3 starts at 120 degrees, outside this view of about 27 to 87, yet its apex moves by
  // the same 32 rows as the bands.
  EXPECT_EQ(Backdrop::HorizonPolygonsArray()[3][2].Y, 150 + 32);
  EXPECT_EQ(PixelAt(5, 201), 59 & 15);
  EXPECT_EQ(PixelAt(5, 202), 61 & 15);
  EXPECT_EQ(PixelAt(5, 0), 59 & 15);

  // The shift is taken from the level position, not from the last picture: 170 becomes 138, not
  // 202 - 32.
  Picture(-0.1, 1.0);
  EXPECT_EQ(Backdrop::AreaDetails()[2].Points[HandType::Left].Y, 170 - 32);
}

TEST_F(Scenery, HeadingIsTurnedSoThatTheLeftScreenEdgeLiesInOneTurn) {
  const double half = GrWindow::HalfViewAngle();
  struct Case {
    double Heading, Expected;
  };
  // The left edge, heading minus half the view, must end up from 0 up to but not including a full
  // turn. Heading 0 would put it below 0, so a turn is added; two pi plus half would put it at
  // exactly one turn, so a turn is taken off.
  const std::vector<Case> cases = {{0.0, Maths::TwoPi},
                                   {half, half},
                                   {Maths::TwoPi + half, half},
                                   {Maths::TwoPi + half - 0.01, Maths::TwoPi + half - 0.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Heading);
    Picture(0.0, c.Heading);
    EXPECT_NEAR(GlidModl::Heading, c.Expected, 1e-12);
    EXPECT_NEAR(Backdrop::ScreenEdgesAzimuth()[HandType::Left], c.Expected - half, 1e-12);
    EXPECT_NEAR(Backdrop::ScreenEdgesAzimuth()[HandType::Right], c.Expected + half, 1e-12);
  }
}

TEST_F(Scenery, FeatureDueAheadStartsAtTheScreenMiddle) {
  Picture(0.0, 0.0);  // edges at 330 and 390 degrees: feature 1 is seen a full turn on
  // (360 - 330) / 60 * 639 = 319.5, so rounding may give either column.
  EXPECT_GE(FeatureX(1), 319);
  EXPECT_LE(FeatureX(1), 320);
  EXPECT_EQ(Backdrop::HorizonPolygonsArray()[1][2].X, FeatureX(1) + 63);
  EXPECT_EQ(Backdrop::HorizonPolygonsArray()[1][3].X, FeatureX(1) + 213);
  // Row 258 lies between the base at 257 and the apex at 260.
  EXPECT_EQ(PixelAt(FeatureX(1) + 63, 258), 59 & 15);  // sky-coloured, in the middle ground
}

TEST_F(Scenery, AFeaturePassingTheLeftEdgeStaysInView) {
  Picture(0.0, 320 * Maths::Pi / 180);  // feature 1 starts 10 degrees beyond the left edge
  // 10 / 60 * 639 = 106.5 columns off the screen; the width of 213 still brings the right end to
  // about column 106, so column 50 is covered.
  EXPECT_NEAR(FeatureX(1), -106.5, 0.5);
  EXPECT_EQ(PixelAt(50, 257), 59 & 15);
}

TEST_F(Scenery, TurningRightSlidesTheFeaturesLeft) {
  Picture(0.0, 1.2);
  const int before = FeatureX(2);
  ASSERT_GT(before, 0);
  ASSERT_LT(before, 639);
  Picture(0.0, 1.1);  // a tenth of a radian to the right
  // A smaller heading is a turn to the right; 0.1 radian comes to about 61 columns.
  EXPECT_NEAR(FeatureX(2), before - 0.1 / GrWindow::ViewAngle() * 639, 1.0);
}

TEST_F(Scenery, TheSimulatorColoursShadeTheGroundAndKeepTheSky) {
  Backdrop::HijackColorsNow();
  const Graph::ScreenView screen = Graph::VisibleScreen();
  struct Case {
    int Pixel;
    Graph::Rgb Rgb;
  };
  const std::vector<Case> cases = {
      {11, {21, 63, 63}},  // sky: the standard colour
      {13, {0, 58, 61}},   // haze at the horizon
      {1, {40, 58, 33}},   // foreground
      {14, {63, 60, 61}},  // cloud and helmet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pixel);
    EXPECT_EQ(screen.Colours[static_cast<std::size_t>(c.Pixel)], c.Rgb);
  }
}

}  // namespace
