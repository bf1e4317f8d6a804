// Lines of the graphics library: clipping, styles, thickness, XOR and the shapes made of lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

using LineTest = GraphTest;

struct Segment {
  std::int16_t X1, Y1, X2, Y2;
};

// Lines of every octant and both directions, ends on the screen.
const std::vector<Segment> OnScreenLines{{5, 5, 600, 340},    {600, 340, 5, 5},   {5, 340, 630, 12},
                                         {630, 12, 5, 340},   {320, 2, 330, 347}, {330, 347, 320, 2},
                                         {10, 100, 630, 101}, {400, 10, 20, 300}, {100, 20, 103, 330},
                                         {3, 175, 636, 175},  {250, 5, 250, 344}, {17, 333, 618, 24}};

TEST_F(LineTest, AClippedLineHasExactlyTheWholeLinesPixelsInsideTheViewPort) {
  for (const Segment& line : OnScreenLines) {
    // Opening the mode clears the page and removes the view port of the previous round.
    Open(Graph::VGAMed);
    Graph::Line(line.X1, line.Y1, line.X2, line.Y2);
    const std::vector<std::uint8_t> whole = Page();

    Open(Graph::VGAMed);
    Graph::SetViewPort(150, 90, 410, 250, true);
    // Moving both ends by the view port's origin keeps the line at the same place on the screen.
    Graph::Line(static_cast<std::int16_t>(line.X1 - 150), static_cast<std::int16_t>(line.Y1 - 90),
                static_cast<std::int16_t>(line.X2 - 150), static_cast<std::int16_t>(line.Y2 - 90));
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= 150 && x <= 410 && y >= 90 && y <= 250;
        // The clipped line must step through the same pixels as the whole one. Starting afresh
        // from the point where it enters the view port would round differently and fail here.
        const std::uint8_t expected = inside ? whole[static_cast<std::size_t>(y * 640 + x)] : 0;
        ASSERT_EQ(At(x, y), expected) << "line " << line.X1 << "," << line.Y1 << " " << line.X2 << ","
                                      << line.Y2 << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(LineTest, FarEndsClipWithoutWrapping) {
  // The ends differ by 65535 in each direction, more than a signed 16-bit number holds. Only the
  // 350 diagonal pixels on the screen may light.
  Graph::Line(-32768, -32768, 32767, 32767);
  for (int x = 0; x < 350; ++x)
    EXPECT_EQ(At(x, x), 15) << x;
  EXPECT_EQ(Lit(), 350);

  Open(Graph::VGAMed);
  Graph::Line(-32768, 100, 32767, 100);
  Graph::Line(200, 32767, 200, -32768);
  // The pixel where the two lines cross is counted once.
  EXPECT_EQ(Lit(), 640 + 350 - 1);

  // A shallow line from far off the left: each visible column holds the pixel nearest the true line.
  Open(Graph::VGAMed);
  Graph::Line(-30000, 0, 30000, 300);
  for (int x = 0; x < 640; ++x) {
    const long long step = x + 30000;
    // The height is step x 300 / 60000, rounded to the nearest row with halves going down the
    // screen. At column 100 the step is 30100, which gives 150.5 and so row 151.
    const long long y = (2 * step * 300 + 60000) / 120000;
    ASSERT_EQ(At(x, static_cast<int>(y)), 15) << x;
  }
  EXPECT_EQ(Lit(), 640);
}

TEST_F(LineTest, WithClippingOffLinesLeaveTheViewPortButNotTheScreen) {
  Graph::SetViewPort(600, 300, 639, 349, false);
  // The line runs from column 590 to 700 on the screen and is cut at 639, which leaves 50 pixels.
  Graph::Line(-10, 0, 100, 0);
  EXPECT_EQ(At(590, 300), 15);
  EXPECT_EQ(At(639, 300), 15);
  EXPECT_EQ(Lit(), 50);
}

TEST_F(LineTest, StylesRepeatTheirSixteenBitPatternFromTheStart) {
  struct Style {
    std::uint16_t Style, Pattern, Expected;
  };
  for (const Style style : {Style{Graph::DottedLn, 0, 0xCCCC}, Style{Graph::CenterLn, 0, 0xFC78},
                            Style{Graph::DashedLn, 0, 0xF8F8}, Style{Graph::UserBitLn, 0x8001, 0x8001}}) {
    Open(Graph::VGAMed);
    Graph::SetLineStyle(style.Style, style.Pattern, Graph::NormWidth);
    // Columns 100 to 147 are 48 pixels, three full repeats of the pattern.
    Graph::Line(100, 10, 147, 10);
    Graph::Line(50, 300, 50, 253);  // upwards: the pattern runs from the first end
    for (int i = 0; i < 48; ++i) {
      // The highest bit belongs to the first step, so 0x8001 lights steps 0, 15, 16, 31 and so on.
      const bool on = ((style.Expected >> (15 - i % 16)) & 1) != 0;
      EXPECT_EQ(At(100 + i, 10) != 0, on) << style.Style << " step " << i;
      EXPECT_EQ(At(50, 300 - i) != 0, on) << style.Style << " step " << i;
    }
  }
}

TEST_F(LineTest, ThickLinesAreThreeLinesAcrossTheLongerAxis) {
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  Graph::Line(100, 100, 200, 150);  // mostly across: rows above and below
  Graph::Line(400, 100, 420, 200);  // mostly down: columns left and right
  for (const int y : {99, 100, 101})
    EXPECT_EQ(At(100, y), 15);
  for (const int y : {149, 150, 151})
    EXPECT_EQ(At(200, y), 15);
  // Thickness is added only across the line, so nothing appears beyond its ends.
  EXPECT_EQ(At(99, 100), 0);
  for (const int x : {399, 400, 401})
    EXPECT_EQ(At(x, 100), 15);
  EXPECT_EQ(At(400, 99), 0);
  // Each line has 101 steps along its longer axis, with three pixels at each step.
  EXPECT_EQ(Lit(), 3 * 101 + 3 * 101);

  // A point-sized thick line is a short upright bar.
  Open(Graph::VGAMed);
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  // With no longer axis, a point is treated as a line across and grows by one row above and below.
  Graph::Line(50, 50, 50, 50);
  EXPECT_EQ(Lit(), 3);
  // The sum reaches 30 only when both pixels hold 15.
  EXPECT_EQ(At(50, 49) + At(50, 51), 30);
}

TEST_F(LineTest, XorLinesToggleEachPixelOnceSoASecondPassRestores) {
  Scatter();
  const std::vector<std::uint8_t> before = Page();
  Graph::SetWriteMode(Graph::XORPut);
  Graph::SetColor(56);
  for (const std::uint16_t thickness : {Graph::NormWidth, Graph::ThickWidth}) {
    Graph::SetLineStyle(Graph::SolidLn, 0, thickness);
    for (const Segment& line : OnScreenLines) {
      Graph::Line(line.X1, line.Y1, line.X2, line.Y2);
      const std::vector<std::uint8_t> once = Page();
      int changed = 0;
      for (std::size_t i = 0; i < once.size(); ++i) {
        if (once[i] != before[i]) {
          ++changed;
          // Colour 56 keeps its low four bits, 8, so a changed pixel differs in exactly that bit.
          EXPECT_EQ(once[i], before[i] ^ 8);
        }
      }
      // The longer axis sets the number of steps. These lines stay at least two pixels from the
      // screen's edges, so a thick one loses nothing to clipping and the count is exact.
      const int steps = std::max(std::abs(line.X2 - line.X1), std::abs(line.Y2 - line.Y1)) + 1;
      EXPECT_EQ(changed, steps * thickness);
      Graph::Line(line.X1, line.Y1, line.X2, line.Y2);
      // Restoring the page also lets the next line start from the same pattern, which is why a
      // mismatch stops the test.
      ASSERT_EQ(Page(), before);
    }
  }
}

TEST_F(LineTest, TheMenuHighlightIsItsOwnUndo) {
  Scatter();
  const std::vector<std::uint8_t> before = Page();
  Graph::SetWriteMode(Graph::XORPut);
  Graph::SetColor(56);
  const auto highlight = [] {
    for (std::int16_t y = 155; y <= 171; ++y)
      Graph::Line(71, y, 247, y);
  };
  highlight();
  EXPECT_EQ(At(71, 155), before[155 * 640 + 71] ^ 8);
  EXPECT_EQ(At(247, 171), before[171 * 640 + 247] ^ 8);
  // The pixel just right of the last column must stay as it was.
  EXPECT_EQ(At(248, 171), before[171 * 640 + 248]);
  highlight();
  EXPECT_EQ(Page(), before);
}

TEST_F(LineTest, RectanglesOutlineTheirCornersInAnyOrder) {
  Graph::Rectangle(200, 80, 100, 50);
  for (int x = 100; x <= 200; ++x)
    EXPECT_EQ(At(x, 50) + At(x, 80), 30);
  for (int y = 50; y <= 80; ++y)
    EXPECT_EQ(At(100, y) + At(200, y), 30);
  // The two rows take 101 pixels each with the corners; the columns add only rows 51 to 79, which
  // are 29.
  EXPECT_EQ(Lit(), 2 * 101 + 2 * 29);

  // An XOR frame toggles every pixel once, a thick one too, with square corners.
  for (const std::uint16_t thickness : {Graph::NormWidth, Graph::ThickWidth}) {
    Open(Graph::VGAMed);
    Graph::SetWriteMode(Graph::XORPut);
    Graph::SetLineStyle(Graph::SolidLn, 0, thickness);
    Graph::Rectangle(100, 50, 200, 80);
    // A thick edge reaches one pixel to either side, so the left one covers columns 99 to 101.
    const int reach = thickness == Graph::ThickWidth ? 1 : 0;
    for (int y = 50 - reach; y <= 80 + reach; ++y) {
      for (int x = 100 - reach; x <= 200 + reach; ++x) {
        // The test includes the corner blocks. Under XOR, a corner drawn by both of its edges
        // would go back to 0 and fail.
        const bool frame = x <= 100 + reach || x >= 200 - reach || y <= 50 + reach || y >= 80 - reach;
        ASSERT_EQ(At(x, y), frame ? 15 : 0) << thickness << " at " << x << "," << y;
      }
    }
    EXPECT_TRUE(DarkOutside(100 - reach, 50 - reach, 200 + reach, 80 + reach));
  }
}

TEST_F(LineTest, LineToDrawsFromAndMovesTheCurrentPoint) {
  Graph::SetViewPort(10, 20, 300, 300, true);
  Graph::MoveTo(0, 0);
  Graph::LineTo(5, 0);
  Graph::LineTo(5, 5);
  EXPECT_EQ(At(10, 20), 15);
  EXPECT_EQ(At(15, 20), 15);
  EXPECT_EQ(At(15, 25), 15);
  // Each stroke covers 6 pixels and they share the corner, so 11 are lit. The second stroke begins
  // where the first one ended.
  EXPECT_EQ(Lit(), 11);
}

TEST_F(LineTest, DrawPolyIsOpen) {
  const std::vector<Graph::PointType> points{{10, 10}, {50, 10}, {50, 40}};
  Graph::DrawPoly(points);
  // The first edge has 41 pixels, and the second adds 30 because its first pixel is already lit.
  EXPECT_EQ(Lit(), 41 + 30);
  // This is the middle of the line that would close the shape from 50, 40 back to 10, 10.
  EXPECT_EQ(At(30, 25), 0);
}

}  // namespace
