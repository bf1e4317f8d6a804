/*
 * Checks the glider as seen from behind: its sizes, the screen points worked out for a bank angle,
 * and the pixels drawn from them. All of it passes through one shared record,
 * BhndGlid::AirplaneDetails, which is set up first, then filled by the calculation and finally
 * read by the drawing. The mouse position is a second input, since it swings the pilot sideways.
 * The last test draws the glider over the scenery with a single call.
 */
#include "glider/bhnd_glid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "glider/backdrop.h"
#include "glider/glid_modl.h"
#include "machine/graph.h"
#include "platform/maths.h"
#include "platform/user.h"
#include "working_screen.h"

namespace {

using SideType::Port;
using SideType::Starboard;

class BehindView : public WorkingScreen {
 protected:
  void SetUp() override {
    WorkingScreen::SetUp();
    BhndGlid::InitAirplaneDetails(PilotEye(), Glider());
    // Column 319 is the neutral mouse position, giving a weight shift of exactly 0. The value is
    // global, so it is put back before each test.
    User::MouseX = 319;
  }

  static BhndGlid::GliderDetailsType& Glider() { return BhndGlid::AirplaneDetails; }

  static void Calculate(double bank) {
    BhndGlid::CalculateAirplaneBehindView(std::sin(bank), std::cos(bank), Glider(), PilotEye());
  }

  // Clears the whole screen first, so a pixel of 0 means the glider did not paint there and
  // nothing of an earlier figure remains.
  static void DrawOnBlack(double bank) {
    Graph::SetFillStyle(Graph::SolidFill, 0);
    Graph::Bar(0, 0, 639, 349);
    Calculate(bank);
    BhndGlid::DrawAirplane(Glider());
  }
};

TEST_F(BehindView, TheFigureIsSizedForThePilotsEyeViewport) {
  const BhndGlid::GliderDetailsType& d = Glider();
  EXPECT_DOUBLE_EQ(d.RollAxisX, 319.5);
  EXPECT_DOUBLE_EQ(d.RollAxisY, 162.5);
  EXPECT_EQ(d.WingCenter, (PointType{320, 163}));
  EXPECT_NEAR(d.HalfSpan, 199.41, 0.01);
  EXPECT_NEAR(d.CFDepth, 54.48, 0.01);
  EXPECT_NEAR(d.HalfBarSpan, 26.92, 0.01);
  EXPECT_NEAR(d.Pilot.MaxSideWeightShift, 10.77, 0.01);
  EXPECT_EQ(d.Pilot.Body.RadiusX, 9);
  EXPECT_EQ(d.Pilot.Body.RadiusY, 7);
  EXPECT_NEAR(d.Pilot.Body.Drop, 43.85, 0.01);
  EXPECT_EQ(d.Pilot.Helmet.RadiusX, 5);
  EXPECT_EQ(d.Pilot.Helmet.RadiusY, 4);
  EXPECT_DOUBLE_EQ(d.Pilot.Helmet.Drop, 7.0);
  EXPECT_NEAR(d.CofMSymbol.Drop, 30.70, 0.01);
}

TEST_F(BehindView, WingsLevel) {
  Calculate(0.0);
  const BhndGlid::GliderDetailsType& d = Glider();
  // Port is the end with the larger X here, on the right of the screen.
  EXPECT_EQ(d.Tips[Port], (PointType{590, 182}));
  EXPECT_EQ(d.Tips[Starboard], (PointType{49, 182}));
  EXPECT_EQ(d.NosePoint, (PointType{320, 143}));
  EXPECT_EQ(d.KingpostTop, (PointType{320, 113}));
  EXPECT_EQ(d.CFrameCorner[Port], (PointType{356, 217}));
  EXPECT_EQ(d.CFrameCorner[Starboard], (PointType{283, 217}));
  // The roll axis at 162.5 plus the body's drop of 43.85 gives 206.35, hence row 206.
  EXPECT_EQ(d.Pilot.Body.Center, (PointType{320, 206}));
  EXPECT_EQ(d.Pilot.Helmet.Center, (PointType{320, 199}));  // straight above the body
  EXPECT_EQ(d.WeightShiftAngle, 0.0);
  // The comparison covers the number and order of the corners as well as their places.
  const std::vector<PointType> sail = {{563, 163}, {320, 143}, {76, 163}, {441, 163}, {320, 182}, {198, 163}};
  EXPECT_EQ(std::vector<PointType>(d.WingPoly.Items.begin(), d.WingPoly.Items.end()), sail);
}

TEST_F(BehindView, BankedLeftFortyFiveDegrees) {
  Calculate(Maths::QuarterPi);
  const BhndGlid::GliderDetailsType& d = Glider();
  EXPECT_EQ(d.Tips[Port], (PointType{530, 36}));
  EXPECT_EQ(d.Tips[Starboard], (PointType{148, 318}));
  EXPECT_EQ(d.NosePoint, (PointType{300, 148}));
  // Distances across are stretched by about 1.37 because pixels are taller than wide. The drop of
  // 43.85 at 45 degrees gives 31 rows down, but 42.5 columns across from 319.5.
  EXPECT_EQ(d.Pilot.Body.Center, (PointType{362, 194}));
  EXPECT_EQ(d.Pilot.Helmet.Center, (PointType{355, 189}));  // above the body in the glider's frame
}

TEST_F(BehindView, ThePilotAndTheCentreOfMassSwingWithTheMouse) {
  Glider().CofMSymbol.Required = true;
  Calculate(0.0);
  EXPECT_EQ(Glider().CofMSymbol.Center, (PointType{320, 193}));

  User::MouseX = 500;
  Calculate(0.0);
  // The mouse is 181 columns right of neutral, out of 319 for a full shift: 181 * 10.77 / 319 =
  // 6.11 sideways over a drop of 43.85, about 0.138 radian.
  EXPECT_NEAR(Glider().WeightShiftAngle, std::atan(181 * Glider().Pilot.MaxSideWeightShift / 319 / 43.85),
              1e-3);
  EXPECT_GT(Glider().Pilot.Body.Center.X, 320);
  EXPECT_GT(Glider().CofMSymbol.Center.X, 320);
  EXPECT_LT(Glider().CofMSymbol.Center.X, Glider().Pilot.Body.Center.X);

  User::MouseX = 100;
  Calculate(0.0);
  EXPECT_LT(Glider().Pilot.Body.Center.X, 320);
}

TEST_F(BehindView, DrawingPaintsEachPartInItsColour) {
  DrawOnBlack(0.0);
  struct Case {
    int X, Y;
    std::uint8_t Pixel;
  };
  const std::vector<Case> cases = {
      {330, 155, 15},  // sail top
      {320, 130, 7},   // king post
      {590, 182, 4},   // leading edge at the tip
      {491, 166, 12},  // underside
      {338, 190, 7},   // control frame
      {330, 217, 7},   // control bar
      {320, 206, 8},   // body
      {322, 197, 14},  // helmet
      {100, 50, 0},    // clear of the glider
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    EXPECT_EQ(PixelAt(c.X, c.Y), c.Pixel);
  }
}

// Where the king post's wire to a cable end would lie along one row, the row is drawn white even
// without the wires.
TEST_F(BehindView, AWireLyingAlongARowIsDrawnWhite) {
  // Searches in small steps for the first bank at which both points round to the same row. Running
  // out at 45 degrees means there was none, which the assertion below reports.
  double bank = 0.0;
  for (; bank < Maths::QuarterPi; bank += 0.0005) {
    Calculate(bank);
    if (Glider().KingpostTop.Y == Glider().CableEnds[Port].Y)
      break;
  }
  ASSERT_LT(bank, Maths::QuarterPi);
  EXPECT_NEAR(bank, 28.8 * Maths::Pi / 180, 0.01);
  DrawOnBlack(bank);
  // Copies, not references: the second DrawOnBlack recalculates the shared record, while the last
  // check needs the old row and column.
  const PointType from = Glider().KingpostTop;
  const PointType to = Glider().CableEnds[Port];
  const int middle = (from.X + to.X) / 2;
  EXPECT_EQ(PixelAt(middle, from.Y), 15);

  DrawOnBlack(bank + 0.03);
  EXPECT_EQ(PixelAt(middle, from.Y), 0);
}

TEST_F(BehindView, AScreenUpdateIsTheSceneryWithTheGliderOnTop) {
  // This fixture prepares only the glider, so the scenery's tables and the viewport must be set up
  // here before ScreenUpdate can draw both.
  Backdrop::InitAreaColors();
  Backdrop::InitAreaPoints(PilotEye());
  Backdrop::InitBackdropDetails(PilotEye());
  GrWindow::SetSimulatorViewport(PilotEye());
  GlidModl::Heading = 1.0;
  BhndGlid::ScreenUpdate(0.0, 1.0, PilotEye());
  EXPECT_EQ(PixelAt(100, 20), 59 & 15);
  EXPECT_EQ(PixelAt(10, 330), 1);
  EXPECT_EQ(PixelAt(330, 155), 15);
  EXPECT_EQ(PixelAt(320, 206), 8);
}

}  // namespace
