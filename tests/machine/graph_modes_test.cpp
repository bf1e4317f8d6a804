// Modes, results, pages and the display generation of the graphics library.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

// Pages is a count, so it is also the first page number that does not exist. XAspect is measured
// against a vertical value of 10000.
struct ModeCase {
  std::int16_t Mode;
  int MaxX, MaxY, Pages;
  std::uint16_t XAspect;
};

// This fixture opens no mode itself, because each test starts the graphics in the mode it is
// given.
class GraphModes : public ::testing::TestWithParam<ModeCase> {
 protected:
  void TearDown() override { Graph::CloseGraph(); }
};

TEST_P(GraphModes, StartsWithTheModesMetricsAndClearPages) {
  const ModeCase mode = GetParam();
  std::int16_t driver = Graph::VGA;
  // InitGraph takes both numbers by reference and can change them, so it gets a copy and the
  // expected mode stays intact.
  std::int16_t requested = mode.Mode;
  Graph::InitGraph(driver, requested, "");
  ASSERT_EQ(Graph::GraphResult(), Graph::grOk);
  EXPECT_TRUE(Graph::GraphicsActive());
  EXPECT_EQ(Graph::GetMaxX(), mode.MaxX);
  EXPECT_EQ(Graph::GetMaxY(), mode.MaxY);
  EXPECT_EQ(Graph::GetMaxColor(), 15);
  EXPECT_EQ(Graph::GetGraphMode(), mode.Mode);
  std::uint16_t xAsp = 0, yAsp = 0;
  Graph::GetAspectRatio(xAsp, yAsp);
  EXPECT_EQ(xAsp, mode.XAspect);
  EXPECT_EQ(yAsp, 10000);
  for (int page = 0; page < mode.Pages; ++page) {
    const auto pixels = Graph::PagePixels(static_cast<std::uint16_t>(page));
    // A page holds one byte for each pixel, without padding between rows.
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>((mode.MaxX + 1) * (mode.MaxY + 1)));
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 0; }));
  }
  // Page numbers start at 0, so the count itself is out of range. Reading that page gives an empty
  // view, and making it active is an error.
  EXPECT_TRUE(Graph::PagePixels(static_cast<std::uint16_t>(mode.Pages)).empty());
  Graph::SetActivePage(static_cast<std::uint16_t>(mode.Pages));
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
}

INSTANTIATE_TEST_SUITE_P(Vga, GraphModes,
                         ::testing::Values(ModeCase{Graph::VGALo, 639, 199, 4, 4500},
                                           ModeCase{Graph::VGAMed, 639, 349, 2, 7750},
                                           ModeCase{Graph::VGAHi, 639, 479, 1, 10000}));

TEST(GraphStart, DetectPicksTheVgaDriverInItsHighMode) {
  std::int16_t driver = Graph::Detect;
  // With Detect the mode passed in does not matter: it is replaced by the high one.
  std::int16_t mode = Graph::VGAMed;
  Graph::InitGraph(driver, mode, "");
  EXPECT_EQ(Graph::GraphResult(), Graph::grOk);
  EXPECT_EQ(driver, Graph::VGA);
  EXPECT_EQ(mode, Graph::VGAHi);
  EXPECT_EQ(Graph::GetMaxY(), 479);
  Graph::CloseGraph();
}

TEST(GraphStart, RefusesOtherDriversAndModesWithTheBgiResults) {
  struct Case {
    std::int16_t Driver, Mode, Result;
  };
  // Driver 3 is a known number whose hardware is not present, while 42 and -7 are no drivers at
  // all. A wrong mode is reported only with a driver that is accepted, as in the last two cases.
  for (const Case c : {Case{3, 1, Graph::grNotDetected}, Case{42, 1, Graph::grInvalidDriver},
                       Case{-7, 0, Graph::grInvalidDriver}, Case{Graph::VGA, 3, Graph::grInvalidMode},
                       Case{Graph::VGA, -1, Graph::grInvalidMode}}) {
    std::int16_t driver = c.Driver;
    std::int16_t mode = c.Mode;
    Graph::InitGraph(driver, mode, "");
    EXPECT_EQ(Graph::GraphResult(), c.Result) << c.Driver << "/" << c.Mode;
    // A failed start also writes the error over the caller's driver number, so that variable must
    // be set again before another attempt.
    EXPECT_EQ(driver, c.Result);
    EXPECT_FALSE(Graph::GraphicsActive());
  }
}

TEST(GraphStart, GraphResultIsClearedByReading) {
  std::int16_t driver = Graph::VGA;
  std::int16_t mode = 7;
  Graph::InitGraph(driver, mode, "");
  EXPECT_EQ(Graph::GraphResult(), Graph::grInvalidMode);
  // The first read took the error away, so code that needs the result twice has to keep it.
  EXPECT_EQ(Graph::GraphResult(), Graph::grOk);
}

TEST(GraphStart, RegistersOnlyTheBuiltInDriver) {
  EXPECT_EQ(Graph::RegisterBGIdriver(Graph::VgaDriverToken()), Graph::VGA);
  // Any address other than the built-in token will do here; the object only supplies one.
  static const int other = 0;
  EXPECT_LT(Graph::RegisterBGIdriver(&other), 0);
  // A refusal shows both in the return value and in GraphResult.
  EXPECT_LT(Graph::GraphResult(), 0);
  EXPECT_LT(Graph::RegisterBGIdriver(nullptr), 0);
}

TEST(GraphStart, ErrorTextsAreTheBgis) {
  EXPECT_EQ(Graph::GraphErrorMsg(Graph::grOk), "No error");
  EXPECT_EQ(Graph::GraphErrorMsg(Graph::grFileNotFound), "Device driver file not found");
  EXPECT_EQ(Graph::GraphErrorMsg(Graph::grInvalidMode), "Invalid graphics mode for selected driver");
  EXPECT_EQ(Graph::GraphErrorMsg(Graph::grError), "Graphics error");
  // An unlisted number still gets some text, so a caller can always print the answer.
  EXPECT_FALSE(Graph::GraphErrorMsg(-99).empty());
}

TEST(GraphStart, NothingDrawsBeforeGraphicsStartOrAfterItEnds) {
  // Closing first makes the test independent of what ran before it.
  Graph::CloseGraph();
  Graph::Bar(0, 0, 10, 10);
  // Drawing without graphics reports an error. Reading it here also clears it, so the last check
  // can show that the queries added none.
  EXPECT_EQ(Graph::GraphResult(), Graph::grNoInitGraph);
  EXPECT_FALSE(Graph::GraphicsActive());
  const Graph::ScreenView view = Graph::VisibleScreen();
  EXPECT_EQ(view.Pixels, nullptr);
  EXPECT_EQ(view.Width, 0);
  EXPECT_TRUE(Graph::PagePixels(0).empty());
  // Queries answer without leaving a result behind.
  EXPECT_EQ(Graph::GetMaxX(), 0);
  EXPECT_EQ(Graph::GetPixel(0, 0), 0);
  EXPECT_EQ(Graph::GraphResult(), Graph::grOk);
}

TEST_F(GraphTest, InitGraphPutsBackEveryDefault) {
  // Each setting is moved away from its default, and something is drawn on page 1, so that
  // whatever InitGraph leaves alone shows below.
  Graph::SetColor(4);
  Graph::SetFillStyle(Graph::EmptyFill, 2);
  Graph::SetLineStyle(Graph::DashedLn, 0, Graph::ThickWidth);
  Graph::SetWriteMode(Graph::XORPut);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 3);
  Graph::SetViewPort(10, 10, 100, 100, false);
  Graph::SetActivePage(1);
  Graph::SetVisualPage(1);
  Graph::SetPalette(3, 40);
  Graph::Bar(0, 0, 20, 20);
  Open(Graph::VGAMed);

  EXPECT_EQ(Lit(0) + Lit(1), 0);
  EXPECT_EQ(Graph::GetColor(), 15);
  EXPECT_EQ(Graph::GetActivePage(), 0);
  EXPECT_EQ(Graph::GetVisualPage(), 0);
  Graph::ViewPortType viewPort;
  Graph::GetViewSettings(viewPort);
  EXPECT_EQ(viewPort.X1, 0);
  // The view port covers the whole screen again, down to its last row.
  EXPECT_EQ(viewPort.Y2, 349);
  EXPECT_TRUE(viewPort.Clip);
  EXPECT_EQ(Graph::TextHeight("M"), 8);
  EXPECT_EQ(Graph::VisibleScreen().Colours[3], (Graph::Rgb{0, 42, 42}));
  // Solid fill in 15, solid thin lines in copy mode.
  Graph::Bar(0, 0, 0, 0);
  EXPECT_EQ(At(0, 0), 15);
  // The line is drawn twice because XOR would erase it the second time. A thick line would also
  // light row 4, checked below.
  Graph::Line(10, 5, 30, 5);
  Graph::Line(10, 5, 30, 5);
  EXPECT_EQ(At(20, 5), 15);
  EXPECT_EQ(At(20, 4), 0);
}

TEST_F(GraphTest, DrawingOnTheHiddenPageLeavesTheVisibleOneAlone) {
  Graph::SetActivePage(1);
  const std::uint64_t before = Graph::DisplayGeneration();
  Graph::Bar(0, 0, 639, 349);
  Graph::Line(0, 0, 639, 349);
  Graph::OutTextXY(10, 10, "Hidden");
  EXPECT_EQ(Graph::DisplayGeneration(), before);
  EXPECT_EQ(Lit(0), 0);
  // The bar alone fills the page, and the line and text use the same colour, so the count is every
  // pixel.
  EXPECT_EQ(Lit(1), 640 * 350);
  // The visible screen points straight at the page's own pixels, so equal addresses tell which
  // page is shown.
  EXPECT_EQ(Graph::VisibleScreen().Pixels, Graph::PagePixels(0).data());

  Graph::SetVisualPage(1);
  // Nothing new was drawn, but the screen now shows another page, and that counts as a change.
  EXPECT_GT(Graph::DisplayGeneration(), before);
  EXPECT_EQ(Graph::VisibleScreen().Pixels, Graph::PagePixels(1).data());
  EXPECT_EQ(Graph::VisibleScreen().Pixels[0], 15);
}

TEST_F(GraphTest, DisplayGenerationGrowsWithWhatTheScreenMayShow) {
  std::uint64_t last = Graph::DisplayGeneration();
  // Each call moves the remembered number forward, so it answers only for what happened since the
  // call before.
  const auto grew = [&last] {
    const std::uint64_t now = Graph::DisplayGeneration();
    const bool result = now > last;
    last = now;
    return result;
  };
  Graph::PutPixel(1, 1, 3);
  EXPECT_TRUE(grew());
  Graph::SetRGBPalette(3, 1, 2, 3);
  EXPECT_TRUE(grew());
  Graph::SetPalette(1, 9);
  EXPECT_TRUE(grew());
  Graph::SetVisualPage(1);
  EXPECT_TRUE(grew());
  Graph::SetColor(3);
  Graph::MoveTo(4, 4);
  // The colour and the current point affect later drawing and not what is on the screen, so the
  // number must stay the same.
  EXPECT_FALSE(grew());
  Open(Graph::VGAHi);
  EXPECT_TRUE(grew());
  Graph::CloseGraph();
  // Closing counts as well, since the screen no longer shows the page.
  EXPECT_TRUE(grew());
}

TEST_F(GraphTest, ViewPortsAreCheckedAndMoveTheOrigin) {
  // The right edge lies left of the left one. The next attempt reaches column 640, one past the
  // last.
  Graph::SetViewPort(100, 50, 99, 60, true);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetViewPort(0, 0, 640, 349, true);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);

  Graph::SetViewPort(100, 50, 200, 80, true);
  EXPECT_EQ(Graph::GraphResult(), Graph::grOk);
  Graph::PutPixel(0, 0, 9);
  EXPECT_EQ(At(100, 50), 9);
  // GetPixel counts from the view port's corner and At from the screen's, so 0, 0 and 100, 50 are
  // the same pixel.
  EXPECT_EQ(Graph::GetPixel(0, 0), 9);
  Graph::SetFillStyle(Graph::SolidFill, 2);
  Graph::Bar(0, 0, 639, 349);
  Graph::ClearViewPort();
  // ClearViewPort clears only the view port, so a dark page also proves that the large bar never
  // left it.
  EXPECT_EQ(Lit(), 0);
}

}  // namespace
