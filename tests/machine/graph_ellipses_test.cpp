// Circles, arcs, ellipses and pie slices of the graphics library.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

using EllipseTest = GraphTest;

// Bounds are inclusive. They start inside out, beyond any screen coordinate, so the first matching
// pixel sets all four. If the value never occurs, Left stays greater than Right.
struct Extent {
  int Left = 1 << 20, Top = 1 << 20, Right = -(1 << 20), Bottom = -(1 << 20);
};

Extent ExtentOf(std::uint8_t value, int width, int height, std::span<const std::uint8_t> pixels) {
  Extent e;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[static_cast<std::size_t>(y * width + x)] != value)
        continue;
      e.Left = std::min(e.Left, x);
      e.Right = std::max(e.Right, x);
      e.Top = std::min(e.Top, y);
      e.Bottom = std::max(e.Bottom, y);
    }
  }
  return e;
}

TEST_F(EllipseTest, CirclesAreCorrectedForThePixelShapeOfTheMode) {
  struct Case {
    std::int16_t Mode;
    int Up;
  };
  // Up is the vertical radius for a horizontal radius of 100. The medium mode's ratio of 0.775
  // gives 77.5, which is drawn as 77.
  for (const Case c : {Case{Graph::VGAMed, 77}, Case{Graph::VGAHi, 100}, Case{Graph::VGALo, 45}}) {
    Open(c.Mode);
    // Row 150 suits every mode: even the 200-row one ends the circle at 150 + 45 = 195.
    Graph::Circle(320, 150, 100);
    const Extent e = ExtentOf(15, Width(), Height(), Graph::PagePixels(0));
    EXPECT_EQ(e.Left, 220) << c.Mode;
    EXPECT_EQ(e.Right, 420) << c.Mode;
    EXPECT_EQ(e.Top, 150 - c.Up) << c.Mode;
    EXPECT_EQ(e.Bottom, 150 + c.Up) << c.Mode;
    EXPECT_EQ(At(320, 150), 0);
  }
}

TEST_F(EllipseTest, FilledEllipsesTakeBothRadiiAsGiven) {
  Graph::SetColor(14);
  Graph::SetFillStyle(Graph::SolidFill, 14);
  // Unlike Circle, this applies no pixel shape correction: radii 9 and 7 give columns 91 to 109
  // and rows 53 to 67.
  Graph::FillEllipse(100, 60, 9, 7);
  const Extent e = ExtentOf(14, 640, 350, Graph::PagePixels(0));
  EXPECT_EQ(e.Left, 91);
  EXPECT_EQ(e.Right, 109);
  EXPECT_EQ(e.Top, 53);
  EXPECT_EQ(e.Bottom, 67);
  // Solid rows, symmetric about the centre.
  for (int y = 53; y <= 67; ++y) {
    int first = -1, last = -1;
    for (int x = 80; x <= 120; ++x) {
      if (At(x, y) != 14)
        continue;
      if (first < 0)
        first = x;
      last = x;
    }
    // A row without any pixel leaves both ends at -1, which compares 101 with -101, so a missing
    // row fails here too.
    EXPECT_EQ(100 - first, last - 100) << y;
    for (int x = first; x <= last; ++x)
      EXPECT_EQ(At(x, y), 14);
    // Rows mirror about 60, so row y pairs with 120 - y: 53 with 67.
    EXPECT_EQ(At(first, y), At(first, 120 - y));
  }
}

TEST_F(EllipseTest, AFilledEllipseIsOutlinedInTheDrawingColour) {
  Graph::SetColor(4);
  Graph::SetFillStyle(Graph::SolidFill, 2);
  Graph::FillEllipse(300, 200, 40, 30);
  EXPECT_EQ(At(300, 200), 2);
  EXPECT_EQ(At(260, 200), 4);
  EXPECT_EQ(At(340, 200), 4);
  EXPECT_EQ(At(300, 170), 4);
  EXPECT_EQ(At(300, 230), 4);
  // One row inside the top of the outline the fill colour already shows, so the outline is one
  // pixel thick there.
  EXPECT_EQ(At(300, 171), 2);
}

TEST_F(EllipseTest, TheCentreOfMassSymbolIsAWhiteDiscWithTwoBlackQuarters) {
  const std::int16_t cx = 320, cy = 175;
  Graph::SetColor(63);
  Graph::SetFillStyle(Graph::SolidFill, 63);
  Graph::FillEllipse(cx, cy, 10, 7);  // 7 = round(10 / XScale)
  Graph::SetColor(0);
  Graph::SetFillStyle(Graph::SolidFill, 0);
  Graph::PieSlice(cx, cy, 0, 90, 10);
  Graph::PieSlice(cx, cy, 180, 270, 10);

  // The slices lie wholly on the disc: nothing is left white in their quarters.
  for (int y = cy - 8; y <= cy + 8; ++y) {
    for (int x = cx - 11; x <= cx + 11; ++x) {
      // Rows grow downwards, so the upper quarter has the smaller y. The centre row and column
      // belong to the black quarters, and the loops reach one pixel past the disc.
      const bool upperRight = x >= cx && y <= cy;
      const bool lowerLeft = x <= cx && y >= cy;
      if (upperRight || lowerLeft) {
        ASSERT_EQ(At(x, y), 0) << x << "," << y;
      }
    }
  }
  // Colour 63 is stored as 15. The four samples lie in the two remaining quarters, some of them
  // right beside a slice's edge, where a slice that is too wide would show.
  EXPECT_EQ(At(cx - 5, cy - 3), 15);
  EXPECT_EQ(At(cx + 5, cy + 3), 15);
  EXPECT_EQ(At(cx - 9, cy - 1), 15);
  EXPECT_EQ(At(cx + 1, cy + 6), 15);
  EXPECT_TRUE(DarkOutside(cx - 10, cy - 7, cx + 10, cy + 7));
}

TEST_F(EllipseTest, PieSlicesFillOnlyTheirSector) {
  struct Case {
    std::int16_t Start, End;
    int X, Y;        // a point inside
    int OutX, OutY;  // one outside
  };
  // Angles run anticlockwise from the right. The range 300 to 60 passes through 0, so a point due
  // right is inside; 45 to 315 goes the long way round and leaves that side empty.
  for (const Case c : {Case{0, 90, 330, 140, 300, 140}, Case{90, 180, 300, 140, 330, 140},
                       Case{300, 60, 340, 150, 300, 150}, Case{45, 315, 280, 150, 345, 150}}) {
    Open(Graph::VGAMed);
    Graph::SetColor(9);
    Graph::SetFillStyle(Graph::SolidFill, 2);
    Graph::PieSlice(320, 150, c.Start, c.End, 60);
    EXPECT_EQ(At(c.X, c.Y), 2) << c.Start << "-" << c.End;
    EXPECT_EQ(At(c.OutX, c.OutY), 0) << c.Start << "-" << c.End;
  }
}

TEST_F(EllipseTest, ArcsKeepToTheirAngles) {
  Graph::SetColor(4);
  Graph::Arc(320, 85, 180, 205, 200);
  // Without enough lit pixels the angle checks below would pass on an empty page.
  ASSERT_GT(Lit(), 40);
  const double yRadius = 155;  // 200 x 0.775
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (At(x, y) == 0)
        continue;
      // Dividing each offset by its own radius undoes the flattening, and the row difference is
      // reversed because rows grow downwards.
      const double angle = std::atan2((85 - y) / yRadius, (x - 320) / 200.0) * 180 / std::numbers::pi;
      // atan2 answers between -180 and 180, so -155 becomes 205. The half degree of slack below
      // allows for rounding to whole pixels.
      const double anticlockwise = angle < 0 ? angle + 360 : angle;
      EXPECT_GE(anticlockwise, 179.5) << x << "," << y;
      EXPECT_LE(anticlockwise, 205.5) << x << "," << y;
    }
  }
  EXPECT_EQ(At(120, 85), 4);
}

TEST_F(EllipseTest, CurvesClipAtTheEdges) {
  Graph::SetColor(5);
  Graph::SetFillStyle(Graph::SolidFill, 5);
  Graph::FillEllipse(0, 0, 30000, 20);
  Graph::Circle(-100, 400, 300);
  Graph::PieSlice(639, 349, 0, 360, 65535);
  EXPECT_EQ(At(639, 0), 5);
  Graph::SetViewPort(100, 100, 150, 150, true);
  Graph::SetFillStyle(Graph::SolidFill, 1);
  Graph::SetColor(1);
  // The ellipse reaches far past the 51 by 51 view port, whose corners lie only about 35 pixels
  // from the centre, so the corners must be filled.
  Graph::FillEllipse(25, 25, 100, 100);
  EXPECT_EQ(At(100, 100), 1);
  EXPECT_EQ(At(150, 150), 1);
  // Pixels outside may hold 5 from the shapes above, so they are compared with 1 and not with 0.
  EXPECT_NE(At(99, 100), 1);
  EXPECT_NE(At(151, 150), 1);
}

}  // namespace
