// Where a lesson writes its texts, checked against the compiled words: a text at a point must end
// before the first column and row that the drawing or picture beside it needs (the strip's row 333
// at the latest), or stand in the room that a picture leaves and keep clear of the figures drawn
// round it on every side; a text centred on the screen must stand under the strap and above the
// strip. Lines are 8 pixels a character and 12 apart; a box adds 24 pixels at each side, a line's
// depth above and one below.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/compiled_text_file.h"

namespace TextPlaces {

struct Place {
  std::uint16_t Block;
  int X, Y;
  int Right, Bottom;  // the first column and row to leave free
  bool Boxed = false;
};

// Characters as the screen shows them: a colour marker takes no room.
inline int VisibleLength(const std::string& line) {
  return static_cast<int>(line.size() -
                          2 * static_cast<std::size_t>(std::count(line.begin(), line.end(), '^')));
}

inline CompiledTextFile::BlocksType Blocks(std::string_view textFileName) {
  std::string fault;
  const auto blocks = CompiledTextFile::ReadFromDataDirectory(textFileName, fault);
  if (!blocks)
    ADD_FAILURE() << fault;
  return blocks.value_or(CompiledTextFile::BlocksType{});
}

inline void ExpectFit(std::string_view textFileName, std::span<const Place> places) {
  const auto blocks = Blocks(textFileName);
  for (const Place& place : places) {
    SCOPED_TRACE(place.Block);
    ASSERT_TRUE(blocks.contains(place.Block));
    const std::vector<std::string>& lines = blocks.at(place.Block);
    const int margin = place.Boxed ? 24 : 0;
    const int bottom = place.Y + static_cast<int>(lines.size() - 1) * 12 + 8 + (place.Boxed ? 8 : 0);
    EXPECT_LE(bottom, place.Bottom - 1) << "the last line runs into what lies below";
    for (const std::string& line : lines)
      EXPECT_LE(place.X + VisibleLength(line) * 8 + margin, place.Right) << line;
  }
}

// A rectangle of pixels, its edges included.
struct Rect {
  int Left, Top, Right, Bottom;

  bool Meets(const Rect& other) const {
    return Left <= other.Right && other.Left <= Right && Top <= other.Bottom && other.Top <= Bottom;
  }
  bool Holds(const Rect& other) const {
    return Left <= other.Left && other.Right <= Right && Top <= other.Top && other.Bottom <= Bottom;
  }
};

// A text in the room a picture leaves for it, with the figures drawn round it (labels included).
struct RoomPlace {
  std::uint16_t Block;
  int X, Y;
  Rect Room;
  std::vector<Rect> Figures;
  bool Boxed = false;
};

// Every line, and the box of a boxed text, inside the room; every line clearance pixels clear of
// each figure.
inline void ExpectClearOfFigures(std::string_view textFileName, std::span<const RoomPlace> places,
                                 int clearance = 6) {
  constexpr int LineSpacing = 12, CharacterWidth = 8, BoxMargin = 24;
  const auto blocks = Blocks(textFileName);
  for (const RoomPlace& place : places) {
    SCOPED_TRACE(place.Block);
    ASSERT_TRUE(blocks.contains(place.Block));
    const std::vector<std::string>& lines = blocks.at(place.Block);
    if (place.Boxed) {
      int widest = 0;
      for (const std::string& line : lines)
        widest = std::max(widest, VisibleLength(line));
      const int left = place.X - BoxMargin, top = place.Y - 8;
      const Rect box{left, top, left + widest * CharacterWidth + 2 * BoxMargin,
                     top + static_cast<int>(lines.size() + 1) * LineSpacing};
      EXPECT_TRUE(place.Room.Holds(box)) << "the box outside its room";
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const std::string& line = lines[index];
      if (VisibleLength(line) == 0)
        continue;
      const int top = place.Y + static_cast<int>(index) * LineSpacing;
      const Rect box{place.X, top, place.X + VisibleLength(line) * CharacterWidth - 1, top + 7};
      EXPECT_TRUE(place.Room.Holds(box)) << "outside its room: " << line;
      const Rect clear{box.Left - clearance, box.Top - clearance, box.Right + clearance,
                       box.Bottom + clearance};
      for (const Rect& figure : place.Figures) {
        EXPECT_FALSE(clear.Meets(figure))
            << "on a figure at (" << figure.Left << ", " << figure.Top << "): " << line;
      }
    }
  }
}

// bottomFree: the first row to leave free, the strip's unless the scene below needs more.
inline void ExpectCentredFit(std::string_view textFileName, std::initializer_list<std::uint16_t> centred,
                             int bottomFree = 333) {
  constexpr int ScreenDepth = 350, StrapBottom = 31, ScreenWidth = 640;
  const auto blocks = Blocks(textFileName);
  for (std::uint16_t block : centred) {
    SCOPED_TRACE(block);
    ASSERT_TRUE(blocks.contains(block));
    const std::vector<std::string>& lines = blocks.at(block);
    const int count = static_cast<int>(lines.size());
    const int top = (ScreenDepth - 1 - count * 12) / 2;
    EXPECT_GT(top, StrapBottom) << "under the title strap";
    EXPECT_LE(top + (count - 1) * 12 + 8, bottomFree - 1);
    for (const std::string& line : lines)
      EXPECT_LE(VisibleLength(line) * 8, ScreenWidth - 60) << line;
  }
}

}  // namespace TextPlaces
