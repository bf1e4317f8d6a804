// The shared scenes: the drag chart's values and where its curves fall, and the treescape's colours
// against the palette the pictures are painted for.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "lessons/shared_demonstrations.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "platform/vga_color.h"
#include "present/strip.h"
#include "present/title_strap.h"

namespace {

using namespace SharedDemonstrations;
using enum AirspeedsType;

TEST(DragValues, AreTheChartsPoundsAtTheFourAirspeeds) {
  const DragValuesType drags = DragValues();
  struct Row {
    AirspeedsType Speed;
    double Total, Profile, Induced;
  };
  for (const Row& row : {Row{Fifteen, 32.86, 7.19, 25.67}, Row{Twenty, 25.56, 12.78, 12.78},
                         Row{TwentyFive, 28.75, 19.97, 8.78}, Row{Thirty, 35.38, 28.75, 6.63}}) {
    EXPECT_NEAR(drags.Total[row.Speed], row.Total, 0.005);
    EXPECT_NEAR(drags.Profile[row.Speed], row.Profile, 0.005);
    EXPECT_NEAR(drags.Induced[row.Speed], row.Induced, 0.005);
  }
  // At the best glide the two drags are equal and the total is least.
  EXPECT_DOUBLE_EQ(drags.Profile[Twenty], drags.Induced[Twenty]);
  for (AirspeedsType speed : {Fifteen, TwentyFive, Thirty})
    EXPECT_LT(drags.Total[Twenty], drags.Total[speed]);
}

class DragChartTest : public testing::Test {
 protected:
  void SetUp() override {
    Machine::PowerOn();
    InitGraf::StartModule();
    User::StartModule();
    TitleStrap::StartModule();
    Strip::StartModule();
    InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
    GrWindow::InitializeViewportInfo(Viewport);
    Strip::StripInfo.CommonInfo.TopY = 333;  // as every strip of the working mode leaves it
  }
  void TearDown() override { Machine::PowerOn(); }

  std::uint8_t Chart(CurveType curve) {
    std::uint8_t visualPage = 0;
    DragChart(Viewport, "Drag", TintType::GrayTint, curve, visualPage);
    return visualPage;
  }

  static std::uint8_t Pixel(std::uint8_t page, int x, int y) {
    return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
  }

  GrWindow::ViewportDetailsType Viewport;
};

constexpr std::uint8_t Red = 4, LightRed = 12;  // the pixel values of colours 4 and 60

// The graph area is (42, 65)-(597, 299): the total drag at 30 mph lies on its top edge, and the
// profile and induced curves cross at 20 mph (x 227).
TEST_F(DragChartTest, CurvesRunThroughTheirPoints) {
  const std::uint8_t page = Chart(CurveType::AllDrags);
  EXPECT_EQ(page, 1) << "drawn on the hidden page, then shown";
  EXPECT_EQ(Graph::GetActivePage(), page) << "drawing goes on on the page shown";
  EXPECT_EQ(Pixel(page, 597, 65), Red);
  EXPECT_EQ(Pixel(page, 227, 214), LightRed) << "induced drawn over profile where they cross";
  EXPECT_EQ(Pixel(page, 42, 129), LightRed) << "induced drag at 15 mph";
  EXPECT_EQ(Pixel(page, 412, 167), Red) << "profile drag at 25 mph";
}

TEST_F(DragChartTest, WithoutCurvesOnlyTheAxesStandInTheGraphArea) {
  const std::uint8_t page = Chart(CurveType::NoCurves);
  for (int y = 65; y <= 299; ++y) {
    for (int x = 43; x <= 597; ++x) {
      const std::uint8_t pixel = Pixel(page, x, y);
      ASSERT_TRUE(pixel != Red && pixel != LightRed) << "a curve's colour at (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(Pixel(page, 300, 299), 2) << "the speed axis in the title colour";
  EXPECT_EQ(Pixel(page, 42, 200), 4) << "the force axis in colour 20, which draws pixel value 4";
}

TEST_F(DragChartTest, EachCurveAlone) {
  struct Row {
    CurveType Curve;
    bool Total, Profile, Induced;
  };
  for (const Row& row :
       {Row{CurveType::TotalDrag, true, false, false}, Row{CurveType::ProfileDrag, false, true, false},
        Row{CurveType::InducedDrag, false, false, true},
        Row{CurveType::ProfileAndInducedDrags, false, true, true}}) {
    const std::uint8_t page = Chart(row.Curve);
    EXPECT_EQ(Pixel(page, 597, 65) == Red, row.Total) << static_cast<int>(row.Curve);
    EXPECT_EQ(Pixel(page, 412, 167) == Red, row.Profile) << static_cast<int>(row.Curve);
    EXPECT_EQ(Pixel(page, 42, 129) == LightRed, row.Induced) << static_cast<int>(row.Curve);
  }
}

// The colours a profile of the picture pipeline gives each pixel value (red, green, blue 0-63).
std::array<Graph::Rgb, 16> Profile(const std::string& name) {
  std::ifstream in(std::string(RIDGELIFT_SOURCE_DIR) + "/content/pictures/profiles");
  std::array<Graph::Rgb, 16> colours{};
  std::string line;
  while (std::getline(in, line) && line != "profile " + name) {
  }
  for (int row = 0; row < 4 && std::getline(in, line); ++row) {
    std::istringstream entries(line);
    for (int column = 0; column < 4; ++column) {
      std::string value;
      int red = 0, green = 0, blue = 0;
      entries >> value >> red >> green >> blue;
      colours[static_cast<std::size_t>(std::stoi(value))] = {
          static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
    }
  }
  return colours;
}

// The opening's pictures are painted for these colours.
TEST(HijackColorsForTreescape, GivesTheColoursTheTreescapeIsPaintedFor) {
  Machine::PowerOn();
  InitGraf::StartModule();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  VgaColor::RestoreVgaColors();  // the standard colours, which the profiles start from
  HijackColorsForTreescape();
  const std::array<Graph::Rgb, 16> expected = Profile("treescape");
  const Graph::ScreenView screen = Graph::VisibleScreen();
  for (std::size_t pixel = 0; pixel < expected.size(); ++pixel) {
    EXPECT_EQ(screen.Colours[pixel], expected[pixel]) << "pixel value " << pixel;
  }
  Machine::PowerOn();
}

}  // namespace
