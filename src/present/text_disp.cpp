/*
 * Writes pages, boxes and annotations of text, placing them by line count and longest line. Most
 * routines take their lines from ScreenText and end in GutsOfShowTextLinesXY, which interprets the
 * colour markers and then empties the buffer. All measuring must therefore come before the
 * writing, and the buffer must be filled again before the next text. The annotation routines
 * instead print a caller's buffer as it stands and leave it intact.
 */
#include "present/text_disp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "present/glider_art.h"

namespace TextDisp {
namespace {

// While the user watches a page being written, each line appears a moment after the one before.
constexpr std::uint32_t LineAppearsAfterMs = 30;

// A marker and its letter take two characters but no width: "^RStop" counts 6 - 2 = 4. The lower
// limit catches a line holding nothing but "^", which would give -1.
int VisibleLength(std::string_view line) {
  const auto markers = std::count(line.begin(), line.end(), ColorMarkerStart);
  return std::max(0, static_cast<int>(line.size()) - 2 * static_cast<int>(markers));
}

// The highlight that stands out from the backdrop's cast.
ColorType HighlightColor(TintType tint) {
  switch (tint) {
    case TintType::GrayTint:
      return 4;
    case TintType::BlueTint:
    case TintType::CyanTint:
    case TintType::MagentaTint:
      return 57;
    case TintType::GreenTint:
    case TintType::RedTint:
    case TintType::BrownTint:
      return 20;
  }
  return 4;
}

struct MarkerColorType {
  char Letter;
  ColorType Color;
};
// Case matters: 'R' gives 60 and 'r' gives 4. H is absent because its colour depends on the tint,
// and MarkerColor settles it first.
constexpr std::array<MarkerColorType, 22> MarkerColors{
    {{'A', 56}, {'D', 56}, {'d', 56}, {'B', 20}, {'b', 20}, {'C', 59}, {'G', 58}, {'L', 7},
     {'l', 7},  {'M', 61}, {'R', 60}, {'U', 57}, {'W', 63}, {'w', 63}, {'Y', 62}, {'y', 62},
     {'a', 0},  {'u', 1},  {'g', 2},  {'c', 3},  {'r', 4},  {'m', 5}}};

// An unknown letter keeps the colour in force: a slip in a text costs a colour, not a word.
ColorType MarkerColor(char letter, TintType tint, ColorType currentColor) {
  if (letter == 'H' || letter == 'h')
    return HighlightColor(tint);
  for (const MarkerColorType& marker : MarkerColors) {
    if (marker.Letter == letter)
      return marker.Color;
  }
  return currentColor;
}

// Writes one line piece by piece, switching colour at each marker. A "^" at the very end of a line
// has no letter to name a colour and is dropped.
void WriteMarkedLine(std::int16_t x, std::int16_t y, std::string_view line, TintType tint) {
  // "ab^Rcd" writes "ab" at x, sets colour 60, moves the pen on by the width of "ab", drops four
  // characters and writes "cd". The min keeps a final "^" from removing more than is left.
  int penX = x;
  while (true) {
    const std::size_t marker = line.find(ColorMarkerStart);
    const std::string_view piece = line.substr(0, marker);
    if (!piece.empty())
      Graph::OutTextXY(ToCoord(penX), y, piece);
    if (marker == std::string_view::npos)
      return;
    if (marker + 1 < line.size())
      Graph::SetColor(MarkerColor(line[marker + 1], tint, Graph::GetColor()));
    penX += Graph::TextWidth(piece);
    line.remove_prefix(std::min(marker + 2, line.size()));
  }
}

// Black is set once, before the first line, so a marker's colour carries over into later lines
// until another marker changes it. At the end every line of the buffer is cleared, including those
// beyond the number shown.
void GutsOfShowTextLinesXY(int numberOfLinesToDisplay, std::int16_t x, std::int16_t y,
                           int textVerticalSeparation, QuestionArrayType& stringsArray, TintType tint,
                           std::uint32_t pauseBeforeLineMs) {
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetColor(0);
  for (int i = 1; i <= numberOfLinesToDisplay; ++i) {
    if (pauseBeforeLineMs > 0)
      Clock::Delay(pauseBeforeLineMs);
    WriteMarkedLine(x, ToCoord(y + textVerticalSeparation * (i - 1)), stringsArray[i], tint);
  }
  for (auto& line : stringsArray.Lines)
    line.Clear();
}

// Returns to size 1 and colour 0, so that the body text does not inherit the subtitle's look.
void Subtitle(int x, int y, std::string_view s) {
  Graph::SetColor(GliderArt::HijackedColors[GliderArt::TitleText]);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::OutTextXY(ToCoord(x), ToCoord(y), s);
  Graph::SetColor(0);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
}

void ShowTextMainStuff(std::uint8_t& visualPage, bool letUserSeeTextAppear) {
  const TintType tint = ScreenText.Tint;
  const int maxX = InitGraf::MaxX();
  const int maxY = InitGraf::MaxY();
  const int textVerticalSeparation = maxY / 20;
  const int numberOfLinesToDisplay = CountLines(ScreenText.StringsArray);
  // The two extra steps hold the subtitle. With MaxY 479 and 10 lines: step 23, space 276,
  // subtitle at 101, main text at 147.
  const int spaceNeeded = textVerticalSeparation * (numberOfLinesToDisplay + 2);
  const int topMarginToSubtitle = (maxY - spaceNeeded) / 2;
  const int topMarginToMainText = topMarginToSubtitle + 2 * textVerticalSeparation;
  const int leftTextMargin =
      (maxX - WidthOfLongestTextLine(numberOfLinesToDisplay, ScreenText.StringsArray)) / 2;

  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  GliderArt::TextBackdrop(ScreenText.WholeOrPartialGliderArt, ScreenText.TitleString);
  // Flipping the page before the text is written lets the user watch the lines arrive; otherwise
  // the page is finished out of sight and flipped last.
  if (letUserSeeTextAppear) {
    GliderArt::TintTextScreenBackdrop(tint);
    GrWindow::ChangeVisualPage(visualPage);
  }
  Subtitle(leftTextMargin, topMarginToSubtitle, ScreenText.SubtitleString);
  GutsOfShowTextLinesXY(numberOfLinesToDisplay, ToCoord(leftTextMargin), ToCoord(topMarginToMainText),
                        textVerticalSeparation, ScreenText.StringsArray, tint,
                        letUserSeeTextAppear ? LineAppearsAfterMs : 0);
  if (!letUserSeeTextAppear) {
    GliderArt::TintTextScreenBackdrop(tint);
    GrWindow::ChangeVisualPage(visualPage);
  }
}

// The lines at (x, y) on a raised white box with a black shadow: 24 pixels of margin left and right,
// 8 above and one line step below.
void TextXYWithBox(std::int16_t x, std::int16_t y) {
  // For text at (100, 50) with 3 lines, the longest of 20 letters, and a step of 16, the box runs
  // from (76, 42) to (284, 106). It is drawn first, as it would cover the text.
  const int numberOfLines = CountLines(ScreenText.StringsArray);
  const int separation = VerticalSeparationBetweenTextLines();
  const int margin = Graph::TextWidth("MMM");
  const int left = x - margin;
  const int top = y - Graph::TextHeight("M");
  const int right = left + WidthOfLongestTextLine(numberOfLines, ScreenText.StringsArray) + 2 * margin;
  const int bottom = top + numberOfLines * separation + separation;
  Graphics::ShadowBoxWithRaisedEdge(63, 0, ToCoord(left), ToCoord(top), ToCoord(right), ToCoord(bottom));
  ShowTextLinesXY(numberOfLines, x, y, separation, ScreenText.StringsArray);
}

int CentredLeft() {
  const int numberOfLines = CountLines(ScreenText.StringsArray);
  return (InitGraf::MaxX() - WidthOfLongestTextLine(numberOfLines, ScreenText.StringsArray)) / 2;
}

}  // namespace

// Empties the lines only; title, subtitle and tint stay.
void ZeroText() {
  for (auto& line : ScreenText.StringsArray.Lines)
    line.Clear();
}

void ShowText(std::uint8_t& visualPage) {
  ShowTextMainStuff(visualPage, false);
}

void ShowTextLettingUserSeeTextGoOn(std::uint8_t& visualPage) {
  ShowTextMainStuff(visualPage, true);
}

void ShowTextXY(std::int16_t x, std::int16_t y) {
  ShowTextLinesXY(CountLines(ScreenText.StringsArray), x, y, VerticalSeparationBetweenTextLines(),
                  ScreenText.StringsArray);
}

void ShowTextXYWithBox(std::int16_t x, std::int16_t y) {
  TextXYWithBox(x, y);
}

void ShowTextCentered() {
  const int numberOfLines = CountLines(ScreenText.StringsArray);
  const int separation = VerticalSeparationBetweenTextLines();
  const int top = (InitGraf::MaxY() - numberOfLines * separation) / 2;
  ShowTextLinesXY(numberOfLines, ToCoord(CentredLeft()), ToCoord(top), separation, ScreenText.StringsArray);
}

// CentredLeft gives the left edge of the text, and the box adds the same margin on both sides, so
// it is centred as well.
void ShowTextCenteredHorizontallyWithBox(std::int16_t y) {
  TextXYWithBox(ToCoord(CentredLeft()), y);
}

// Markers are printed as ordinary characters, and colour, font and alignment are whatever the
// caller has set.
void ShowAnnotationXY(std::int16_t x, std::int16_t y, const QuestionArrayType& textBuffer) {
  const int numberOfLines = CountLines(textBuffer);
  const int separation = VerticalSeparationBetweenTextLines();
  for (int i = 1; i <= numberOfLines; ++i) {
    Graph::OutTextXY(x, ToCoord(y + separation * (i - 1)), textBuffer[i]);
  }
}

// Each further line stands 10 pixels to the right: x, x + 10, x + 20. Afterwards the style is set
// to horizontal, size 1, left and top, whatever it was before.
void ShowAnnotationXYVertical(std::int16_t x, std::int16_t y, const QuestionArrayType& textBuffer) {
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::BottomText);
  const int numberOfLines = CountLines(textBuffer);
  for (int i = 1; i <= numberOfLines; ++i)
    Graph::OutTextXY(ToCoord(x + 10 * (i - 1)), y, textBuffer[i]);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
}

// Uses the gray tint, so an H marker gives colour 4 here; the next routine lets the caller choose
// the tint.
void ShowTextLinesXY(int numberOfLinesToDisplay, std::int16_t x, std::int16_t y, int textVerticalSeparation,
                     QuestionArrayType& stringsArray) {
  GutsOfShowTextLinesXY(numberOfLinesToDisplay, x, y, textVerticalSeparation, stringsArray,
                        TintType::GrayTint, 0);
}

void ShowTextLinesXYWithIntelligentHiliteCapability(int numberOfLinesToDisplay, std::int16_t x,
                                                    std::int16_t y, int textVerticalSeparation,
                                                    QuestionArrayType& stringsArray, TintType tint) {
  GutsOfShowTextLinesXY(numberOfLinesToDisplay, x, y, textVerticalSeparation, stringsArray, tint, 0);
}

int CountLines(const QuestionArrayType& stringsArray) {
  for (int line = MaxTextLinesOnScreen; line >= 1; --line) {
    if (!stringsArray[line].empty())
      return line;
  }
  return 0;
}

// Counts letters rather than measuring each line, which is exact only while all letters are as
// wide as "W".
int WidthOfLongestTextLine(int numberOfLinesToDisplay, const QuestionArrayType& stringsArray) {
  int longest = 0;
  for (int i = 1; i <= numberOfLinesToDisplay; ++i)
    longest = std::max(longest, VisibleLength(stringsArray[i]));
  return longest * Graph::TextWidth("W");
}

// MaxY 479 gives 14 + 2 = 16 pixels, and 349 gives 12.
int VerticalSeparationBetweenTextLines() {
  return InitGraf::MaxY() / 34 + 2;
}

}  // namespace TextDisp
