#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/graph.h"
#include "present/mult.h"
#include "present/strip.h"
#include "present/text_disp.h"
#include "present/text_types.h"
#include "presentation_fixture.h"

namespace {

class MultTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    for (int ordinal = 1; ordinal <= 8; ++ordinal)
      Strip::TextInfo[static_cast<MeaningType>(ordinal)].Text = "Item";
  }

  // The example question: two question lines (the longer of 32 characters), four options (the
  // longest of 20) and two prompt lines.
  void ShowExampleQuestion() {
    Mult::DefaultColors(Question.OptionsInfo);
    Mult::ZeroQuestion(Question.QuestionArray);
    Question.QuestionArray[1] = std::string(32, 'q');
    Question.QuestionArray[2] = "Which is right?";
    ScreenText.StringsArray[1] = std::string(20, 'a');
    ScreenText.StringsArray[2] = "Lift";
    ScreenText.StringsArray[3] = "Drag";
    ScreenText.StringsArray[4] = "Weight";
    Mult::SetPromptLine("Select one of the above");
    ScreenText.StringsArray[12] = "with a button";
    ClearActivePage(1);
    Mult::ShowMult(Question);
  }

  MeaningType AskWith(const std::string& script) {
    Strip::ItemsActivatedArray[MeaningType::GoBack] = true;
    Strip::ItemsActivatedArray[MeaningType::Next] = true;
    return WithScript(script, [&] {
      return Mult::MultControl(Viewport, Question.OptionsInfo, Question.OptionItem,
                               Question.NumberOfOptionsDisplay);
    });
  }

  static std::vector<std::uint8_t> BoxPixels() {
    const RectangleType box = Mult::MainBoxCoords();
    std::vector<std::uint8_t> pixels;
    for (int y = box.TopLeft.Y; y <= box.BottomRight.Y; ++y) {
      for (int x = box.TopLeft.X; x <= box.BottomRight.X; ++x)
        pixels.push_back(ActivePixelAt(x, y));
    }
    return pixels;
  }

  static std::string Centre(const RectangleType& area) {
    return std::to_string((area.TopLeft.X + area.BottomRight.X) / 2) + " " +
           std::to_string((area.TopLeft.Y + area.BottomRight.Y) / 2);
  }

  Mult::MultInfoType Question;
};

TEST_F(MultTest, TheQuestionBoxFitsItsLinesAndStandsAtTheLeft) {
  ShowExampleQuestion();
  EXPECT_EQ(Mult::MainBoxCoords(), (RectangleType{{55, 91}, {359, 278}}));
  EXPECT_EQ(Mult::PromptAreaTopY(), 236);
  EXPECT_EQ(Question.NumberOfOptionsDisplay, 4);
  for (int option = 1; option <= 4; ++option) {
    const std::int16_t y = static_cast<std::int16_t>(159 + 17 * (option - 1));
    EXPECT_EQ(Question.OptionsInfo[option].TextCoords, (PointType{79, y}));
    EXPECT_EQ(
        Question.OptionsInfo[option].HiliteCoords,
        (RectangleType{{71, static_cast<std::int16_t>(y - 4)}, {247, static_cast<std::int16_t>(y + 12)}}));
  }
  EXPECT_EQ(TextDisp::CountLines(Question.QuestionArray), 0) << "the question lines are used up";
  // The box is light grey (7) with its edges, the option areas framed in their dull colour (7).
  EXPECT_EQ(ActivePixelAt(55, 91), 7);
  EXPECT_EQ(ActivePixelAt(54, 91), 1);
  EXPECT_EQ(ActivePixelAt(360, 278), 0) << "the shadow";
}

TEST_F(MultTest, APressOnAnOptionTogglesItsMarkAndEndsTheChoiceWithNone) {
  ShowExampleQuestion();
  EXPECT_EQ(AskWith("option 3\n"), MeaningType::None);
  EXPECT_EQ(Question.OptionItem, 3);
  EXPECT_TRUE(Question.OptionsInfo[3].Chosen);
  EXPECT_EQ(TraceCount("option 3"), 1);
  EXPECT_EQ(TraceCount("strip None"), 1);
  for (const bool on : Strip::ItemsActivatedArray.Items)
    EXPECT_FALSE(on);

  // Asked again, the same option clears its mark; the strip's items end the choice too.
  EXPECT_EQ(AskWith("option 3\n"), MeaningType::None);
  EXPECT_FALSE(Question.OptionsInfo[3].Chosen);
  EXPECT_EQ(AskWith("strip GoBack\n"), MeaningType::GoBack);
  EXPECT_EQ(Question.OptionItem, 0);
  EXPECT_EQ(TraceCount("strip GoBack"), 1);
}

TEST_F(MultTest, MovingFromOptionToOptionLeavesOnlyTheLastHighlighted) {
  ShowExampleQuestion();
  const std::vector<std::uint8_t> before = BoxPixels();
  const auto& options = Question.OptionsInfo;
  const std::string script = "move " + Centre(options[1].HiliteCoords) + "\nmove " +
                             Centre(options[2].HiliteCoords) + "\nmove " + Centre(options[1].HiliteCoords) +
                             "\nmove 300 120\noption 4\n";
  AskWith(script);
  // Only option 4's area is inverted (XOR with pixel value 8); its chosen mark lies outside the area.
  std::vector<std::uint8_t> expected = before;
  const RectangleType box = Mult::MainBoxCoords();
  const RectangleType& area = options[4].HiliteCoords;
  const int width = box.BottomRight.X - box.TopLeft.X + 1;
  for (int y = area.TopLeft.Y; y <= area.BottomRight.Y; ++y) {
    for (int x = area.TopLeft.X; x <= area.BottomRight.X; ++x) {
      expected[static_cast<std::size_t>((y - box.TopLeft.Y) * width + x - box.TopLeft.X)] ^= 8;
    }
  }
  const std::vector<std::uint8_t> after = BoxPixels();
  const int markLeft = area.TopLeft.X - 8;
  std::size_t differences = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const int x = static_cast<int>(i) % width + box.TopLeft.X;
    if (x >= markLeft && x < area.TopLeft.X)
      continue;  // where the chosen mark is drawn
    differences += after[i] != expected[i] ? 1u : 0u;
  }
  EXPECT_EQ(differences, 0u);
}

TEST_F(MultTest, AStrayPressSoundsTheToneAndFlashesThePromptYellow) {
  for (const std::string button : {"left", "right"}) {
    ShowExampleQuestion();
    const std::string script = "move 300 120\npress " + button + "\nwait 200\nrelease\noption 2\n";
    EXPECT_EQ(AskWith(script), MeaningType::None) << button;
    EXPECT_EQ(Question.OptionItem, 2);
    // The prompt now stands in yellow over its black shadow at (box left + 20, prompt area top + 2).
    int yellow = 0;
    for (int y = 238; y < 246; ++y) {
      for (int x = 75; x < 75 + 23 * 8; ++x)
        yellow += ActivePixelAt(x, y) == (62 & 15) ? 1 : 0;
    }
    EXPECT_GT(yellow, 50) << button;
    EXPECT_EQ(ScreenText.StringsArray[11], "Select one of the above") << "the screen text is put back";
    EXPECT_EQ(ScreenText.StringsArray[1], std::string(20, 'a'));
  }
  EXPECT_EQ(TraceCount("tone 40"), 2) << "once per stray press";
}

TEST_F(MultTest, BothButtonsTogetherAreNoPress) {
  ShowExampleQuestion();
  const std::string script =
      "move " + Centre(Question.OptionsInfo[1].HiliteCoords) +
      "\npress both\nwait 300\nrelease\nmove 300 120\npress both\nwait 300\nrelease\noption 2\n";
  EXPECT_EQ(AskWith(script), MeaningType::None);
  EXPECT_EQ(Question.OptionItem, 2);
  EXPECT_EQ(TraceCount("tone 40"), 0);
}

class MenuTest : public MultTest {
 protected:
  void SetUp() override {
    MultTest::SetUp();
    Menu.OverviewBox = {{112, 140}, {340, 287}};
    Menu.OverviewBlankColor = 0;
    Menu.OverviewPromptColor = 63;
    Menu.OverviewTexts[0][1] = "Point at a picture";
    Menu.OverviewTexts[1][1] = "The parts of the glider";
    Menu.OverviewTexts[2][1] = "Airspeed";
    Mult::DefaultColors(Options);
    Options[1] = {{20, 20}, {{10, 10}, {100, 60}}, false, 4, 60, 7, 62};
    Options[2] = {{420, 20}, {{410, 10}, {500, 60}}, false, 4, 60, 7, 62};
    ScreenText.StringsArray[1] = "Parts";
    ScreenText.StringsArray[2] = "Speeds";
    ClearActivePage(1);
    Mult::ShowOptions(Options, true, 2);
    Mult::MenuPromptSpecifyingTextColor(Menu, 63);
  }

  MeaningType ChooseWith(const std::string& script) {
    Strip::ItemsActivatedArray[MeaningType::Resume] = true;
    Strip::ItemsActivatedArray[MeaningType::Quit] = true;
    return WithScript(script, [&] { return Mult::MenuControl(Viewport, Options, Item, 2, Menu, true); });
  }

  static int CountInOverviewBox(std::uint8_t value) {
    int count = 0;
    for (int y = 138; y <= 289; ++y) {
      for (int x = 110; x <= 342; ++x)
        count += ActivePixelAt(x, y) == value ? 1 : 0;
    }
    return count;
  }

  Mult::MenuInfoType Menu;
  Mult::OptionsInfoType Options;
  Mult::OptionRangeType Item = 0;
};

TEST_F(MenuTest, TheOverviewFollowsThePointerAndThePromptComesBackOffTheOptions) {
  EXPECT_EQ(ChooseWith("move 50 30\nmove 300 100\nstrip Resume\n"), MeaningType::Resume);
  // Off the options: the general prompt in the prompt colour, no frame in the option's colour.
  EXPECT_GT(CountInOverviewBox(15), 0);
  EXPECT_EQ(CountInOverviewBox(62 & 15), 0);
  EXPECT_EQ(CountInOverviewBox(0) + CountInOverviewBox(15) + CountInOverviewBox(1), 233 * 152)
      << "nothing else in or around the box";
}

TEST_F(MenuTest, OnAnOptionTheOverviewIsFramedInItsColourAndTheOptionIsHighlighted) {
  EXPECT_EQ(ChooseWith("move 50 30\nclick 450 30\n"), MeaningType::None);
  EXPECT_EQ(Item, 2);
  EXPECT_GT(CountInOverviewBox(62 & 15), 0) << "the frame";
  EXPECT_GT(CountInOverviewBox(4), 0) << "the overview in the option's dull colour";
  EXPECT_EQ(ActivePixelAt(410, 10), 62 & 15) << "option 2's 3-pixel frame";
  EXPECT_EQ(ActivePixelAt(10, 10), 7) << "option 1 back to its dull frame";
  EXPECT_EQ(TraceCount("tone 40"), 0);
}

TEST_F(MenuTest, AStrayPressInAMenuOnlySoundsTheTone) {
  EXPECT_EQ(ChooseWith("click 300 100\nstrip Quit\n"), MeaningType::Quit);
  EXPECT_EQ(TraceCount("tone 40"), 1);
}

}  // namespace
