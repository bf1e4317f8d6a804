// Text of the graphics library: metrics, glyphs, sizes, directions and justification.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "graph_fixture.h"
#include "machine/font8x8.h"
#include "machine/graph.h"

namespace {

using TextTest = GraphTest;
using Pixels = std::set<std::pair<int, int>>;

// The lit pixels of page 0, relative to (x0, y0).
Pixels LitFrom(int x0, int y0) {
  Pixels lit;
  const auto page = Graph::PagePixels(0);
  // The whole 640 by 350 page is scanned, so a stray pixel anywhere breaks a comparison of sets;
  // one left of or above the origin comes out with a negative offset. Text drawn in colour 0 would
  // not be found.
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (page[static_cast<std::size_t>(y * 640 + x)] != 0)
        lit.insert({x - x0, y - y0});
    }
  }
  return lit;
}

constexpr std::string_view Sample = "Lift 7g";

TEST_F(TextTest, MetricsAreEightPixelsPerCharacterAndSize) {
  struct Case {
    std::uint16_t Size;
    std::string_view Text;
    int Width, Height;
  };
  for (const Case c : {Case{1, "M", 8, 8}, Case{1, "MMM", 24, 8}, Case{2, "H", 16, 16},
                       Case{2, "Glider", 96, 16}, Case{3, "", 0, 24}}) {
    // Both measures follow the text rather than the screen, so turning it changes neither:
    // "Glider" at size 2 is 6 * 8 * 2 = 96 by 16 either way. An empty string has no width but
    // keeps its line height.
    for (const std::uint16_t direction : {Graph::HorizDir, Graph::VertDir}) {
      Graph::SetTextStyle(Graph::DefaultFont, direction, c.Size);
      EXPECT_EQ(Graph::TextWidth(c.Text), c.Width) << c.Text;
      EXPECT_EQ(Graph::TextHeight(c.Text), c.Height) << c.Text;
    }
  }
}

TEST_F(TextTest, CharactersAreTheFontsGlyphsByByteValue) {
  for (const std::size_t code : {0x41U, 0x67U, 0x5EU, 0xE9U, 0xB0U}) {  // A g ^ and two above 127
    // Each glyph goes to the same place, so the page has to start empty or the previous character
    // would show through.
    Open(Graph::VGAMed);
    // The colour is cut to four bits, so 62 draws as 14.
    Graph::SetColor(62);
    // Where char is signed, 0xE9 and 0xB0 become negative here; the glyph must still be looked up
    // by the unsigned byte.
    Graph::OutTextXY(100, 50, std::string(1, static_cast<char>(code)));
    const auto& glyph = Font8x8::Glyphs[code];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The top bit of a row is its leftmost pixel: a row of 0x81 would light columns 0 and 7.
        const bool set = (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
        EXPECT_EQ(At(100 + column, 50 + row), set ? 14 : 0) << code << " " << column << "," << row;
      }
    }
    EXPECT_TRUE(DarkOutside(100, 50, 107, 57));
  }
}

TEST_F(TextTest, TextDrawsOnlyTheGlyphsOwnPixels) {
  Graph::SetFillStyle(Graph::SolidFill, 3);
  Graph::Bar(0, 0, 639, 349);
  Graph::SetColor(0);
  // A space has no set bits, so the bar must show through; painting the background of the
  // character cells would turn (12, 12) to 0.
  Graph::OutTextXY(10, 10, "  ");
  EXPECT_EQ(At(12, 12), 3);
}

TEST_F(TextTest, LargerSizesMakeEachFontPixelASquareBlock) {
  Graph::OutTextXY(0, 0, Sample);
  const Pixels small = LitFrom(0, 0);
  for (const int size : {2, 3}) {
    Open(Graph::VGAMed);
    Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, static_cast<std::uint16_t>(size));
    Graph::OutTextXY(20, 30, Sample);
    Pixels expected;
    // The font pixel at (3, 2), for example, becomes columns 9 to 11 and rows 6 to 8 at size 3.
    for (const auto& [x, y] : small) {
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx)
          expected.insert({x * size + dx, y * size + dy});
      }
    }
    EXPECT_EQ(LitFrom(20, 30), expected) << size;
  }
}

TEST_F(TextTest, VerticalTextIsTheHorizontalTextTurnedAnticlockwise) {
  for (const std::uint16_t size : {std::uint16_t{1}, std::uint16_t{2}}) {
    Open(Graph::VGAMed);
    Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, size);
    Graph::OutTextXY(0, 0, Sample);
    const Pixels across = LitFrom(0, 0);
    const int width = Graph::TextWidth(Sample);

    Open(Graph::VGAMed);
    Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, size);
    Graph::OutTextXY(100, 20, Sample);  // left and top: the box's top-left corner
    Pixels turned;
    // With a width of 56, (0, 0) goes to (0, 55) and (55, 0) to (0, 0): the text begins at the
    // bottom and reads upwards, still inside a box whose top left is the anchor.
    for (const auto& [x, y] : across)
      turned.insert({y, width - 1 - x});
    EXPECT_EQ(LitFrom(100, 20), turned) << size;
  }
}

// Where each justification puts the top-left of the text's box, for a box w across and h down.
struct Placement {
  std::uint16_t Horizontal, Vertical;
  int Left, Top;  // as offsets from the anchor, in terms of w and h below
};

TEST_F(TextTest, HorizontalJustificationPlacesTheBoxAboutTheAnchor) {
  Graph::OutTextXY(0, 0, Sample);
  const Pixels reference = LitFrom(0, 0);
  const int w = Graph::TextWidth(Sample);  // 56
  const int h = Graph::TextHeight(Sample);
  // The anchor is itself a pixel of the box, hence the + 1: right-justified at 300, a box 56 wide
  // covers columns 245 to 300. Centred, it covers 272 to 327.
  const std::vector<Placement> placements{
      {Graph::LeftText, Graph::TopText, 0, 0},         {Graph::CenterText, Graph::TopText, -w / 2, 0},
      {Graph::RightText, Graph::TopText, -w + 1, 0},   {Graph::LeftText, Graph::CenterText, 0, -h / 2},
      {Graph::LeftText, Graph::BottomText, 0, -h + 1}, {Graph::CenterText, Graph::CenterText, -w / 2, -h / 2},
  };
  for (const Placement p : placements) {
    Open(Graph::VGAMed);
    Graph::SetTextJustify(p.Horizontal, p.Vertical);
    Graph::OutTextXY(300, 200, Sample);
    EXPECT_EQ(LitFrom(300 + p.Left, 200 + p.Top), reference) << p.Horizontal << "," << p.Vertical;
  }
}

TEST_F(TextTest, VerticalJustificationPlacesTheTurnedBoxAcrossXAndAlongY) {
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::OutTextXY(0, 0, Sample);
  const Pixels reference = LitFrom(0, 0);
  const int along = Graph::TextWidth(Sample);
  const int across = Graph::TextHeight(Sample);
  // The box is now 8 across and 56 down. With the anchor at y 200, TopText covers rows 200 to 255
  // and BottomText rows 145 to 200, so the first character is at the anchor only in the second
  // case.
  const std::vector<Placement> placements{
      {Graph::LeftText, Graph::TopText, 0, 0},              // ends at y
      {Graph::LeftText, Graph::BottomText, 0, -along + 1},  // starts at y, reading up
      {Graph::CenterText, Graph::CenterText, -across / 2, -along / 2},
      {Graph::RightText, Graph::BottomText, -across + 1, -along + 1},
  };
  for (const Placement p : placements) {
    Open(Graph::VGAMed);
    Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
    Graph::SetTextJustify(p.Horizontal, p.Vertical);
    Graph::OutTextXY(259, 200, Sample);
    EXPECT_EQ(LitFrom(259 + p.Left, 200 + p.Top), reference) << p.Horizontal << "," << p.Vertical;
  }
}

TEST_F(TextTest, TextClipsPixelByPixelAtTheViewPort) {
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  Graph::OutTextXY(0, 0, Sample);
  const Pixels whole = LitFrom(0, 0);

  Open(Graph::VGAMed);
  Graph::SetViewPort(10, 5, 60, 12, true);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  // Coordinates count from the view port's corner, so (-10, -5) is (0, 0) on the screen and the
  // text lies exactly where the unclipped copy did.
  Graph::OutTextXY(-10, -5, Sample);
  Pixels expected;
  for (const auto& [x, y] : whole) {
    // Both corners of the view port are inside it. Rows 5 and 12 and column 60 each split a 2 by 2
    // block, so a block must be cut there, neither dropped nor kept whole.
    if (x >= 10 && x <= 60 && y >= 5 && y <= 12)
      expected.insert({x, y});
  }
  EXPECT_EQ(LitFrom(0, 0), expected);

  Open(Graph::VGAMed);
  // Only the 4 by 4 pixels at the corner are on the page; the second call lies wholly off it and
  // must draw nothing.
  Graph::OutTextXY(636, 346, Sample);  // off the bottom right corner
  Graph::OutTextXY(-32000, -32000, Sample);
  EXPECT_TRUE(DarkOutside(636, 346, 639, 349));
}

TEST_F(TextTest, StylesAndJustificationsAreChecked) {
  // Each call has one argument beyond its range: a horizontal justification of 3, a direction of
  // 2, then a font that is not there. For the font only a negative result is required, not a
  // particular code.
  Graph::SetTextJustify(3, 0);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetTextStyle(Graph::DefaultFont, 2, 1);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetTextStyle(1, Graph::HorizDir, 1);
  EXPECT_LT(Graph::GraphResult(), 0);
  EXPECT_EQ(Graph::TextHeight("M"), 8);
}

}  // namespace
