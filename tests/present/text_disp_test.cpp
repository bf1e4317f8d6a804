/*
 * Checks how text reaches the screen: full pages, lines with colour markers, boxed text,
 * annotations and the title strap. Several tests let the unit write, note which pixels have a
 * given value, then write the same text with plain Graph calls and compare, so a shift of a single
 * pixel shows. The plain writing clears the active page first, so the unit's result must be taken
 * before it or the active page switched. Functions that show ScreenText use up its lines, so a
 * test fills them again before each showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "machine/graph.h"
#include "platform/init_graf.h"
#include "present/text_disp.h"
#include "present/text_types.h"
#include "present/title_strap.h"
#include "presentation_fixture.h"

namespace {

using TextDispTest = PresentationTest;

// The point is the top left corner of the first letter. The default colour is black, in which page
// text without markers is written.
struct PlacedText {
  int X, Y;
  std::string Text;
  std::uint16_t Color = 0;
};

// The pixels of the given value after writing the texts plainly (left, top) on a cleared page.
std::vector<bool> Expected(const std::vector<PlacedText>& texts, std::uint8_t value, std::uint16_t size = 1) {
  // The ground is 1, so a mask is only telling for other values, such as 0 for black text.
  Graph::SetFillStyle(Graph::SolidFill, 1);
  Graph::Bar(0, 0, Graph::GetMaxX(), Graph::GetMaxY());
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, size);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  for (const PlacedText& text : texts) {
    Graph::SetColor(text.Color);
    Graph::OutTextXY(static_cast<std::int16_t>(text.X), static_cast<std::int16_t>(text.Y), text.Text);
  }
  // The text size stays set until changed, so size 1 is restored for whatever is written next.
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  const auto pixels = Graph::PagePixels(Graph::GetActivePage());
  std::vector<bool> found(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i)
    found[i] = pixels[i] == value;
  return found;
}

// Keeps only the rows from firstRow down.
std::vector<bool> FromRow(std::vector<bool> mask, int firstRow) {
  const auto width = static_cast<std::size_t>(Graph::GetMaxX() + 1);
  // With rows of 640 pixels, a first row of 31 clears the first 19840 entries.
  std::fill(mask.begin(),
            mask.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(firstRow)), false);
  return mask;
}

TEST_F(TextDispTest, AFullPageCentresItsLinesUnderTheSubtitle) {
  // The longest line is centred on x = 319 and the others start at the same x: 39 letters of 8
  // pixels are 312 wide, and 319 - 156 = 163. Lines are 17 apart and the first stands 34 below the
  // subtitle. Each line raises the whole block by half of 17, so four lines lift the subtitle from
  // 157 to 123.
  struct Case {
    std::vector<std::string> Lines;
    int SubtitleX, SubtitleY, FirstLineY;
  };
  // Four lines, the longest of 39 visible characters; and a page with no lines at all.
  const std::vector<Case> cases{{{std::string(39, 'W'), "^RLift^a", "", "Drag"}, 163, 123, 157},
                                {{}, 319, 157, 191}};
  for (const Case& c : cases) {
    ScreenText.SubtitleString = "Subtitle";
    ScreenText.TitleString = "Title";
    std::vector<PlacedText> lines;
    for (std::size_t i = 0; i < c.Lines.size(); ++i) {
      const int line = static_cast<int>(i) + 1;
      ScreenText.StringsArray[line] = c.Lines[i];
      // The marked word appears in another colour, so it is missing from the black pixels. An
      // empty text stands in for it and keeps the row, so "Drag" is still expected three rows of
      // 17 below the first line.
      const std::string shown = c.Lines[i] == "^RLift^a" ? "" : c.Lines[i];
      lines.push_back({c.SubtitleX, c.FirstLineY + 17 * (line - 1), shown});
    }
    const std::uint8_t shownBefore = VisualPage;
    TextDisp::ShowText(VisualPage);
    // The page is built out of sight and then shown, so the visible page must have changed; the
    // active page follows it.
    ASSERT_NE(VisualPage, shownBefore);
    ASSERT_EQ(Graph::GetActivePage(), VisualPage);

    // The backdrop never draws black, and its strap's title lies above row 31.
    const std::vector<bool> black = PixelsOfValue(0);
    const std::vector<bool> subtitle = FromRow(PixelsOfValue(2), 31);
    // The comparison is written on the other page, so the page that was shown stays as it is.
    Graph::SetActivePage(GrWindow::ReverseOfPage(VisualPage));
    EXPECT_EQ(black, Expected(lines, 0)) << c.Lines.size() << " lines";
    EXPECT_EQ(subtitle, FromRow(Expected({{c.SubtitleX, c.SubtitleY, "Subtitle", 2}}, 2, 2), 31));
    EXPECT_EQ(TextDisp::CountLines(ScreenText.StringsArray), 0) << "the lines are used up";
    // The next round expects to start with the visible page active again.
    Graph::SetActivePage(VisualPage);
  }
}

TEST_F(TextDispTest, InTheTallModeThePageSpacesItsLinesFurtherApart) {
  // This mode has a single page, so ShowText has nothing to flip and the number stays 0.
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::High);
  ScreenText.StringsArray[1] = "First";
  ScreenText.StringsArray[2] = "Second";
  TextDisp::ShowText(VisualPage);
  EXPECT_EQ(VisualPage, 0) << "one page: nothing to flip";
  // Taken before the comparison, which clears and overwrites the only page there is.
  const std::vector<bool> black = PixelsOfValue(0);
  // "Second" is 48 wide, so both lines start at 319 - 24 = 295. They are 23 apart here against 17
  // in the other mode.
  EXPECT_EQ(black, Expected({{295, 239, "First"}, {295, 262, "Second"}}, 0));
  EXPECT_EQ(TextDisp::VerticalSeparationBetweenTextLines(), 16);
}

TEST_F(TextDispTest, WatchingThePageBeingWrittenEndsOnTheSamePage) {
  // Kept as a function because the first showing uses up the lines and the same page has to be
  // filled in again.
  const auto fill = [] {
    ScreenText.TitleString = "Stalls";
    ScreenText.SubtitleString = "The stall";
    ScreenText.Tint = TintType::GreenTint;
    ScreenText.WholeOrPartialGliderArt = WholeOrPartialGliderArtType::Partial;
    ScreenText.StringsArray[1] = "A wing ^Hstalls^a when the air";
    ScreenText.StringsArray[2] = "can no longer follow its upper surface.";
  };
  fill();
  TextDisp::ShowText(VisualPage);
  const auto pagePixels = Graph::PagePixels(VisualPage);
  // A copy, so the later drawing cannot change what the first showing left.
  const std::vector<std::uint8_t> shown(pagePixels.begin(), pagePixels.end());
  fill();
  TextDisp::ShowTextLettingUserSeeTextGoOn(VisualPage);
  const auto watched = Graph::PagePixels(VisualPage);
  // With both ends given, the comparison also fails when the sizes differ.
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), watched.begin(), watched.end()));
}

TEST_F(TextDispTest, ColourMarkersSwitchTheColourOfWhatFollowsAndTakeNoSpace) {
  ClearActivePage(1);
  ScreenText.StringsArray[1] = "Second ^Rred^l and back";
  ScreenText.StringsArray[2] = "stays ^";  // the colour lasts across lines; a lone marker shows nothing
  TextDisp::ShowTextXY(163, 200);
  const auto pixels = Graph::PagePixels(Graph::GetActivePage());
  const std::vector<std::uint8_t> written(pixels.begin(), pixels.end());

  // Called for its drawing only; the mask is dropped and whole pages are compared, colours
  // included. The markers take no room: "Second " is 7 letters of 8, so "red" starts at 163 + 56 =
  // 219 and the rest at 219 + 24 = 243. The second line is 12 lower and still in colour 7, set by
  // the marker ahead of " and back".
  Expected(
      {{163, 200, "Second ", 0}, {219, 200, "red", 60}, {243, 200, " and back", 7}, {163, 212, "stays ", 7}},
      0);
  const auto expected = Graph::PagePixels(Graph::GetActivePage());
  EXPECT_TRUE(std::equal(written.begin(), written.end(), expected.begin(), expected.end()));
}

// Pixels hold values from 0 to 15, so a colour above that is found by its lowest four bits: 57 &
// 15 = 9 and 20 & 15 = 4.
TEST_F(TextDispTest, TheHighlightLetterStandsOutFromEachTint) {
  const std::vector<std::pair<TintType, std::uint8_t>> cases{
      {TintType::GrayTint, 4},       {TintType::BlueTint, 57 & 15}, {TintType::GreenTint, 20 & 15},
      {TintType::CyanTint, 57 & 15}, {TintType::RedTint, 20 & 15},  {TintType::MagentaTint, 57 & 15},
      {TintType::BrownTint, 20 & 15}};
  for (const auto& [tint, value] : cases) {
    // The page is cleared to 15 here and to 1 in the comparison; neither is a highlight value, so
    // the masks hold nothing but the letter.
    ClearActivePage(15);
    ScreenText.StringsArray[1] = "^HW";
    TextDisp::ShowTextLinesXYWithIntelligentHiliteCapability(1, 10, 10, 17, ScreenText.StringsArray, tint);
    const std::vector<bool> highlighted = PixelsOfValue(value);
    EXPECT_EQ(highlighted, Expected({{10, 10, "W", value}}, value)) << "tint " << static_cast<int>(tint);
  }
}

TEST_F(TextDispTest, ABoxedTextStandsOnARaisedWhiteBoxWithAShadow) {
  ClearActivePage(1);
  // Three lines of 18 letters are 144 wide, from 100 to 244. The box adds 24 on either side,
  // giving 76 and 268. The lines are 12 apart and the last one ends at 82, so 8 above and below
  // give 42 and 90.
  for (int line = 1; line <= 3; ++line)
    ScreenText.StringsArray[line] = std::string(18, 'x');
  TextDisp::ShowTextXYWithBox(100, 50);
  // The box runs from (76, 42) to (268, 90): white, with light grey edges inside at the left and top
  // and outside at the right and bottom; the black shadow lies 6 pixels down and right.
  const std::vector<std::tuple<int, int, std::uint8_t>> points{
      {76, 42, 15}, {77, 43, 7},   {77, 88, 7}, {77, 89, 15}, {268, 90, 7}, {268, 42, 7},
      {76, 90, 7},  {267, 89, 15}, {75, 60, 1}, {76, 41, 1},  {269, 47, 1}, {269, 48, 0},
      {274, 96, 0}, {275, 96, 1},  {81, 91, 1}, {82, 91, 0},  {82, 97, 1}};
  for (const auto& [x, y, value] : points)
    EXPECT_EQ(ActivePixelAt(x, y), value) << x << ", " << y;
  // The text is black inside the box, starting at (100, 50).
  EXPECT_EQ(ActivePixelAt(100 + 1, 50 + 1), 15);
  // One black pixel in the first letter's 8 by 8 cell is enough, which keeps the test free of the
  // letter's exact shape.
  bool blackInside = false;
  for (int x = 100; x < 108; ++x) {
    for (int y = 50; y < 58; ++y)
      blackInside = blackInside || ActivePixelAt(x, y) == 0;
  }
  EXPECT_TRUE(blackInside);
}

TEST_F(TextDispTest, CountLinesCountsUpToTheLastLineThatIsNotEmpty) {
  const std::vector<std::pair<std::vector<int>, int>> cases{
      {{}, 0}, {{1}, 1}, {{3}, 3}, {{1, 16}, 16}, {{2, 5}, 5}};
  for (const auto& [filled, expected] : cases) {
    QuestionArrayType lines;
    for (const int line : filled)
      lines[line] = "x";
    EXPECT_EQ(TextDisp::CountLines(lines), expected);
  }
}

TEST_F(TextDispTest, WritingTheScreenTextUsesItUpButAnnotatingLeavesItAlone) {
  ScreenText.TitleString = "Kept";
  ScreenText.StringsArray[2] = "Lift";
  TextDisp::ShowAnnotationXY(10, 10, ScreenText.StringsArray);
  TextDisp::ShowAnnotationXYVertical(10, 200, ScreenText.StringsArray);
  EXPECT_EQ(ScreenText.StringsArray[2], "Lift");
  // ShowTextXY takes no array but reads ScreenText itself, and clears its lines while leaving the
  // title.
  TextDisp::ShowTextXY(10, 10);
  EXPECT_EQ(TextDisp::CountLines(ScreenText.StringsArray), 0);
  EXPECT_EQ(ScreenText.TitleString, "Kept");
}

TEST_F(TextDispTest, AVerticalAnnotationReadsUpwardsAndPutsTheTextStyleBack) {
  ClearActivePage(1);
  QuestionArrayType lines;
  lines[1] = "Up";
  lines[2] = "Up";
  // The colour is set once and serves all the writing in this test, since clearing the page
  // changes only the fill style.
  Graph::SetColor(4);
  TextDisp::ShowAnnotationXYVertical(100, 200, lines);
  const std::vector<bool> written = PixelsOfValue(4);
  // A letter written now lies right of and below its point: horizontal, left and top again.
  ClearActivePage(1);
  // Written without setting any style, so its place and direction show what the annotation left
  // behind. The same letter is written at the end with the style set explicitly, for comparison.
  Graph::OutTextXY(300, 100, "W");
  const std::vector<bool> afterwards = PixelsOfValue(4);

  // Each line's baseline starts at (100 + 10 (i - 1), 200) and runs up the screen.
  ClearActivePage(1);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::BottomText);
  Graph::OutTextXY(100, 200, "Up");
  Graph::OutTextXY(110, 200, "Up");
  EXPECT_EQ(written, PixelsOfValue(4));
  ClearActivePage(1);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::OutTextXY(300, 100, "W");
  EXPECT_EQ(afterwards, PixelsOfValue(4));
}

TEST_F(TextDispTest, TheStrapCarriesItsTitleBetweenTwoEdges) {
  // Both kinds of strap must write the title itself alike. Further colours used for embossing do
  // not matter, since only pixels of value 14 are compared.
  for (const bool embossed : {false, true}) {
    ClearActivePage(1);
    if (embossed) {
      TitleStrap::EmbossedTitleOnStrap(14, "Drag", 9, 12);
    } else {
      TitleStrap::TitleOnStrap(14, "Drag", 9, 12);
    }
    EXPECT_EQ(TitleStrap::BottomOfTitle(), 31);
    // Looks at the first and last row of each edge, 0 and 2 in colour 9 and 28 and 30 in colour
    // 12, then at the rows next to them, which must keep the cleared value 1. Column 5 is far from
    // the centred title.
    for (int y : {0, 2})
      EXPECT_EQ(ActivePixelAt(5, y), 9) << y;
    for (int y : {28, 30})
      EXPECT_EQ(ActivePixelAt(5, y), 12) << y;
    for (int y : {3, 27, 31})
      EXPECT_EQ(ActivePixelAt(5, y), 1) << y;
    // The title at size 2, centred on (319, 8).
    const std::vector<bool> title = PixelsOfValue(14);
    ClearActivePage(1);
    Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
    Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
    Graph::SetColor(14);
    Graph::OutTextXY(319, 8, "Drag");
    Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
    Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
    EXPECT_EQ(title, PixelsOfValue(14)) << (embossed ? "embossed" : "plain");
  }
}

}  // namespace
