/*
 * Checks the drawing routines by reading single pixels back from the page, and the arrow head and
 * dissolve order also by their computed points. The fixture starts the default graphics mode for
 * each test. Points are picked just inside and just outside a shape, so that a wrong size or
 * offset shows.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform_fixture.h"

namespace {

class GraphicsTest : public PlatformTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before the graphics mode starts.
    PlatformTest::SetUp();
    StartGraphics();
  }
};

TEST_F(GraphicsTest, ArrowHeadsAreATenthOfTheArrow) {
  struct Case {
    PointType Tail, Head, Base, Side1, Side2;
  };
  // In the first case a tenth of the arrow is (10, 5), so the base lies at (190, 145). Turning
  // that tenth by a right angle gives (5, -10), which is added for one side and subtracted for the
  // other. An arrow without length puts all points in one place.
  const Case cases[] = {
      {{100, 100}, {200, 150}, {190, 145}, {195, 135}, {185, 155}},
      {{300, 200}, {100, 100}, {120, 110}, {110, 130}, {130, 90}},
      {{100, 100}, {125, 85}, {122, 87}, {120, 84}, {124, 90}},  // halves round away from zero
      {{50, 60}, {50, 60}, {50, 60}, {50, 60}, {50, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.Tail.X << "," << c.Tail.Y << " -> " << c.Head.X << "," << c.Head.Y);
    const Graphics::ArrowHeadType head = Graphics::ArrowHead(c.Tail, c.Head);
    EXPECT_EQ(head.HeadBase, c.Base);
    EXPECT_EQ(head.Side1, c.Side1);
    EXPECT_EQ(head.Side2, c.Side2);
  }
}

TEST_F(GraphicsTest, ArrowsDrawShaftAndHeadAndLeaveColourZero) {
  Graphics::ThickArrowPoints(100, 100, 200, 150, 12);
  EXPECT_EQ(Pixel(200, 150), 12);  // the point of the head
  EXPECT_EQ(Pixel(192, 146), 12);  // inside the head
  EXPECT_EQ(Pixel(145, 122), 12);  // the shaft
  EXPECT_EQ(Pixel(145, 125), 0);
  EXPECT_EQ(Graph::GetColor(), 0);

  // Colour 63 is read back as pixel value 15, and likewise 56 as 8 and 59 as 11: each 48 less.
  Graphics::ThinArrowPoints(100, 300, 300, 300, 63);
  EXPECT_EQ(Pixel(200, 300), 15);
  EXPECT_EQ(Pixel(200, 301), 0);   // one pixel wide
  // A tenth of 200 is 20, so the barbs run from the tip at (300, 300) to (280, 280) and (280,
  // 320). These two points lie halfway along them.
  EXPECT_EQ(Pixel(290, 290), 15);  // the barbs
  EXPECT_EQ(Pixel(290, 310), 15);
  EXPECT_EQ(Pixel(285, 295), 0);
  EXPECT_EQ(Pixel(280, 310), 0);  // an open head: no line across its base
  EXPECT_EQ(Graph::GetColor(), 0);

  // With no length the whole arrow shrinks to a single dot.
  Graphics::ThickArrowPoints(50, 50, 50, 50, 10);
  EXPECT_EQ(Pixel(50, 50), 10);
  EXPECT_EQ(Pixel(53, 50), 0);

  Graphics::ThickShadowArrowPoints(400, 100, 500, 100, 14, 56);
  EXPECT_EQ(Pixel(450, 100), 14);
  EXPECT_EQ(Pixel(458, 104), 8);  // the shadow, displaced by (8, 4)
}

TEST_F(GraphicsTest, TheRaisedBoxHasAShadowAndDarkerEdges) {
  struct Case {
    ColorType Main;
    std::uint8_t MainPixel, EdgePixel;
  };
  // Colours 57 and 12 get an edge 8 below their pixel value, but 62 gets 4 and 2 gets 7, so the
  // edge cannot be worked out by one subtraction.
  const Case cases[] = {{63, 15, 7}, {7, 7, 8}, {57, 9, 1}, {12, 12, 4}, {62, 14, 4}, {2, 2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Main);
    // Clears the previous case, whose box stood in the same place and could satisfy the checks.
    FillPage(0);
    Graphics::ShadowBoxWithRaisedEdge(c.Main, 56, 100, 100, 200, 150);
    EXPECT_EQ(Pixel(100, 100), c.MainPixel);
    EXPECT_EQ(Pixel(150, 125), c.MainPixel);
    EXPECT_EQ(Pixel(101, 125), c.EdgePixel);  // inner left
    EXPECT_EQ(Pixel(150, 101), c.EdgePixel);  // inner top
    EXPECT_EQ(Pixel(200, 125), c.EdgePixel);  // outer right
    EXPECT_EQ(Pixel(150, 150), c.EdgePixel);  // outer bottom
    EXPECT_EQ(Pixel(101, 149), c.MainPixel);  // the inner left line stops short of the bottom
    EXPECT_EQ(Pixel(203, 153), 8);            // shadow, (+6, +6) in this mode
    EXPECT_EQ(Pixel(206, 156), 8);
    EXPECT_EQ(Pixel(207, 157), 0);
    EXPECT_EQ(Pixel(103, 103 + 50), 0);  // the shadow starts 6 to the right
  }
}

TEST_F(GraphicsTest, TheCentreOfMassSymbolIsAQuarteredDisc) {
  Graphics::CenterOfMassSymbol(300, 200, 20);
  EXPECT_EQ(Pixel(290, 190), 15);  // upper left
  EXPECT_EQ(Pixel(310, 210), 15);  // lower right
  EXPECT_EQ(Pixel(310, 192), 0);   // upper right
  EXPECT_EQ(Pixel(290, 208), 0);   // lower left
  EXPECT_EQ(Pixel(295, 186), 15);  // the disc is 15 pixels deep each way, to look round
  // This is 17 rows above the centre, beyond the depth of 15; the point before it is 14 above.
  EXPECT_EQ(Pixel(295, 183), 0);
}

TEST_F(GraphicsTest, DissolveFillsEveryBlockOnceAndEveryPixel) {
  for (const auto mode : {InitGraf::BgiModeType::Medium, InitGraf::BgiModeType::High}) {
    StartGraphics(mode);
    // Depths are 349 / 20 = 17 and 479 / 20 = 23. Either way 26 columns and 21 rows of blocks
    // start on the screen, which makes 546.
    const int blockWidth = 25, blockDepth = InitGraf::MaxY() / 20;
    const std::vector<PointType> order = Graphics::DissolveBlockOrder();
    EXPECT_EQ(order.size(), 546u);
    // The set drops duplicates, so 546 entries here as well means that no block comes twice.
    std::set<std::pair<int, int>> blocks;
    for (const PointType corner : order) {
      EXPECT_EQ(corner.X % blockWidth, 0);
      EXPECT_EQ(corner.Y % blockDepth, 0);
      EXPECT_LE(corner.X, InitGraf::MaxX());
      EXPECT_LE(corner.Y, InitGraf::MaxY());
      blocks.insert({corner.X, corner.Y});
    }
    EXPECT_EQ(blocks.size(), 546u);
    EXPECT_NE(order, Graphics::DissolveBlockOrder());  // a fresh random order each time
  }

  // The loop ended in the High mode, and the pixel count below is for 350 rows.
  StartGraphics();
  FillPage(3);
  Graphics::Dissolve(5);
  const auto pixels = Graph::PagePixels(0);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 5), 640 * 350);
}

TEST_F(GraphicsTest, RectanglesAndTrianglesAreFilled) {
  Graphics::FilledRectangle(10, 10, 20, 20, 59);
  // Both corners belong to the rectangle, so it is 11 pixels wide.
  EXPECT_EQ(Pixel(10, 10), 11);
  EXPECT_EQ(Pixel(20, 20), 11);
  EXPECT_EQ(Pixel(21, 20), 0);
  Graphics::Triangle(100, 100, 200, 100, 150, 150, 4);
  EXPECT_EQ(Pixel(150, 110), 4);
  EXPECT_EQ(Pixel(110, 140), 0);
}

}  // namespace
