#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "machine/bounded_string.h"

namespace {

using LineType = BoundedString<55>;
using MessageType = std::array<LineType, 7>;

constexpr MessageType Message = {
    "The first line of a table, long enough to fill it",
    "a second line that is nearly as long as the first",
    "and a third one, still long, to make up the table",
    "a fourth, so that the copy takes more than a word",
    "then a shorter line of text",
    "",
    "and the last line.",
};

// A module's state with a constant table among other members, put back to its start values by
// assignment: the copy that g++ 12 at -O2 with type-based alias analysis gets wrong, losing lines.
struct StateType {
  std::int16_t Driver = 0;
  std::int16_t Mode = 0;
  std::uint16_t MaxX = 0;
  std::uint16_t MaxY = 0;
  bool Paging = false;
  double Scale = 0.0;
  std::uint8_t Depth = 0;
  MessageType Lines = Message;
};
StateType State;

TEST(BoundedString, KeepsTheFirstCharactersOfALongerValue) {
  const BoundedString<5> cut = "Ridgelift";
  EXPECT_EQ(cut.View(), "Ridge");
  BoundedString<8> grown = "Ridge";
  grown += "lift and more";
  EXPECT_EQ(grown.View(), "Ridgelif");
}

TEST(BoundedString, AConstantTableSurvivesBeingCopiedIntoAModulesState) {
  State.Lines[4] = "changed";
  State = StateType{};
  for (std::size_t i = 0; i < Message.size(); ++i)
    EXPECT_EQ(State.Lines[i].View(), Message[i].View()) << i;
}

}  // namespace
