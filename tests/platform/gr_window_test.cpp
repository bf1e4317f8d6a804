/*
 * Checks the layout of the simulator's screen areas, the viewing angle values, page flipping and
 * clipping to an area. Most tests start a graphics mode first, because sizes and the number of
 * pages depend on it: the default mode has 350 rows and two pages, the High mode 480 rows and one
 * page. Page tests then compare the drawing page, the visible page and the cursor's page.
 */
#include "platform/gr_window.h"

#include "machine/mouse_driver.h"
#include "platform_fixture.h"

namespace {

using namespace GrWindow;

class GrWindowTest : public PlatformTest {};

TEST_F(GrWindowTest, TheSimulatorAreasTileTheWorkingScreen) {
  StartGraphics();
  struct Case {
    SimulatorViewportIndex Area;
    PointType TopLeft, BottomRight;
    // Wide and Deep are differences between the corners, not pixel counts: columns 2 to 129 give
    // 127.
    std::uint16_t Wide, Deep, Border;
  };
  const Case cases[] = {
      {TopBarViewport, {0, 0}, {639, 10}, 639, 10, 13},
      {BottomBarViewport, {0, 339}, {639, 349}, 639, 10, 3},
      {AsiViewport, {2, 11}, {129, 173}, 127, 162, 0},
      {VarioViewport, {2, 174}, {129, 338}, 127, 164, 0},
      {GliderViewport, {131, 0}, {639, 338}, 508, 338, 12},
      {PilotEyeViewport, {0, 0}, {639, 339}, 639, 339, 12},
  };
  SimulatorViewportsType areas{};
  InitViewports(areas);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Area));
    const ViewportDetailsType& area = areas[c.Area];
    EXPECT_EQ(area.TopLeft, c.TopLeft);
    EXPECT_EQ(area.BottomRight, c.BottomRight);
    EXPECT_EQ(area.PixelsWide, c.Wide);
    EXPECT_EQ(area.PixelsDeep, c.Deep);
    // Halves are whole numbers rounded down, so 127 gives 63.
    EXPECT_EQ(area.HalfPixelsWide, c.Wide / 2);
    EXPECT_EQ(area.HalfPixelsDeep, c.Deep / 2);
    EXPECT_EQ(area.BorderColor, c.Border);
    EXPECT_DOUBLE_EQ(area.XScale, c.Wide / 25.0);
  }
  // This area's own depth sets the scale: 339 / 17.5 = 19.371.
  EXPECT_NEAR(areas[PilotEyeViewport].YScale, 19.371, 0.001);
  EXPECT_NEAR(areas[PilotEyeViewport].XScale, 25.56, 0.001);
  // Here the depth follows from the width in the screen's proportions, not from the area: 508 *
  // 349 / 639 = 277 in whole numbers, though the area is 338 deep. For the next one, 127 gives 69.
  EXPECT_DOUBLE_EQ(areas[GliderViewport].YScale, 277 / 17.5);
  EXPECT_DOUBLE_EQ(areas[AsiViewport].YScale, (127 * 349 / 639) / 17.5);
}

TEST_F(GrWindowTest, TheViewAngleValues) {
  // The angle is 60 degrees in radians, and the next value is half of it.
  EXPECT_NEAR(ViewAngle(), 1.0472, 0.0001);
  EXPECT_NEAR(HalfViewAngle(), 0.5236, 0.0001);
  // The diagonal of 25 by 17.5: the square root of 625 + 306.25. Divided by the view angle it
  // gives the 29.14 below.
  EXPECT_NEAR(ScreenDiagonalDistance(), 30.5164, 0.0001);
  EXPECT_NEAR(ViewInchesPerRadian(), 29.14, 0.01);
}

TEST_F(GrWindowTest, TheFullScreenRecordKeepsItsScales) {
  StartGraphics(InitGraf::BgiModeType::High);
  ViewportDetailsType viewport;
  // Set before the call, because the call has to fill in sizes and corners while leaving these
  // three fields alone.
  viewport.XScale = 3.5;
  viewport.YScale = 2.5;
  viewport.BorderColor = 12;
  InitializeViewportInfo(viewport);
  EXPECT_EQ(viewport.PixelsWide, 639);
  EXPECT_EQ(viewport.PixelsDeep, 479);
  EXPECT_EQ(viewport.HalfPixelsWide, 319);
  EXPECT_EQ(viewport.HalfPixelsDeep, 239);
  EXPECT_EQ(viewport.TopLeft, (PointType{0, 0}));
  EXPECT_EQ(viewport.BottomRight, (PointType{639, 479}));
  EXPECT_EQ(viewport.XScale, 3.5);
  EXPECT_EQ(viewport.YScale, 2.5);
  EXPECT_EQ(viewport.BorderColor, 12);
}

TEST_F(GrWindowTest, TwoPagesFlipTogetherWithTheCursor) {
  StartGraphics();
  std::uint8_t visualPage = 0;
  EXPECT_EQ(ReverseOfPage(0), 1);
  EXPECT_EQ(ReverseOfPage(1), 0);
  // Drawing goes to the hidden page while page 0 is still showing.
  RedirectOutputToPage(ReverseOfPage(visualPage));
  EXPECT_EQ(Graph::GetActivePage(), 1);
  // The argument is updated in place, so the caller's variable follows the flip, and the cursor
  // moves to the page now visible.
  ChangeVisualPage(visualPage);
  EXPECT_EQ(visualPage, 1);
  EXPECT_EQ(Graph::GetVisualPage(), 1);
  EXPECT_EQ(MouseDriver::Cursor().Page, 1);
  ChangeVisualPage(visualPage);
  EXPECT_EQ(visualPage, 0);
  EXPECT_EQ(Graph::GetVisualPage(), 0);
  EXPECT_EQ(MouseDriver::Cursor().Page, 0);
}

TEST_F(GrWindowTest, OnePageModeLeavesEverythingOnPageZero) {
  StartGraphics(InitGraf::BgiModeType::High);
  std::uint8_t visualPage = 0;
  EXPECT_EQ(ReverseOfPage(0), 0);
  // With a single page, a request for page 1 must still draw on page 0.
  RedirectOutputToPage(1);
  EXPECT_EQ(Graph::GetActivePage(), 0);
  ChangeVisualPage(visualPage);
  EXPECT_EQ(visualPage, 0);
  EXPECT_EQ(Graph::GetVisualPage(), 0);
  EXPECT_EQ(MouseDriver::Cursor().Page, 0);
}

TEST_F(GrWindowTest, ASimulatorViewportClipsAndOffsetsDrawing) {
  StartGraphics();
  SimulatorViewportsType areas{};
  InitViewports(areas);
  SetSimulatorViewport(areas[AsiViewport]);
  Graph::PutPixel(0, 0, 15);
  // Without clipping this would land at screen column 2 + 200 = 202, which is checked below.
  Graph::PutPixel(200, 0, 15);  // beyond the area's right edge
  // The full-screen viewport is set again before reading back, since the checks count from the
  // screen's corner.
  Graph::SetViewPort(0, 0, 639, 349, true);
  EXPECT_EQ(Pixel(2, 11), 15);
  EXPECT_EQ(Pixel(202, 11), 0);
}

}  // namespace
