/*
 * Checks the strip of labelled boxes at the foot of the screen: its layout for one, two and four
 * items, the highlight under the pointer, the waits for a click and the error sound. A test
 * switches items on in Strip::ItemsActivatedArray, then calls Setup or one of the control
 * functions, and reads the outcome from Strip::StripInfo, the pixels or the trace. A wait switches
 * all items off again, so they must be switched on before each one. The expected coordinates hold
 * for the 640x350 mode and the labels given here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "machine/console.h"
#include "machine/graph.h"
#include "machine/program_exit.h"
#include "machine/script_targets.h"
#include "platform/user.h"
#include "present/strip.h"
#include "presentation_fixture.h"

namespace {

using Strip::BottomLeft;
using Strip::BottomRight;
using Strip::TopLeft;
using Strip::TopRight;

// The labels are fixed because box widths follow from them: at 8 pixels a letter plus 16,
// "Licence" is 72 wide and "Menu" 48. A slanted outer box adds 10, so "Next" spans 58 from 572 to
// 630. Changing a label moves the boxes to its left as well.
class StripTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    const std::vector<std::pair<MeaningType, const char*>> labels{
        {MeaningType::GoBack, "Back"},        {MeaningType::Licence, "Licence"},
        {MeaningType::LastMenu, "Menu"},      {MeaningType::Resume, "Resume"},
        {MeaningType::MainMenu, "Main menu"}, {MeaningType::Skip, "Skip"},
        {MeaningType::Quit, "Quit"},          {MeaningType::Next, "Next"}};
    for (const auto& [meaning, label] : labels)
      Strip::TextInfo[meaning].Text = label;
  }

  // Only switches items on; those already on stay on until a wait ends.
  static void Activate(std::initializer_list<MeaningType> items) {
    for (const MeaningType item : items)
      Strip::ItemsActivatedArray[item] = true;
  }
  // Boxes are numbered from 1 at the right end of the strip, while the array starts at 0.
  static const Strip::StripBoxType& Box(int item) {
    return Strip::StripInfo.Strip.ActiveItems[static_cast<std::size_t>(item - 1)];
  }
  // A point on the strip's centre line inside a box.
  static std::string Inside(int item) {
    const auto& range = Box(item).CursorSensetiveRectangle;
    return std::to_string((range.LeftX + range.RightX) / 2) + " 338";
  }
};

// The figures hang together: the last row is 349, less the margin of 6 gives the bottom at 343,
// less the depth of 10 gives the top at 333, and the centre lies halfway at 338. The slant equals
// the depth, so slanted sides run at 45 degrees.
TEST_F(StripTest, TheStripsGeometryFollowsTheLetterSize) {
  Activate({MeaningType::Next});
  Strip::Setup(Viewport, Strip::CursorParkPositionType::ParkOnNextBox);
  const Strip::StripCommonInfoType& info = Strip::StripInfo.CommonInfo;
  EXPECT_EQ(info.Depth, 10);
  EXPECT_EQ(info.BottomMargin, 6);
  EXPECT_EQ(info.BottomY, 343);
  EXPECT_EQ(info.ShadowDepth, 3);
  EXPECT_EQ(info.ShadowOffsetX, 3);
  EXPECT_EQ(info.Gap, 9);
  EXPECT_EQ(info.TopY, 333);
  EXPECT_EQ(info.CenterY, 338);
  EXPECT_EQ(info.SlantOffsetX, 10);
}

TEST_F(StripTest, FourItemsMakeARibbonWiderAtTheTop) {
  Activate({MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next});
  // The result is the number of the highlighted box, and 0 means that none is highlighted yet.
  EXPECT_EQ(Strip::Setup(Viewport, Strip::CursorParkPositionType::ParkOnNextBox), 0);
  ASSERT_EQ(Strip::StripInfo.NumberOfActiveItemsInStrip, 4);
  using Corners = std::array<std::int16_t, 4>;
  // Corners run clockwise from the top left. Box 1 has its top 10 further right than its bottom
  // and box 4 the reverse, which makes the ribbon wider at the top; the inner boxes are upright.
  EXPECT_EQ(Box(1).PointsX, (Corners{572, 630, 620, 562}));
  EXPECT_EQ(Box(2).PointsX, (Corners{472, 544, 544, 472}));
  EXPECT_EQ(Box(3).PointsX, (Corners{415, 463, 463, 415}));
  EXPECT_EQ(Box(4).PointsX, (Corners{329, 387, 397, 339}));
  using Triangle = std::array<std::int16_t, 3>;
  // The triangles fill the places between the outer and the inner boxes with a gap of 9 on both
  // sides: 544 + 9 = 553 and 563 + 9 = 572 for the right one, 387 + 9 = 396 and 406 + 9 = 415 for
  // the left one.
  EXPECT_EQ(Strip::StripInfo.Strip.CursorParkPointsX, (Triangle{553, 563, 553}));
  EXPECT_EQ(Strip::StripInfo.Strip.DummyCursorParkPointsX, (Triangle{396, 406, 406}));
  // Left to right in ascending order of meaning; the outer boxes are sensitive from top to top corner.
  EXPECT_EQ(Box(1).Meaning, MeaningType::Next);
  EXPECT_EQ(Box(4).Meaning, MeaningType::GoBack);
  EXPECT_EQ(Box(1).CursorSensetiveRectangle.LeftX, 572);
  EXPECT_EQ(Box(4).CursorSensetiveRectangle.LeftX, 339);
  EXPECT_EQ(Box(4).CursorSensetiveRectangle.RightX, 387);
  EXPECT_EQ(Box(2).Center, (PointType{508, 339}));
  // Parked a third of the way into the rightmost box, on its top edge.
  EXPECT_EQ(User::MouseX, 572 + (630 - 572) / 3);
  EXPECT_EQ(User::MouseY, 333);
  // The triangles are filled in the box colour, light grey.
  EXPECT_EQ(ActivePixelAt(555, 335), 7);
  EXPECT_EQ(ActivePixelAt(404, 335), 7);
}

TEST_F(StripTest, OneItemIsASingleBoxAtTheRightEdgeWithoutTriangles) {
  ClearActivePage(1);
  Activate({MeaningType::Resume});
  Strip::Setup(Viewport, Strip::CursorParkPositionType::ParkOnNextBox);
  EXPECT_EQ(Box(1).PointsX[TopRight], 630);
  // Left of the box the page must keep its cleared value 1. Rows 300 to 349 take in the whole
  // strip and its shadow, so a stray triangle or second box would be noticed.
  for (int x = 0; x < Box(1).PointsX[BottomLeft] - 1; ++x) {
    for (int y = 300; y <= 349; ++y)
      ASSERT_EQ(ActivePixelAt(x, y), 1) << x << ", " << y;
  }
}

TEST_F(StripTest, TwoItemsPutBothTrianglesBackToBackBetweenTheBoxes) {
  Activate({MeaningType::GoBack, MeaningType::Next});
  Strip::Setup(Viewport, Strip::CursorParkPositionType::ParkOnNextBox);
  const auto& park = Strip::StripInfo.Strip.CursorParkPointsX;
  const auto& dummy = Strip::StripInfo.Strip.DummyCursorParkPointsX;
  // The 9 here and below is the strip's gap, which separates the two triangles from each other and
  // from the boxes.
  EXPECT_EQ(dummy[TopRight], park[TopLeft] - 9);
  EXPECT_EQ(dummy[BottomRight], dummy[TopRight]) << "upright side on the right";
  EXPECT_EQ(Box(2).PointsX[TopRight], dummy[TopLeft] - 9);
  EXPECT_LT(Box(2).PointsX[TopLeft], Box(2).PointsX[BottomLeft]) << "the left box leans like a backslash";
  EXPECT_EQ(ActivePixelAt(park[TopLeft] + 2, 335), 7);
  EXPECT_EQ(ActivePixelAt(dummy[TopRight] - 2, 335), 7);
}

TEST_F(StripTest, TheHighlightFollowsThePointerFromBoxToBoxAndOffIntoAGap) {
  ClearActivePage(1);
  Activate({MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next});
  std::uint8_t last = Strip::Setup(Viewport, Strip::CursorParkPositionType::ParkOnNextBox);
  // Row 334 is just below the top edge at 333 and above the lettering, so it shows the colour of
  // the box itself.
  const auto bodyPixel = [](int item) { return ActivePixelAt(Box(item).Center.X, 334); };
  // The first argument carries the highlighted box from call to call: the function puts that box
  // back to grey, highlights the one now under the pointer and stores its number, or 0 in a gap.
  // Passing a fresh variable each time would leave old highlights standing.
  EXPECT_EQ(Strip::CheckForCursorInStrip(last, 600, 338), MeaningType::Next);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(bodyPixel(1), 15) << "highlighted white";
  EXPECT_EQ(Strip::CheckForCursorInStrip(last, 500, 338), MeaningType::Licence);
  EXPECT_EQ(bodyPixel(1), 7);
  EXPECT_EQ(bodyPixel(2), 15);
  // Box 3 ends at 463 and box 2 starts at 472, so 468 is between them.
  EXPECT_EQ(Strip::CheckForCursorInStrip(last, 468, 338), MeaningType::None)
      << "the gap between boxes 3 and 2";
  EXPECT_EQ(last, 0);
  EXPECT_EQ(bodyPixel(2), 7);
  EXPECT_EQ(Strip::CheckForCursorInStrip(last, 500, 332), MeaningType::None) << "above the strip";
  // The boxes end at row 343, so row 344 belongs to the shadow, which redrawing a box must not
  // wipe out.
  EXPECT_EQ(ActivePixelAt(Box(2).Center.X, 344), 0) << "the shadow stays after highlighting";
}

TEST_F(StripTest, AClickOnAnItemEndsTheWaitWithItsMeaningAndSwitchesAllItemsOff) {
  Activate({MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next});
  // The script names the item and not a point; it can be found because the wait registers its
  // boxes as script targets.
  const MeaningType result = WithScript("strip Licence\n", [&] { return Strip::Control(Viewport); });
  EXPECT_EQ(result, MeaningType::Licence);
  for (const bool on : Strip::ItemsActivatedArray.Items)
    EXPECT_FALSE(on);
  EXPECT_FALSE(ScriptTargets::Find("strip", "Next").has_value()) << "the wait withdraws its targets";
  EXPECT_FALSE(User::CursorRequired);
  EXPECT_EQ(TraceCount("strip Licence"), 1);
}

// No items are switched on here, because this function switches on its own four.
TEST_F(StripTest, NextBackLastMenuControlOffersTheFourItemsOfALessonFrame) {
  const MeaningType result =
      WithScript("strip GoBack\n", [&] { return Strip::NextBackLastMenuControl(Viewport); });
  EXPECT_EQ(result, MeaningType::GoBack);
  EXPECT_EQ(Box(1).Meaning, MeaningType::Next);
  EXPECT_EQ(Box(4).Meaning, MeaningType::GoBack);
}

TEST_F(StripTest, APressOnNoBoxSoundsTheErrorToneOnceAndTheWaitGoesOn) {
  Activate({MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next});
  // A press held in the gap, then on a triangle, then both buttons held on GoBack: only the first two
  // are wrong presses, once each; both buttons together are no press at all.
  const std::string script =
      "move 468 338\npress left\nwait 500\nrelease\nmove 555 338\npress right\nrelease\n"
      "move 360 338\npress both\nwait 300\nrelease\nstrip Next\n";
  const MeaningType result = WithScript(script, [&] { return Strip::Control(Viewport); });
  EXPECT_EQ(result, MeaningType::Next);
  // A wrong press leaves one each of these three lines. A third set would mean that the press held
  // for 500 had repeated or that both buttons together had counted.
  EXPECT_EQ(TraceCount("tone 40"), 2);
  EXPECT_EQ(TraceCount("tone 60"), 2);
  EXPECT_EQ(TraceCount("tone off"), 2);
}

// The script's heights of 100 and 20 are far above the strip, yet the pointer is kept on row 338,
// so only the horizontal position decides which box is hit.
TEST_F(StripTest, TheWaitHoldsThePointerOnTheStripsCentreLine) {
  Activate({MeaningType::GoBack, MeaningType::Next});
  const MeaningType result =
      WithScript("move 5 100\nclick 600 20\n", [&] { return Strip::Control(Viewport); });
  // The click lands at (600, 338): on Next.
  EXPECT_EQ(result, MeaningType::Next);
  EXPECT_EQ(User::MouseY, 338);
}

// In this wait a click off the boxes ends it with None instead of sounding the error tone. The
// second case clicks on the strip's own row, but the single box stands at the right edge, far from
// x = 300, and the right button counts as well.
TEST_F(StripTest, LettingThePointerWanderEndsOnAClickAnywhere) {
  const std::vector<std::pair<std::string, MeaningType>> cases{{"click 100 100\n", MeaningType::None},
                                                               {"click 300 338 right\n", MeaningType::None},
                                                               {"strip LastMenu\n", MeaningType::LastMenu}};
  for (const auto& [script, expected] : cases) {
    // The previous round's wait has switched the item off, so it is switched on again for each
    // case.
    Activate({MeaningType::LastMenu});
    const MeaningType result =
        WithScript(script, [&] { return Strip::ControlButLetMouseWanderForMousePractice(Viewport); });
    EXPECT_EQ(result, expected) << script;
  }
  EXPECT_EQ(TraceCount("strip None"), 2);
}

TEST_F(StripTest, AWaitWithNoItemSwitchedOnIsAFault) {
  // The report is caught in a string and the old console target is put back before the checks, so
  // gtest's own output is not affected. The exit code starts at 0, so a wait that returned
  // normally would fail the first check.
  std::ostringstream console;
  const Console::Target previous = Console::SetTarget({&console, false});
  int exitCode = 0;
  try {
    Strip::Control(Viewport);
  } catch (const ProgramExit& exit) {
    exitCode = exit.ExitCode();
  }
  Console::SetTarget(previous);
  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(console.str().find("UNIT Strip, PROC DisplayStrip; numberOfActiveItemsInStrip < 1."),
            std::string::npos);
}

TEST_F(StripTest, UhOhSoundsTwoLowTonesThenSilence) {
  Strip::UhOh();
  // The whole trace is compared, which fixes the order of the tones too; it starts empty because
  // SetUp connects it last.
  EXPECT_EQ(TraceText(), "tone 40\ntone 60\ntone off\n");
}

}  // namespace
