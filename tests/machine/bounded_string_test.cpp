#include <gtest/gtest.h>

#include <array>

#include "machine/bounded_string.h"

namespace {

using LineType = BoundedString<55>;

// A constant table copied at run time: g++ 12 at -O2 once lost its lines.
constexpr std::array<LineType, 4> ConstantTable = {"a line long enough to fill most of its capacity", "",
                                                   "short", "x"};

TEST(BoundedString, KeepsTheFirstCharactersOfALongerValue) {
  const BoundedString<5> cut = "Ridgelift";
  EXPECT_EQ(cut.View(), "Ridge");
  BoundedString<8> grown = "Ridge";
  grown += "lift and more";
  EXPECT_EQ(grown.View(), "Ridgelif");
}

TEST(BoundedString, AConstantTableSurvivesBeingCopied) {
  const std::array<LineType, 4> copy = ConstantTable;
  EXPECT_EQ(copy[0].View(), "a line long enough to fill most of its capacity");
  EXPECT_EQ(copy[1].View(), "");
  EXPECT_EQ(copy[2].View(), "short");
  EXPECT_EQ(copy[3].View(), "x");
}

}  // namespace
