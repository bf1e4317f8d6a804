#include "machine/keyboard_pointer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KeyboardPointer::Key;
using ScriptTargets::Point;

bool operator==(const Point& a, const Point& b) {
  return a.X == b.X && a.Y == b.Y;
}

// A question's three options above a strip of four items, published in no particular order.
const std::vector<Point> Targets{{600, 338}, {150, 176}, {360, 338}, {150, 159},
                                 {150, 193}, {500, 338}, {290, 338}};
constexpr Point Option1{150, 159}, Option2{150, 176}, Option3{150, 193};
constexpr Point GoBack{290, 338}, LastMenu{360, 338}, Licence{500, 338}, Next{600, 338};

TEST(KeyboardPointer, KeysGoFromTargetToTargetInReadingOrderAndRoundTheEnds) {
  struct Case {
    Key Pressed;
    Point From;
    Point To;
  };
  const std::vector<Case> cases = {
      {Key::Tab, Option1, Option2},
      {Key::Down, Option2, Option3},
      {Key::Tab, Option3, GoBack},
      {Key::Right, GoBack, LastMenu},
      {Key::Tab, Next, Option1},
      {Key::ShiftTab, Option1, Next},
      {Key::Up, Option2, Option1},
      {Key::Left, Licence, LastMenu},
      {Key::ShiftTab, GoBack, Option3},
      // Where the strip parks the pointer, on the box but away from its centre, it counts as there.
      {Key::ShiftTab, {588, 333}, Licence},
      {Key::Tab, {588, 333}, Option1},
      // Away from every target: the first, or going back, the last.
      {Key::Tab, {553, 313}, Option1},
      {Key::ShiftTab, {553, 313}, Next},
      {Key::Down, {10, 10}, Option1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Pressed)) + " from " + std::to_string(c.From.X) + "," +
                 std::to_string(c.From.Y));
    const std::optional<Point> to = KeyboardPointer::Destination(c.Pressed, c.From, Targets);
    ASSERT_TRUE(to);
    EXPECT_TRUE(*to == c.To) << to->X << "," << to->Y;
  }
}

TEST(KeyboardPointer, WithoutTargetsTheArrowsStepAndTabDoesNothing) {
  const Point from{320, 174};
  const int step = KeyboardPointer::StepPixels;
  EXPECT_TRUE(*KeyboardPointer::Destination(Key::Right, from, {}) == (Point{320 + step, 174}));
  EXPECT_TRUE(*KeyboardPointer::Destination(Key::Left, from, {}) == (Point{320 - step, 174}));
  EXPECT_TRUE(*KeyboardPointer::Destination(Key::Up, from, {}) == (Point{320, 174 - step}));
  EXPECT_TRUE(*KeyboardPointer::Destination(Key::Down, from, {}) == (Point{320, 174 + step}));
  EXPECT_FALSE(KeyboardPointer::Destination(Key::Tab, from, {}));
  EXPECT_FALSE(KeyboardPointer::Destination(Key::ShiftTab, from, {}));
}

TEST(KeyboardPointer, EnterAndSpacePressWithoutMovingAndTheNamesAreTheScriptsOwn) {
  for (const Key key : {Key::Enter, Key::Space}) {
    EXPECT_TRUE(KeyboardPointer::Presses(key));
    EXPECT_FALSE(KeyboardPointer::Destination(key, {1, 1}, Targets));
  }
  EXPECT_EQ(KeyboardPointer::Named("Shift+Tab"), Key::ShiftTab);
  EXPECT_EQ(KeyboardPointer::Named("Space"), Key::Space);
  EXPECT_FALSE(KeyboardPointer::Named("tab"));
  EXPECT_FALSE(KeyboardPointer::Named("Escape"));
}

}  // namespace
