// Mult: every choice the user makes by pointing at a line of text: the multiple-choice questions of
// the lessons and the main and section menus. A question stands in a grey box (question lines, up to
// ten options, a prompt); the option under the pointer is highlighted, and the wait ends on a press
// on an option or on an item of the control strip, which stays active throughout. Menus use the same
// loop and show an overview of the option under the pointer in a box beside the options.
//
// The option texts are lines 1-10 of the screen text and the prompt lines 11-16, so the screen text
// must not be emptied while a question is on screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gr_window.h"
#include "platform/screen_types.h"
#include "present/strip.h"
#include "present/text_types.h"

namespace Mult {

constexpr int MaxOptionsOnScreen = 10;
constexpr int MaxQLines = 4;
using OptionRangeType = std::uint8_t;  // 0-10; 0 no option

struct OptionInfoType {
  PointType TextCoords;        // top-left of the option's text
  RectangleType HiliteCoords;  // reacts to the pointer and is highlighted
  bool Chosen = false;         // a press toggles it
  ColorType DullTextColor = 0, HiliteTextColor = 56, DullRectColor = 7, HiliteRectColor = 63;
};
// Options 1-10.
struct OptionsInfoType {
  std::array<OptionInfoType, MaxOptionsOnScreen> Options{};

  OptionInfoType& operator[](int option) { return Options[static_cast<std::size_t>(option - 1)]; }
  const OptionInfoType& operator[](int option) const { return Options[static_cast<std::size_t>(option - 1)]; }
};

// One question, owned by the lesson that asks it.
struct MultInfoType {
  OptionRangeType OptionItem = 0;  // the option last pressed, or 0
  OptionRangeType NumberOfOptionsDisplay = 0;
  OptionsInfoType OptionsInfo;
  QuestionArrayType QuestionArray;  // lines 1-4 are shown
};

// A menu's overview box: entry 0 is the general prompt shown while no option is under the pointer,
// entry i belongs to option i.
struct MenuInfoType {
  RectangleType OverviewBox;
  std::array<QuestionArrayType, 8> OverviewTexts{};
  ColorType OverviewBlankColor = 0;
  ColorType OverviewPromptColor = 0;
  bool BrightOverviews = false;  // overviews in the option's highlight colour, without a frame
};

void StartModule();  // no question box drawn yet

void DefaultColors(OptionsInfoType& optionsInfo);  // text 0 / 56, frame 7 / 63 (dull / highlighted)
void ZeroChosen(OptionsInfoType& optionsInfo);
void ZeroQuestion(QuestionArrayType& questionArray);
// Reads the block's lines into the question's own lines from line 1.
void LoadQuestion(std::uint16_t textIndex, MultInfoType& multInfo);
// The prompt goes into line 11 of the screen text.
void SetPromptLine(std::string_view prompt);

// Draws the question box on the drawing page and fills in the options' places; the question lines
// are used up. A negative shift moves the box up over a scene.
void ShowMult(MultInfoType& multInfo);
void ShowMultVerticallyShifted(MultInfoType& multInfo, std::int16_t verticalShiftReceived);
// Options 1 to number in their dull state (a thin frame when rectanglesRequired), with chosen marks.
void ShowOptions(const OptionsInfoType& optionsInfo, bool rectanglesRequired, int number);

// The choice loops. The result is the strip item's request, or None when an option was pressed: then
// optionItem is that option and its Chosen flag has been toggled.
MeaningType MultControl(const GrWindow::ViewportDetailsType& viewport, OptionsInfoType& optionsInfo,
                        OptionRangeType& optionItem, int numberOfOptionsDisplayed);
MeaningType MenuControl(const GrWindow::ViewportDetailsType& viewport, OptionsInfoType& optionsInfo,
                        OptionRangeType& optionItem, int numberOfOptionsDisplayed,
                        const MenuInfoType& menuInfo, bool rectangleRequired);

// Clears the prompt area of the last question box.
void ClearPrompt();
// The screen text (the feedback) boxed and centred across, just below the top of the prompt area.
void ShowFeedback();
// The empty overview box with its general prompt in the given colour.
void MenuPromptSpecifyingTextColor(const MenuInfoType& menuInfo, ColorType color);

// The last question box and the top of its prompt area.
RectangleType MainBoxCoords();
std::int16_t PromptAreaTopY();

// The two corrector lines of the questions, filled by the shell's loader from "main.xtx".
inline std::array<TextStringType, 2> PictureMultBadUserCorrector{};

}  // namespace Mult
