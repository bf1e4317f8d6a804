#include "machine/mouse_driver.h"

#include <gtest/gtest.h>

#include "machine/graph.h"
#include "machine/host.h"
#include "machine/machine.h"

namespace {

struct Position {
  int X = 0, Y = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

Position Read() {
  std::uint16_t buttons = 0;
  std::int16_t x = 0, y = 0;
  MouseDriver::FunctionGetPositionAndButtons(buttons, x, y);
  return {x, y};
}

void StartGraphics(std::int16_t mode) {
  Graph::RegisterBGIdriver(Graph::VgaDriverToken());
  std::int16_t driver = Graph::VGA;
  Graph::InitGraph(driver, mode, "");
  ASSERT_EQ(Graph::GraphResult(), Graph::grOk);
}

class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine::PowerOn();
    StartGraphics(Graph::VGAMed);
    std::uint16_t buttons = 0;
    ASSERT_EQ(MouseDriver::FunctionReset(buttons), 0xFFFF);
    ASSERT_EQ(buttons, 2);
  }
  void TearDown() override { Machine::PowerOn(); }
};

TEST_F(MouseDriverTest, ResetCentresTheCursorHiddenOnTheWholeScreen) {
  EXPECT_EQ(Read(), (Position{320, 175}));
  EXPECT_FALSE(MouseDriver::Cursor().Visible);
  MouseDriver::HostMoveTo(5000, -20);
  EXPECT_EQ(Read(), (Position{639, 0}));
}

TEST_F(MouseDriverTest, HideCounterNestsAndShowNeverRisesAboveZero) {
  MouseDriver::FunctionShowCursor();
  EXPECT_TRUE(MouseDriver::Cursor().Visible);
  MouseDriver::FunctionShowCursor();  // stays at 0: one hide hides it again
  MouseDriver::FunctionHideCursor();
  EXPECT_FALSE(MouseDriver::Cursor().Visible);
  MouseDriver::FunctionHideCursor();
  MouseDriver::FunctionShowCursor();
  EXPECT_FALSE(MouseDriver::Cursor().Visible);  // two hides need two shows
  MouseDriver::FunctionShowCursor();
  EXPECT_TRUE(MouseDriver::Cursor().Visible);
}

TEST_F(MouseDriverTest, LimitsAreKeptInOrderAndClampEveryUpdate) {
  MouseDriver::FunctionSetHorizontalLimits(300, 10);  // reversed: swapped
  MouseDriver::FunctionSetVerticalLimits(338, 338);
  EXPECT_EQ(Read(), (Position{300, 338})) << "setting limits clamps the position at once";
  MouseDriver::HostMoveTo(0, 0);
  EXPECT_EQ(Read(), (Position{10, 338}));
  MouseDriver::FunctionSetPosition(200, 100);
  EXPECT_EQ(Read(), (Position{200, 338}));
  MouseDriver::HostMoveTo(639, 349);
  EXPECT_EQ(Read(), (Position{300, 338}));
}

TEST_F(MouseDriverTest, FollowsTheVideoMode) {
  MouseDriver::FunctionSetHorizontalLimits(100, 200);
  MouseDriver::HostMoveTo(150, 300);
  StartGraphics(Graph::VGAHi);  // a new mode: the whole 640x480 screen again
  MouseDriver::HostMoveTo(600, 470);
  EXPECT_EQ(Read(), (Position{600, 470}));
  StartGraphics(Graph::VGAMed);  // the position is clamped into the smaller screen
  EXPECT_EQ(Read(), (Position{600, 349}));
  Graph::CloseGraph();  // text mode: 640x200
  EXPECT_EQ(Read(), (Position{600, 199}));
  MouseDriver::HostMoveTo(700, 700);
  EXPECT_EQ(Read(), (Position{639, 199}));
}

TEST_F(MouseDriverTest, CursorGenerationGrowsOnlyOnVisibleChanges) {
  std::uint64_t seen = MouseDriver::CursorGeneration();
  const auto changed = [&] {
    const std::uint64_t now = MouseDriver::CursorGeneration();
    const bool grew = now != seen;
    seen = now;
    return grew;
  };
  MouseDriver::HostMoveTo(10, 10);
  EXPECT_FALSE(changed()) << "a hidden cursor moved";
  MouseDriver::FunctionShowCursor();
  EXPECT_TRUE(changed());
  MouseDriver::HostMoveTo(11, 10);
  EXPECT_TRUE(changed());
  MouseDriver::HostMoveTo(11, 10);
  EXPECT_FALSE(changed()) << "nothing moved";
  MouseDriver::FunctionSetDisplayPage(1);
  EXPECT_TRUE(changed());
  std::array<std::uint16_t, 32> masks{};
  MouseDriver::FunctionSetGraphicsCursor(4, 7, masks);
  EXPECT_TRUE(changed());
  MouseDriver::FunctionHideCursor();
  EXPECT_TRUE(changed());
}

TEST_F(MouseDriverTest, EveryReadLetsTheHostDeliverItsEventsFirst) {
  class Counting final : public Host::Backend {
   public:
    int Reads = 0;
    std::uint64_t MillisecondsNow() override { return 0; }
    void Delay(std::uint32_t) override {}
    void BeforeMouseRead() override {
      ++Reads;
      MouseDriver::HostMoveTo(42, 43);
    }
    bool DisplayAvailable() override { return true; }
    void SpeakerChanged(std::uint16_t) override {}
  } host;
  const Host::Installation installed(host);
  EXPECT_EQ(Read(), (Position{42, 43}));
  EXPECT_EQ(host.Reads, 1);
}

TEST_F(MouseDriverTest, AMachineWithoutADriverAnswersResetWithZero) {
  MouseDriver::SetInstalled(false);
  std::uint16_t buttons = 9;
  EXPECT_EQ(MouseDriver::FunctionReset(buttons), 0);
  EXPECT_EQ(buttons, 0);
  MouseDriver::SetInstalled(true);
}

}  // namespace
