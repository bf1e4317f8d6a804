/*
 * Lays out and draws multiple-choice questions, and runs the pointer loop that questions and menus
 * share. ShowMultVerticallyShifted measures the question lines and the screen text, records the
 * box and prompt position, and fills in the area of each option shown; MultControl or MenuControl
 * then tests the pointer against those areas until a press lands on an option or a strip item.
 * Option texts are read from the shared screen text at every redraw, not stored with the options.
 * The prompt and feedback routines rely on the box position left by the last question drawn, so a
 * question must be shown before they are used.
 */
#include "present/mult.h"

#include <algorithm>
#include <string>

#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/script_targets.h"
#include "machine/trace.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/text_disp.h"

namespace Mult {
namespace {

constexpr std::string_view ScriptGroup = "option";
constexpr int FirstPromptLine = 11;
// An even number, so that the last flash is drawn in colour 62.
constexpr int PromptFlashes = 10;
constexpr std::uint32_t PromptFlashIntervalMs = 100;

// Set by ShowMultVerticallyShifted and shared by the prompt routines. PromptTop lies one character
// depth above the first prompt line, not on it.
RectangleType MainBox;
std::int16_t PromptTop = 0;

// The last non-empty line among first ... last, counted from first (0 when all are empty).
int LinesUsed(const QuestionArrayType& lines, int first, int last) {
  for (int line = last; line >= first; --line) {
    if (!lines[line].empty())
      return line - first + 1;
  }
  return 0;
}

// A count of options beyond the ten there are would reach past the option records.
int OptionsThatExist(int number) {
  return std::clamp(number, 0, MaxOptionsOnScreen);
}

// Widths here count every character, colour markers included.
int WidthOfLongest(const QuestionArrayType& lines, int count) {
  std::size_t longest = 0;
  for (int line = 1; line <= count; ++line)
    longest = std::max(longest, lines[line].size());
  return static_cast<int>(longest) * InitGraf::CharacterWidth();
}

void FilledBar(int x1, int y1, int x2, int y2, ColorType color) {
  Graph::SetFillStyle(Graph::SolidFill, color);
  Graph::Bar(ToCoord(x1), ToCoord(y1), ToCoord(x2), ToCoord(y2));
}

void ThickFrame(const RectangleType& area, ColorType color) {
  Graphics::SetThickness(Graph::ThickWidth);
  Graph::SetColor(color);
  Graph::Rectangle(area.TopLeft.X, area.TopLeft.Y, area.BottomRight.X, area.BottomRight.Y);
  // Thickness is shared drawing state, so it is set back for the thin lines drawn afterwards.
  Graphics::SetThickness(Graph::NormWidth);
}

// A square at the left of the option's area, with a shadow.
void ChosenMark(const OptionInfoType& option, bool hilited) {
  const int left = option.HiliteCoords.TopLeft.X;
  const int top = option.HiliteCoords.TopLeft.Y;
  const int width = InitGraf::CharacterWidth();
  const int depth = InitGraf::CharacterDepth();
  // The shadow is drawn first, one pixel right and down, so that the square covers all but its
  // edge. For an area at (100, 50) and a character of 8 by 16, the square spans x 92 to 100 and y
  // 58 to 74.
  FilledBar(left - width + 1, top + depth / 2 + 1, left + 1, top + depth * 3 / 2 + 1, 56);
  FilledBar(left - width, top + depth / 2, left, top + depth * 3 / 2, hilited ? 57 : 1);
}

// The number selects the line of the screen text, so the text there must still belong to this
// option when the highlight changes.
void WriteOptionText(const OptionInfoType& option, int number, ColorType color) {
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetColor(color);
  Graph::OutTextXY(option.TextCoords.X, option.TextCoords.Y, ScreenText.StringsArray[number]);
}

// Question style inverts the area row by row in XOR, so that the same call takes the highlight off
// again; menu style frames it and recolours the text.
void HiliteOrDeHiliteOption(int number, bool hilited, bool bars, bool rectangleRequired,
                            const OptionsInfoType& optionsInfo) {
  const OptionInfoType& option = optionsInfo[number];
  if (option.Chosen)
    ChosenMark(option, hilited);
  if (rectangleRequired) {
    const RectangleType& area = option.HiliteCoords;
    // XOR with 56 turns the box's 7 into 63 and text in 0 into 56, and a second pass restores
    // both. Calls must therefore alternate between on and off; two in the same direction would
    // cancel out.
    if (bars) {
      Graphics::SetThickness(Graph::NormWidth);
      Graph::SetWriteMode(Graph::XORPut);
      Graph::SetColor(56);
      for (int row = area.TopLeft.Y; row <= area.BottomRight.Y; ++row) {
        Graph::Line(area.TopLeft.X, ToCoord(row), area.BottomRight.X, ToCoord(row));
      }
      // Left in XOR mode, all later drawing would mix with what is already on the screen.
      Graph::SetWriteMode(Graph::CopyPut);
    } else {
      ThickFrame(area, hilited ? option.HiliteRectColor : option.DullRectColor);
    }
  }
  // With bars the text has already been inverted along with its area, so it is redrawn only in
  // menu style.
  if (!bars)
    WriteOptionText(option, number, hilited ? option.HiliteTextColor : option.DullTextColor);
}

// The number is also the index into OverviewTexts, which has entries 0 to 7 with 0 kept for the
// prompt, so a menu must offer at most seven options. Filling the box first wipes the previous
// overview.
void ShowOverview(const MenuInfoType& menuInfo, const OptionInfoType& option, int number) {
  const RectangleType& box = menuInfo.OverviewBox;
  FilledBar(box.TopLeft.X, box.TopLeft.Y, box.BottomRight.X, box.BottomRight.Y, menuInfo.OverviewBlankColor);
  if (menuInfo.BrightOverviews) {
    Graph::SetColor(option.HiliteTextColor);
  } else {
    ThickFrame(box, option.HiliteRectColor);
    Graph::SetColor(option.DullTextColor);
  }
  TextDisp::ShowAnnotationXY(ToCoord(box.TopLeft.X + 30), ToCoord(box.TopLeft.Y + 20),
                             menuInfo.OverviewTexts[static_cast<std::size_t>(number)]);
}

// How the shared loop behaves. Menu is borrowed from the caller for the length of the loop, and
// its being null is also the test for a question.
struct ChoiceStyleType {
  bool Bars = false;
  bool RectangleRequired = false;
  const MenuInfoType* Menu = nullptr;  // the overview box in menu style; none for a question
};

// The option under the point: the last whose area holds it, edges included; 0 for none. When it
// changed, the highlight (and in a menu the overview) follows.
OptionRangeType CheckForCursorOnOption(std::int16_t x, std::int16_t y, OptionRangeType previous,
                                       const OptionsInfoType& optionsInfo, int numberOfOptions,
                                       const ChoiceStyleType& style) {
  OptionRangeType found = 0;
  for (int number = 1; number <= numberOfOptions; ++number) {
    const RectangleType& area = optionsInfo[number].HiliteCoords;
    if (x >= area.TopLeft.X && x <= area.BottomRight.X && y >= area.TopLeft.Y && y <= area.BottomRight.Y) {
      found = static_cast<OptionRangeType>(number);
    }
  }
  // Leaving early avoids redrawing on every poll, and in question style it is essential:
  // highlighting the same option again would invert it back to dull.
  if (found == previous)
    return found;

  // The pointer is taken off the screen while the area beneath it is redrawn, and put back only if
  // it was in use.
  const bool cursorShown = User::CursorRequired;
  if (cursorShown)
    User::HideMouseCursor();
  // Zero stands for no option and has no record in OptionsInfo, so it must be kept away from the
  // highlight routine.
  if (previous != 0)
    HiliteOrDeHiliteOption(previous, false, style.Bars, style.RectangleRequired, optionsInfo);
  if (found != 0)
    HiliteOrDeHiliteOption(found, true, style.Bars, style.RectangleRequired, optionsInfo);
  if (style.Menu != nullptr) {
    if (found != 0) {
      ShowOverview(*style.Menu, optionsInfo[found], found);
    } else {
      // The pointer has left the options, so the general prompt replaces the last overview.
      MenuPromptSpecifyingTextColor(*style.Menu, style.Menu->OverviewPromptColor);
    }
  }
  if (cursorShown)
    User::ShowMouseCursor();
  return found;
}

// The first three lines of the screen text, the second and third one step of two letters apart.
void OutPromptXY(int x, int y, ColorType color) {
  const int step = 2 * Graph::TextHeight("M");
  Graph::SetColor(color);
  Graph::OutTextXY(ToCoord(x), ToCoord(y), ScreenText.StringsArray[1]);
  for (int line = 2; line <= 3; ++line) {
    if (!ScreenText.StringsArray[line].empty()) {
      Graph::OutTextXY(ToCoord(x), ToCoord(y + step * (line - 1)), ScreenText.StringsArray[line]);
    }
  }
}

// Reminds the user what to do: the prompt flashes red and yellow and ends yellow over a black shadow.
void FlashPrompt() {
  const bool cursorShown = User::CursorRequired;
  if (cursorShown)
    User::HideMouseCursor();
  const QuestionArrayType saved = ScreenText.StringsArray;
  for (int line = 1; line <= MaxTextLinesOnScreen - FirstPromptLine + 1; ++line) {
    ScreenText.StringsArray[line] = saved[line + FirstPromptLine - 1];
  }
  ClearPrompt();
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  // The shadow is drawn once, one pixel right and down of the flashing text. The flashes are then
  // drawn over each other in place, with no clearing between them.
  OutPromptXY(MainBox.TopLeft.X + 21, PromptTop + 3, 0);
  for (int flash = 1; flash <= PromptFlashes; ++flash) {
    // The pause is skipped before the first flash, so ten flashes take nine pauses, about 0.9
    // seconds, during which the pointer is not polled.
    if (flash > 1)
      Clock::Delay(PromptFlashIntervalMs);
    OutPromptXY(MainBox.TopLeft.X + 20, PromptTop + 2, flash % 2 == 1 ? 60 : 62);
  }
  ScreenText.StringsArray = saved;
  if (cursorShown)
    User::ShowMouseCursor();
}

// Scripts click an option near the middle of its area, inside the band the pointer is held to.
void PublishOptionsForScripts(const OptionsInfoType& optionsInfo, int numberOfOptions, int rightLimit,
                              int bottomLimit) {
  // Both limits must be at least 10, since std::clamp needs its lower bound not to exceed the
  // upper one.
  for (int number = 1; number <= numberOfOptions; ++number) {
    const RectangleType& area = optionsInfo[number].HiliteCoords;
    const int x = std::clamp((area.TopLeft.X + area.BottomRight.X) / 2, 10, rightLimit);
    const int y = std::clamp((area.TopLeft.Y + area.BottomRight.Y) / 2, 10, bottomLimit);
    ScriptTargets::Publish(ScriptGroup, std::to_string(number), {x, y});
  }
}

// The loop behind MultControl and MenuControl. It prepares the strip and pointer, polls until a
// press lands on something, then undoes the preparation before reporting. The option pressed stays
// highlighted on the screen.
MeaningType MultAndMenuControl(const GrWindow::ViewportDetailsType& viewport, OptionsInfoType& optionsInfo,
                               OptionRangeType& optionItem, int numberOfOptionsRequested,
                               const ChoiceStyleType& style) {
  const int numberOfOptionsDisplayed = OptionsThatExist(numberOfOptionsRequested);
  Strip::StripInfo.CursorIndex = Strip::Setup(viewport, Strip::CursorParkPositionType::ParkHigh);
  // The loop starts with nothing highlighted, so the options must stand on the screen in their
  // dull state; in question style a highlight left over would be inverted away when the pointer
  // reached it.
  optionItem = 0;
  // Waits for the press that led here to end, otherwise a button still held would choose at once.
  while (!User::BothReleased()) {
  }
  // Read after Setup has prepared the strip for this viewport. The pointer is held between 10 and
  // these limits, and the same limits bound the places published for scripts.
  const int rightLimit = Strip::StripInfo.Strip.ActiveItems[0].CursorSensetiveRectangle.RightX;
  const int bottomLimit = Strip::StripInfo.CommonInfo.CenterY;
  User::ConfineMouseHoriz(10, ToCoord(rightLimit));
  User::ConfineMouseVert(10, ToCoord(bottomLimit));
  User::ActivateCursor(User::CursorRequired);
  Strip::PublishItemsForScripts();
  PublishOptionsForScripts(optionsInfo, numberOfOptionsDisplayed, rightLimit, bottomLimit);

  // A fresh press on no option and no strip item went astray: the error tone, and in a question the
  // prompt flashes; once per press, so a held button does not repeat it, and both buttons together
  // are no press at all.
  MeaningType meaning = MeaningType::None;
  bool wasDown = false;
  while (true) {
    User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
    // optionItem goes in as the option highlighted so far and comes back as the one now under the
    // pointer, so it carries the highlight from one poll to the next.
    optionItem = CheckForCursorOnOption(User::MouseX, User::MouseY, optionItem, optionsInfo,
                                        numberOfOptionsDisplayed, style);
    meaning = Strip::CheckForCursorInStrip(Strip::StripInfo.CursorIndex, User::MouseX, User::MouseY);
    const bool down = User::SingleButton(User::MouseButton);
    // This tests the button being down, not a fresh press: a press begun on empty ground and
    // dragged, still held, onto an option counts as choosing it.
    if (down && (optionItem != 0 || meaning != MeaningType::None))
      break;
    if (down && !wasDown) {
      Strip::UhOh();
      if (style.Menu == nullptr)
        FlashPrompt();
    }
    wasDown = down;
  }

  User::DeactivateCursor(User::CursorRequired);
  User::UnconfineMouse();
  ScriptTargets::ClearGroup(ScriptGroup);
  Strip::WithdrawItemsForScripts();
  // An option takes precedence over a strip item, and None tells the caller to look at optionItem.
  // Toggling means that pressing a chosen option again takes the choice back. The mark is not
  // redrawn here.
  if (optionItem != 0) {
    optionsInfo[optionItem].Chosen = !optionsInfo[optionItem].Chosen;
    meaning = MeaningType::None;
    Trace::Event("option", optionItem);
  }
  Strip::ZeroStrip();
  Trace::Event({"strip", MeaningName(meaning)});
  return meaning;
}

}  // namespace

void StartModule() {
  MainBox = {};
  PromptTop = 0;
  PictureMultBadUserCorrector = {};
}

void DefaultColors(OptionsInfoType& optionsInfo) {
  for (OptionInfoType& option : optionsInfo.Options) {
    option.DullTextColor = 0;
    option.HiliteTextColor = 56;
    option.DullRectColor = 7;
    option.HiliteRectColor = 63;
  }
}

void ZeroChosen(OptionsInfoType& optionsInfo) {
  for (OptionInfoType& option : optionsInfo.Options)
    option.Chosen = false;
}

void ZeroQuestion(QuestionArrayType& questionArray) {
  for (auto& line : questionArray.Lines)
    line.Clear();
}

void LoadQuestion(std::uint16_t textIndex, MultInfoType& multInfo) {
  // Reading continues from the current place in the file, so the seek has to come first.
  DiskText::SeekTextBlock(textIndex);
  DiskText::ReadTextLinesIntoSpecifiedArrayFromCurrentPlaceToTerminatorSpec(0, multInfo.QuestionArray);
}

void SetPromptLine(std::string_view prompt) {
  ScreenText.StringsArray[FirstPromptLine] = prompt;
}

void ShowMult(MultInfoType& multInfo) {
  ShowMultVerticallyShifted(multInfo, 0);
}

// Stacks question, options and prompt at one spacing and centres them below the title bar. With
// maxY 479, a letter height of 8, two question lines, four options and one prompt line, the
// spacing is 23, the title bar 39 and the space needed 207, so unshifted the question starts at
// 155, the options at 224 and the prompt at 339, in a box from 132 to 362.
void ShowMultVerticallyShifted(MultInfoType& multInfo, std::int16_t verticalShiftReceived) {
  const int maxX = InitGraf::MaxX();
  const int maxY = InitGraf::MaxY();
  const int separation = maxY / 20;  // both between lines and between options
  const QuestionArrayType& screenLines = ScreenText.StringsArray;

  // The counts come from the last non-empty lines, and must be taken before the question lines are
  // cleared further down.
  const int numberOfQLines = LinesUsed(multInfo.QuestionArray, 1, MaxQLines);
  const int numberOfOptions = LinesUsed(screenLines, 1, MaxOptionsOnScreen);
  multInfo.NumberOfOptionsDisplay = static_cast<OptionRangeType>(numberOfOptions);
  const int numberOfPromptLines = LinesUsed(screenLines, FirstPromptLine, MaxTextLinesOnScreen);

  int spaceNeeded = numberOfQLines * separation + separation + numberOfOptions * separation;
  // Without a prompt, neither its lines nor the gap above them are reserved.
  if (numberOfPromptLines > 0)
    spaceNeeded += numberOfPromptLines * separation + separation;

  const int letterHeight = Graph::TextHeight("M");
  const int titleBarDepth = 4 * letterHeight + maxY / 60;
  const int topMarginToQuestion =
      titleBarDepth + (maxY - titleBarDepth - spaceNeeded) / 2 + verticalShiftReceived;
  const int topMarginToTopOption = topMarginToQuestion + numberOfQLines * separation + separation;
  const int topMarginToPrompt = topMarginToTopOption + numberOfOptions * separation + separation;
  PromptTop = ToCoord(topMarginToPrompt - InitGraf::CharacterDepth());

  const int widthOfLongestOption = WidthOfLongest(screenLines, numberOfOptions);
  const int widthOfLongestOfAll =
      std::max(WidthOfLongest(multInfo.QuestionArray, numberOfQLines), widthOfLongestOption);
  // Questions stand at the left of the screen unless they are very wide.
  const int leftTextMargin = std::min((maxX - widthOfLongestOfAll) / 2, maxX / 8);

  const int margin = Graph::TextWidth("MMM");
  const int boxLeft = leftTextMargin - margin;
  const int boxTop = topMarginToQuestion - separation;
  MainBox = {
      {ToCoord(boxLeft), ToCoord(boxTop)},
      {ToCoord(boxLeft + widthOfLongestOfAll + 2 * margin), ToCoord(boxTop + spaceNeeded + separation)}};
  Graphics::ShadowBoxWithRaisedEdge(7, 0, MainBox.TopLeft.X, MainBox.TopLeft.Y, MainBox.BottomRight.X,
                                    MainBox.BottomRight.Y);

  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetColor(4);
  for (int line = 1; line <= numberOfQLines; ++line) {
    Graph::OutTextXY(ToCoord(leftTextMargin), ToCoord(topMarginToQuestion + (line - 1) * separation),
                     multInfo.QuestionArray[line]);
  }
  // Showing the same question again needs LoadQuestion first; otherwise the box is laid out
  // without question lines.
  ZeroQuestion(multInfo.QuestionArray);

  // The areas of neighbouring options meet without overlapping.
  const int letterWidth = Graph::TextWidth("M");
  // With a spacing of 23 and letters 8 high the half gap is 7, so an option's area ends 15 below
  // its text top and the next begins at 16.
  const int halfGap = (separation - letterHeight) / 2;
  for (int number = 1; number <= numberOfOptions; ++number) {
    OptionInfoType& option = multInfo.OptionsInfo[number];
    const int textY = topMarginToTopOption + (number - 1) * separation;
    option.TextCoords = {ToCoord(leftTextMargin), ToCoord(textY)};
    // The areas all take the width of the longest option plus a letter on either side, so the
    // highlights line up. Options beyond the number shown keep whatever places they had.
    option.HiliteCoords = {{ToCoord(leftTextMargin - letterWidth), ToCoord(textY - halfGap)},
                           {ToCoord(leftTextMargin + widthOfLongestOption + letterWidth),
                            ToCoord(textY + letterHeight + halfGap)}};
  }

  Graph::SetColor(56);
  for (int line = FirstPromptLine; line <= MaxTextLinesOnScreen; ++line) {
    Graph::OutTextXY(ToCoord(leftTextMargin),
                     ToCoord(topMarginToPrompt + (line - FirstPromptLine) * separation), screenLines[line]);
  }
  ShowOptions(multInfo.OptionsInfo, true, numberOfOptions);
}

void ShowOptions(const OptionsInfoType& optionsInfo, bool rectanglesRequired, int numberRequested) {
  const int number = OptionsThatExist(numberRequested);
  Graphics::SetThickness(Graph::NormWidth);
  for (int i = 1; i <= number; ++i) {
    const OptionInfoType& option = optionsInfo[i];
    if (rectanglesRequired) {
      const RectangleType& area = option.HiliteCoords;
      Graph::SetColor(option.DullRectColor);
      Graph::Rectangle(area.TopLeft.X, area.TopLeft.Y, area.BottomRight.X, area.BottomRight.Y);
    }
    WriteOptionText(option, i, option.DullTextColor);
    // Marks are drawn in the dull state because no option is highlighted until the choice loop
    // runs.
    if (option.Chosen)
      ChosenMark(option, false);
  }
}

MeaningType MultControl(const GrWindow::ViewportDetailsType& viewport, OptionsInfoType& optionsInfo,
                        OptionRangeType& optionItem, int numberOfOptionsDisplayed) {
  return MultAndMenuControl(viewport, optionsInfo, optionItem, numberOfOptionsDisplayed,
                            {.Bars = true, .RectangleRequired = true, .Menu = nullptr});
}

MeaningType MenuControl(const GrWindow::ViewportDetailsType& viewport, OptionsInfoType& optionsInfo,
                        OptionRangeType& optionItem, int numberOfOptionsDisplayed,
                        const MenuInfoType& menuInfo, bool rectangleRequired) {
  // When rectangleRequired is false, the highlight shows in the text colour alone, with no frame
  // drawn around the option.
  return MultAndMenuControl(viewport, optionsInfo, optionItem, numberOfOptionsDisplayed,
                            {.Bars = false, .RectangleRequired = rectangleRequired, .Menu = &menuInfo});
}

void ClearPrompt() {
  // The inset of two pixels spares the raised edge of the box, and 7 is the colour the box was
  // drawn with.
  FilledBar(MainBox.TopLeft.X + 2, PromptTop + 2, MainBox.BottomRight.X - 2, MainBox.BottomRight.Y - 2, 7);
}

// Takes its height from PromptTop, so a question box must have been laid out before; the text
// itself is whatever the screen text holds now.
void ShowFeedback() {
  TextDisp::ShowTextCenteredHorizontallyWithBox(ToCoord(PromptTop + Graph::TextHeight("M")));
}

void MenuPromptSpecifyingTextColor(const MenuInfoType& menuInfo, ColorType color) {
  const RectangleType& box = menuInfo.OverviewBox;
  FilledBar(box.TopLeft.X, box.TopLeft.Y, box.BottomRight.X, box.BottomRight.Y, menuInfo.OverviewBlankColor);
  // Redrawing the frame in the blank colour removes the one ShowOverview leaves; its thick line
  // reaches outside the box, where the fill does not.
  ThickFrame(box, menuInfo.OverviewBlankColor);
  Graph::SetColor(color);
  TextDisp::ShowAnnotationXY(ToCoord(box.TopLeft.X + 30), ToCoord(box.TopLeft.Y + 20),
                             menuInfo.OverviewTexts[0]);
}

RectangleType MainBoxCoords() {
  return MainBox;
}

std::int16_t PromptAreaTopY() {
  return PromptTop;
}

}  // namespace Mult
