// The parts section's words: every block its text index names is in the compiled file, every label
// on a picture fits the screen and meets its arrows, and the plan view's names fit between its
// arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/prts_unit.h"
#include "support/compiled_text_file.h"

namespace {

using PrtsUnit::TextIndex;

TEST(PrtsUnitTexts, EveryBlockOfTheTextIndexIsInTheCompiledFile) {
  EXPECT_TRUE(
      CompiledTextFile::HasBlocks(PrtsUnit::TextFileName, {CompiledTextFile::IndexBlocks(TextIndex)}));
}

CompiledTextFile::BlocksType Blocks() {
  std::string fault;
  const auto blocks = CompiledTextFile::ReadFromDataDirectory(PrtsUnit::TextFileName, fault);
  if (!blocks)
    ADD_FAILURE() << fault;
  return blocks.value_or(CompiledTextFile::BlocksType{});
}

// Characters as the screen shows them: a colour marker takes no room.
int VisibleLength(const std::string& line) {
  return static_cast<int>(line.size() -
                          2 * static_cast<std::size_t>(std::count(line.begin(), line.end(), '^')));
}

struct RectangleType {
  int Left, Top, Right, Bottom;
};

// Lines are 8 pixels a character and 12 apart; a box reaches 24 pixels beyond the words at each side,
// 8 above and 4 below the last line's step, and casts a shadow 6 pixels right and down.
RectangleType Extent(const PrtsUnit::LabelType& label, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, VisibleLength(line));
  const int count = static_cast<int>(lines.size());
  if (label.Boxed)
    return {label.At.X - 24, label.At.Y - 8, label.At.X + 8 * widest + 24, label.At.Y + 12 * count + 4};
  return {label.At.X, label.At.Y, label.At.X + 8 * widest, label.At.Y + 12 * (count - 1) + 8};
}

// How far a point lies outside a rectangle (0 inside or on it).
double Outside(PointType point, const RectangleType& box) {
  const int dx = std::max({box.Left - point.X, 0, point.X - box.Right});
  const int dy = std::max({box.Top - point.Y, 0, point.Y - box.Bottom});
  return std::hypot(dx, dy);
}

// The rectangles of a plain label's lines.
std::vector<RectangleType> LineExtents(const PrtsUnit::LabelType& label,
                                       const std::vector<std::string>& lines) {
  std::vector<RectangleType> extents;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = label.At.Y + 12 * static_cast<int>(i);
    extents.push_back({label.At.X, top, label.At.X + 8 * VisibleLength(lines[i]), top + 8});
  }
  return extents;
}

double Outside(PointType point, const std::vector<RectangleType>& boxes) {
  double nearest = 1e9;
  for (const RectangleType& box : boxes)
    nearest = std::min(nearest, Outside(point, box));
  return nearest;
}

// A label lies on the screen above the strip, shadow and all; an arrow starts at its box's edge, or
// just beside its words without touching them, and points at something outside the label.
TEST(PrtsUnitTexts, EveryLabelFitsTheScreenAndMeetsItsArrows) {
  constexpr int StripTop = 333, ScreenRight = 640, Shadow = 6;
  const CompiledTextFile::BlocksType blocks = Blocks();
  for (const PrtsUnit::PlacedLabelType& placed : PrtsUnit::AllLabels()) {
    const PrtsUnit::LabelType& label = placed.Label;
    SCOPED_TRACE("block " + std::to_string(label.Block));
    ASSERT_TRUE(blocks.contains(label.Block));
    std::vector<std::string> lines = blocks.at(label.Block);
    if (!label.WholeBlock)
      lines.resize(1);
    const RectangleType extent = Extent(label, lines);
    const int shadow = label.Boxed ? Shadow : 0;
    EXPECT_GE(extent.Left, 0);
    EXPECT_LE(extent.Right + shadow, ScreenRight);
    EXPECT_LT(extent.Bottom + shadow, StripTop);
    for (const PrtsUnit::PointerType& arrow : label.Pointers()) {
      if (label.Boxed) {
        EXPECT_LE(Outside(arrow.Tail, extent), 2.0) << "tail " << arrow.Tail.X << ", " << arrow.Tail.Y;
      } else {
        const double beside = Outside(arrow.Tail, LineExtents(label, lines));
        EXPECT_GT(beside, 0.0) << "tail " << arrow.Tail.X << ", " << arrow.Tail.Y;
        EXPECT_LE(beside, 16.0) << "tail " << arrow.Tail.X << ", " << arrow.Tail.Y;
      }
      EXPECT_GT(Outside(arrow.Head, extent), 8.0) << "head " << arrow.Head.X << ", " << arrow.Head.Y;
    }
  }
}

// The plan view's one-line names stand between the arrows they label: the span's arrows start at
// x 440, the trailing edge's at x 390; the chord, on end from y 200, stays on the sail down to y 156;
// the root's name ends before the king post at x 317 and the nose's on the nose's pocket, at x 351.
TEST(PrtsUnitTexts, ThePlanViewsNamesFitBetweenTheirArrows) {
  struct Row {
    std::uint16_t Block;
    int Start, Limit;  // the first pixel of the text along its line, and the first it must leave free
  };
  const CompiledTextFile::BlocksType blocks = Blocks();
  for (const Row& row : {Row{TextIndex.Span, 210, 440}, Row{TextIndex.TE, 280, 390},
                         Row{TextIndex.ChordAnnotation, 0, 200 - 156}, Row{TextIndex.Nose, 306, 351},
                         Row{TextIndex.Root, 280, 317}}) {
    SCOPED_TRACE("block " + std::to_string(row.Block));
    ASSERT_TRUE(blocks.contains(row.Block));
    const std::vector<std::string>& lines = blocks.at(row.Block);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(row.Start + 8 * VisibleLength(lines.front()), row.Limit);
  }
}

}  // namespace
