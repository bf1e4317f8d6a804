// Bars, filled polygons and colour numbers of the graphics library.
#include <gtest/gtest.h>

#include <vector>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

using FillTest = GraphTest;
using Graph::PointType;

TEST_F(FillTest, BarsTakeTheirCornersInAnyOrder) {
  struct Case {
    std::int16_t X1, Y1, X2, Y2;
    int Left, Top, Right, Bottom;
  };
  // The first case swaps the columns, the second swaps the rows, and the third is a bar one row
  // high.
  for (const Case c : {Case{310, 60, 308, 97, 308, 60, 310, 97}, Case{308, 60, 592, 54, 308, 54, 592, 60},
                       Case{40, 85, 305, 85, 40, 85, 305, 85}}) {
    Open(Graph::VGAMed);
    Graph::Bar(c.X1, c.Y1, c.X2, c.Y2);
    // Both corners belong to the bar: columns 308 to 310 and rows 60 to 97 make 3 x 38 = 114
    // pixels.
    EXPECT_EQ(Lit(), (c.Right - c.Left + 1) * (c.Bottom - c.Top + 1));
    EXPECT_EQ(At(c.Left, c.Top), 15);
    EXPECT_EQ(At(c.Right, c.Bottom), 15);
    EXPECT_TRUE(DarkOutside(c.Left, c.Top, c.Right, c.Bottom));
  }
}

TEST_F(FillTest, BarsClipToTheViewPortAndTheScreen) {
  Graph::SetViewPort(100, 100, 199, 149, true);
  // On the screen the bar would span columns 50 to 120. The view port keeps 100 to 120, which is
  // 21 columns, and all 50 of its rows.
  Graph::Bar(-50, -50, 20, 500);
  EXPECT_EQ(Lit(), 21 * 50);
  EXPECT_TRUE(DarkOutside(100, 100, 120, 149));

  Open(Graph::VGAMed);
  Graph::SetViewPort(600, 300, 639, 349, false);
  // With clipping off only the screen limits the bar, so it starts at 590, 290. Adding the origin
  // to 32767 passes the 16-bit range and must not wrap.
  Graph::Bar(-10, -10, 32767, 32767);
  EXPECT_EQ(Lit(), 50 * 60);
  EXPECT_TRUE(DarkOutside(590, 290, 639, 349));
}

TEST_F(FillTest, ColourNumbersDrawTheirLowFourBits) {
  struct Case {
    std::uint16_t Color;
    std::uint8_t Value;
  };
  // 56 is 111000 in binary, so its low four bits are 8. The case of 0 comes last because the
  // pixels then hold 7, and drawing in 0 has something to erase.
  for (const Case c : {Case{56, 8}, Case{20, 4}, Case{63, 15}, Case{7, 7}, Case{0, 0}}) {
    Graph::SetFillStyle(Graph::SolidFill, c.Color);
    Graph::Bar(0, 0, 0, 0);
    Graph::SetColor(c.Color);
    // A line whose ends coincide still draws its one pixel.
    Graph::Line(1, 0, 1, 0);
    Graph::PutPixel(2, 0, c.Color);
    EXPECT_EQ(At(0, 0), c.Value) << c.Color;
    EXPECT_EQ(At(1, 0), c.Value) << c.Color;
    EXPECT_EQ(At(2, 0), c.Value) << c.Color;
    EXPECT_EQ(Graph::GetColor(), c.Value);
  }
}

TEST_F(FillTest, EmptyFillIsTheBackgroundAndFillsIgnoreTheWriteMode) {
  // The area is lit first, since an empty fill on a dark page would prove nothing.
  Graph::Bar(0, 0, 99, 99);
  Graph::SetWriteMode(Graph::XORPut);
  Graph::SetFillStyle(Graph::EmptyFill, 12);
  Graph::Bar(10, 10, 19, 19);
  EXPECT_EQ(At(15, 15), 0);
  Graph::SetFillStyle(Graph::SolidFill, 12);
  // Under XOR the second bar would undo the first and leave 0.
  Graph::Bar(10, 10, 19, 19);
  Graph::Bar(10, 10, 19, 19);
  EXPECT_EQ(At(15, 15), 12);
  Graph::SetFillStyle(5, 12);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
}

TEST_F(FillTest, PolygonsFillInsideAndOutlineInTheDrawingColour) {
  const std::vector<PointType> square{{100, 100}, {200, 100}, {200, 150}, {100, 150}};
  Graph::SetColor(8);
  Graph::SetFillStyle(Graph::SolidFill, 7);
  Graph::FillPoly(square);  // closed without repeating the first point
  // Pixel values stop at 15, so the product is 64 only when both sides hold the outline's 8.
  for (int x = 100; x <= 200; ++x)
    EXPECT_EQ(At(x, 100) * At(x, 150), 64) << x;
  for (int y = 100; y <= 150; ++y)
    EXPECT_EQ(At(100, y) * At(200, y), 64) << y;
  for (int y = 101; y < 150; ++y) {
    for (int x = 101; x < 200; ++x)
      ASSERT_EQ(At(x, y), 7) << x << "," << y;
  }
  EXPECT_TRUE(DarkOutside(100, 100, 200, 150));
}

// A zero-length arrow's head is such a polygon.
TEST_F(FillTest, APolygonOnOneRowHasOnlyItsOutline) {
  // All three corners share row 120, so there is no inside and the fill colour 9 must not appear.
  const std::vector<PointType> flat{{300, 120}, {340, 120}, {320, 120}};
  Graph::SetColor(8);
  Graph::SetFillStyle(Graph::SolidFill, 9);
  Graph::FillPoly(flat);
  EXPECT_EQ(At(320, 120), 8);
  EXPECT_TRUE(DarkOutside(300, 120, 340, 120));
}

TEST_F(FillTest, ConcaveAndCrossedPolygonsFollowTheEvenOddRule) {
  // A U: the notch between its arms stays empty.
  const std::vector<PointType> u{{100, 100}, {130, 100}, {130, 170}, {170, 170},
                                 {170, 100}, {200, 100}, {200, 200}, {100, 200}};
  Graph::SetColor(1);
  Graph::SetFillStyle(Graph::SolidFill, 1);
  Graph::FillPoly(u);
  // On row 120 the edges stand at columns 100, 130, 170 and 200. Column 150 has two of them to its
  // left, an even number, so it is outside; column 185 has three and is inside. Row 169 is the
  // last one above the base.
  EXPECT_EQ(At(150, 120), 0);
  EXPECT_EQ(At(150, 169), 0);
  EXPECT_EQ(At(115, 120), 1);
  EXPECT_EQ(At(185, 120), 1);
  EXPECT_EQ(At(150, 185), 1);

  // A five-pointed star drawn in one stroke: its points are filled, its centre is not.
  Open(Graph::VGAMed);
  // On row 170 the strokes cross near columns 278, 284, 356 and 362. The centre at 320 has two
  // crossings to its left, so it stays empty although the outline goes round it twice.
  const std::vector<PointType> star{{320, 50}, {380, 250}, {220, 125}, {420, 125}, {260, 250}};
  Graph::SetColor(1);
  Graph::SetFillStyle(Graph::SolidFill, 1);
  Graph::FillPoly(star);
  EXPECT_EQ(At(320, 170), 0);
  EXPECT_EQ(At(320, 80), 1);
  EXPECT_EQ(At(250, 130), 1);
  EXPECT_EQ(At(390, 130), 1);
}

TEST_F(FillTest, PolygonsFarOffTheScreenFillExactlyItsVisiblePart) {
  // The long edge runs through the screen along x + y = 639.
  const std::vector<PointType> triangle{{-1000, -1000}, {1639, -1000}, {-1000, 1639}};
  Graph::SetFillStyle(Graph::SolidFill, 2);
  Graph::SetColor(2);
  Graph::FillPoly(triangle);
  // Pixels on the long edge itself count as filled, because the outline uses the same colour as
  // the inside.
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(At(x, y), x + y <= 639 ? 2 : 0) << x << "," << y;
  }

  // Corners at the ends of the 16-bit range must not wrap into the screen.
  Open(Graph::VGAMed);
  // This band ends at row -32000, far above the screen, so any lit pixel would come from a
  // coordinate that wrapped.
  const std::vector<PointType> sliver{{-32768, -32768}, {32767, -32768}, {32767, -32000}, {-32768, -32000}};
  Graph::FillPoly(sliver);
  EXPECT_EQ(Lit(), 0);
  const std::vector<PointType> everything{{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}};
  Graph::FillPoly(everything);
  EXPECT_EQ(Lit(), 640 * 350);
}

TEST_F(FillTest, AClippedPolygonMatchesTheWholeOneInsideTheViewPort) {
  const std::vector<PointType> shape{{150, 40}, {500, 120}, {380, 330}, {300, 160}, {90, 300}};
  Graph::SetColor(14);
  Graph::SetFillStyle(Graph::SolidFill, 3);
  Graph::FillPoly(shape);
  // The page is copied now because opening the mode again clears it.
  const std::vector<std::uint8_t> whole = Page();

  Open(Graph::VGAMed);
  Graph::SetViewPort(200, 100, 420, 260, true);
  std::vector<PointType> shifted;
  // Subtracting the view port's origin puts the shape back at the same place on the screen: 150,
  // 40 becomes -50, -60, and the origin 200, 100 restores it.
  for (const PointType p : shape)
    shifted.push_back({static_cast<std::int16_t>(p.X - 200), static_cast<std::int16_t>(p.Y - 100)});
  // Opening the mode also put the colours back to their defaults, so they are set again.
  Graph::SetColor(14);
  Graph::SetFillStyle(Graph::SolidFill, 3);
  Graph::FillPoly(shifted);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 200 && x <= 420 && y >= 100 && y <= 260;
      // Clipping may only hide pixels. An edge recalculated from its clipped end could round
      // differently and shift a pixel inside the view port.
      ASSERT_EQ(At(x, y), inside ? whole[static_cast<std::size_t>(y * 640 + x)] : 0) << x << "," << y;
    }
  }
}

TEST_F(FillTest, ThickArrowHeadsHaveThickOutlines) {
  const std::vector<PointType> head{{200, 150}, {195, 135}, {185, 155}};
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  Graph::SetColor(4);
  Graph::SetFillStyle(Graph::SolidFill, 4);
  Graph::FillPoly(head);
  EXPECT_EQ(At(201, 150), 4);  // beside the tip, from the thick edges
  EXPECT_EQ(At(193, 148), 4);
  // The thick edges widen the head by about a pixel, not by ten.
  EXPECT_EQ(At(210, 150), 0);
}

}  // namespace
