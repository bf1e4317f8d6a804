#include "glider/hang_2d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/graph.h"
#include "working_screen.h"

namespace {

class FlatViews : public WorkingScreen {
 protected:
  static void ClearPage() {
    Graph::SetFillStyle(Graph::SolidFill, 0);
    Graph::Bar(0, 0, 639, 349);
  }

  static int CountPixels(std::uint8_t pixel) {
    int count = 0;
    for (const std::uint8_t p : Graph::PagePixels(0))
      count += p == pixel ? 1 : 0;
    return count;
  }

  static int RunOfPixelsInRow(int y, int fromX, int toX, std::uint8_t pixel) {
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
      count += PixelAt(x, y) == pixel ? 1 : 0;
    return count;
  }
};

template <typename Table>
std::vector<PointType> Points(const Table& table) {
  return {table.Items.begin(), table.Items.end()};
}

TEST_F(FlatViews, UnturnedUnscaledUnshiftedFiguresAreTheTables) {
  EXPECT_EQ(Points(Hang2D::CalculteAirframeSideView({0, 0}, 0.0, 1.0)),
            Points(Hang2D::AirframeSideViewBasePoints));
  EXPECT_EQ(Points(Hang2D::CalculateWingSideView({0, 0}, 0.0, 1.0)), Points(Hang2D::WingSideViewBasePoints));
  const Hang2D::PilotSideViewPointsType pilot = Hang2D::CalculatePilotSideView({0, 0}, 0.0, 0.0, 1.0);
  const Hang2D::PilotSideViewPointsType& base = Hang2D::PilotSideViewBasePoints;
  EXPECT_EQ(pilot.Helmet, base.Helmet);
  EXPECT_EQ(pilot.Face, base.Face);
  EXPECT_EQ(pilot.Harness, base.Harness);
  EXPECT_EQ(pilot.Stripes, base.Stripes);
  EXPECT_EQ(pilot.ArmAttachment, base.ArmAttachment);
  EXPECT_EQ(pilot.HangPoint, base.HangPoint);
}

TEST_F(FlatViews, AFigureIsScaledAboutItsAxisBeforeItIsShifted) {
  const Hang2D::AirframeSideViewPointsType airframe = Hang2D::CalculteAirframeSideView({10, -5}, 0.0, 2.0);
  EXPECT_EQ(airframe[2], (PointType{260 - 146 * 2 + 10, 165 + 1 * 2 - 5}));  // the nose
}

TEST_F(FlatViews, TheWeightShiftSwingsThePilotWholeAboutTheHangPoint) {
  const Hang2D::PilotSideViewPointsType still = Hang2D::CalculatePilotSideView({0, 0}, 0.0, 0.0, 1.0);
  const Hang2D::PilotSideViewPointsType swung = Hang2D::CalculatePilotSideView({0, 0}, 0.0, 0.1, 1.0);
  EXPECT_EQ(swung.Harness[3], (PointType{263, 231}));
  EXPECT_EQ(swung.HangPoint, (PointType{257, 185}));
  const auto expectMovedAft = [](const auto& from, const auto& to) {
    for (std::size_t i = 0; i < from.Items.size(); ++i) {
      EXPECT_EQ(to.Items[i].X, from.Items[i].X + 6);
      EXPECT_EQ(to.Items[i].Y, from.Items[i].Y);
    }
  };
  expectMovedAft(still.Helmet, swung.Helmet);
  expectMovedAft(still.Face, swung.Face);
  expectMovedAft(still.Harness, swung.Harness);
  expectMovedAft(still.Stripes, swung.Stripes);
  expectMovedAft(still.ArmAttachment, swung.ArmAttachment);
}

TEST_F(FlatViews, TheAirframeShowsItsWiresOnlyWhenLargeEnough) {
  ClearPage();
  Hang2D::AirframeSideView({0, 0}, 0.0, 1.0);
  for (const PointType p :
       {PointType{114, 166}, PointType{262, 106}, PointType{367, 200}, PointType{200, 273}}) {
    EXPECT_EQ(PixelAt(p.X, p.Y), 15) << p.X << "," << p.Y;  // wires over the tubes' ends
  }
  EXPECT_EQ(PixelAt(435, 209), 7);                   // keel end
  EXPECT_EQ(PixelAt(241, 183), 7);                   // hang point
  EXPECT_GE(RunOfPixelsInRow(145, 240, 265, 7), 3);  // the thick king post

  ClearPage();
  Hang2D::AirframeSideView({0, 0}, 0.0, 0.7);
  EXPECT_EQ(CountPixels(15), 0);
  EXPECT_EQ(PixelAt(335, 190), 7);  // the rear wire point, wires in the tube colour

  ClearPage();
  Hang2D::AirframeSideView({0, 0}, 0.0, 0.6);
  EXPECT_EQ(CountPixels(15), 0);
  EXPECT_EQ(RunOfPixelsInRow(150, 240, 270, 7), 1);  // a thin king post
  EXPECT_EQ(PixelAt(198, 198), 0);                   // where the front wire would run
}

TEST_F(FlatViews, TheSideViewDrawsTheWingOverThePilot) {
  ClearPage();
  Hang2D::HangGliderSideView({0, 0}, 0.0, 0.0, 1.0);
  EXPECT_EQ(PixelAt(300, 160), 15);  // sail
  EXPECT_EQ(PixelAt(120, 165), 12);  // leading-edge pocket
  EXPECT_EQ(PixelAt(415, 177), 14);  // tip
  EXPECT_EQ(PixelAt(300, 255), 8);   // harness
  EXPECT_EQ(PixelAt(190, 245), 4);   // face
  EXPECT_EQ(PixelAt(185, 242), 0);   // eye
  EXPECT_EQ(PixelAt(195, 233), 14);  // helmet
}

TEST_F(FlatViews, TheTopViewSailIsAssembledFromThePocketAndTheBattens) {
  const std::vector<PointType> sail = {{320, 85},  {599, 183}, {599, 202}, {577, 213}, {540, 213},
                                       {369, 193}, {324, 191}, {315, 191}, {270, 193}, {99, 213},
                                       {62, 213},  {40, 202},  {40, 183}};
  EXPECT_EQ(Points(Hang2D::TopViewMainSailBasePoints), sail);

  ClearPage();
  Hang2D::HangGliderTopView({0, 0}, 0.0, 1.0);
  EXPECT_EQ(PixelAt(320, 150), 7);   // king post
  EXPECT_EQ(PixelAt(400, 170), 15);  // sail
  EXPECT_EQ(PixelAt(320, 95), 12);   // leading-edge pocket
  EXPECT_EQ(PixelAt(180, 180), 7);   // a batten
}

}  // namespace
