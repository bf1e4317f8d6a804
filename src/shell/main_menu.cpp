/*
 * Draws the main menu on the hidden page, flips it into view, hands the pointer to
 * Mult::MenuControl and turns the option number that comes back into a section. One table gives
 * the options' places, colours and regions; the labels and overviews are separate lists in the
 * same order, counted from 1 where the table counts from 0. The licence notice borrows the shared
 * ScreenText for its page and puts back what was there.
 */
#include "shell/main_menu.h"

#include <array>

#include "glider/backdrop.h"
#include "machine/graph.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "present/mult.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"

namespace MainMenu {

namespace {

using Common::MainSectionType;

constexpr int NumberOfOptions = 7;
constexpr std::int16_t ToScreenEdge = -1;  // stands for MaxX or MaxY

// The options: the section, where the label stands and its colours, and the region of the menu
// picture that answers to the pointer (no rectangles are drawn; the picture shows the regions).
struct MainMenuOptionType {
  MainSectionType Section;
  PointType LabelAt;
  ColorType Dull, Hilite;
  RectangleType Area;
};
// The order matters beyond this table: OptionLabels and the overview list in MenuInfo follow it,
// and ExtraTitleLines takes entries 1 and 2 to be the speeds and principles sections. A moved row
// must be moved in all of them.
constexpr std::array<MainMenuOptionType, NumberOfOptions> Options{{
    {MainSectionType::PartsSection, {350, 130}, 4, 60, {{346, 116}, {510, 245}}},
    {MainSectionType::SpeedsSection, {490, 45}, 4, 60, {{511, 0}, {ToScreenEdge, 149}}},
    {MainSectionType::PrinciplesSection, {520, 267}, 4, 60, {{511, 150}, {ToScreenEdge, 300}}},
    {MainSectionType::ControlSection, {275, 10}, 4, 60, {{250, 0}, {510, 115}}},
    {MainSectionType::ReadingSection, {5, 120}, 7, 1, {{0, 110}, {110, 175}}},
    {MainSectionType::AboutSection, {5, 225}, 61, 59, {{0, 176}, {110, 300}}},
    {MainSectionType::MousePracSection, {45, 315}, 7, 62, {{0, 301}, {155, ToScreenEdge}}},
}};
// Lies in the gap the regions leave: right of the left column, which ends at x 110, and left of
// the parts region, which begins at x 346.
constexpr RectangleType OverviewBox{{112, 140}, {340, 287}};

// The table is a compile-time constant, while the screen's size is asked for at run time, so edges
// are filled in here. On a screen with MaxX 639, a right edge of -1 becomes 639, and 510 stays
// 510.
std::int16_t OrEdge(std::int16_t value, std::uint16_t edge) {
  return value == ToScreenEdge ? static_cast<std::int16_t>(edge) : value;
}

Mult::OptionsInfoType MenuOptions() {
  Mult::OptionsInfoType options;
  for (int i = 1; i <= NumberOfOptions; ++i) {
    const MainMenuOptionType& option = Options[static_cast<std::size_t>(i - 1)];
    options[i].TextCoords = option.LabelAt;
    options[i].DullTextColor = option.Dull;
    options[i].HiliteTextColor = option.Hilite;
    options[i].HiliteCoords = {option.Area.TopLeft,
                               {OrEdge(option.Area.BottomRight.X, InitGraf::MaxX()),
                                OrEdge(option.Area.BottomRight.Y, InitGraf::MaxY())}};
  }
  return options;
}

Mult::MenuInfoType MenuInfo() {
  const MainMenuTextsType& texts = GlobalTexts.MainMenu;
  Mult::MenuInfoType menuInfo;
  menuInfo.OverviewBox = OverviewBox;
  menuInfo.OverviewBlankColor = 0;
  // Entry 0 is the instruction text and belongs to no option; entries 1 to 7 are the options'
  // overviews in table order, so the list is one longer than the table.
  const std::array<const OverviewArrayType*, NumberOfOptions + 1> overviews{
      &texts.OverviewInstruct,   &texts.GliderOverview,  &texts.AirspeedOverview,
      &texts.PrinciplesOverview, &texts.ControlOverview, &texts.PublicationsOverview,
      &texts.AboutOverview,      &texts.GuideOverview};
  for (std::size_t i = 0; i < overviews.size(); ++i)
    menuInfo.OverviewTexts[i] = OverviewText(*overviews[i]);
  return menuInfo;
}

// The second and third lines of the titles that need more than one, in the option's dull colour.
void ExtraTitleLines() {
  const MainMenuTextsType& texts = GlobalTexts.MainMenu;
  const PointType airspeed = Options[1].LabelAt;
  const PointType principles = Options[2].LabelAt;
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetColor(Options[1].Dull);
  // Only the lines after the first are written here; the first is the option's label. From the
  // label at (490, 45) these two land at (515, 55) and (515, 65).
  Graph::OutTextXY(static_cast<std::int16_t>(airspeed.X + 25), static_cast<std::int16_t>(airspeed.Y + 10),
                   texts.AirspeedTitle[2]);
  Graph::OutTextXY(static_cast<std::int16_t>(airspeed.X + 25), static_cast<std::int16_t>(airspeed.Y + 20),
                   texts.AirspeedTitle[3]);
  Graph::SetColor(Options[2].Dull);
  Graph::OutTextXY(principles.X, static_cast<std::int16_t>(principles.Y + 10), texts.PrinciplesTitle[2]);
}

void OptionLabels() {
  const MainMenuTextsType& texts = GlobalTexts.MainMenu;
  // A reference to the shared text lines, so the labels stay in ScreenText while the menu runs;
  // GutsOfMenuMain clears them once it has been answered.
  QuestionArrayType& lines = ScreenText.StringsArray;
  lines[1] = texts.GliderTitle.View();
  lines[2] = texts.AirspeedTitle[1].View();
  lines[3] = texts.PrinciplesTitle[1].View();
  lines[4] = texts.ControlTitle.View();
  lines[5] = GlobalTexts.Publications.View();
  lines[6] = texts.AboutTitle.View();
  lines[7] = texts.GuideTitle.View();
}

MeaningType GutsOfMenuMain(std::uint8_t& visualPage, MainSectionType& mainSection, bool resumeRequired) {
  Trace::Event({"menu", "MenuMain"});
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  Mult::OptionsInfoType options = MenuOptions();
  Mult::MenuInfoType menuInfo = MenuInfo();

  // Everything up to ChangeVisualPage is drawn out of sight, so the user never sees a half-built
  // menu.
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(PcxDisp::ImageIdentifierType::MMenuImg, 0,
                                                  GrWindow::ReverseOfPage(visualPage));
  ExtraTitleLines();
  OptionLabels();
  Mult::ZeroChosen(options);
  Mult::ShowOptions(options, false, NumberOfOptions);
  menuInfo.OverviewPromptColor = 63;
  menuInfo.BrightOverviews = true;
  Mult::MenuPromptSpecifyingTextColor(menuInfo, menuInfo.OverviewPromptColor);
  Backdrop::HijackColorsNow();
  GrWindow::ChangeVisualPage(visualPage);
  // The page just drawn is now the visible one, and what is drawn while the menu is in use has to
  // go there.
  GrWindow::RedirectOutputToPage(visualPage);

  // The strip's items are shared by all screens, so the menu sets the ones it needs before it
  // takes control.
  Strip::ItemsActivatedArray[MeaningType::Resume] = resumeRequired;
  Strip::ItemsActivatedArray[MeaningType::Licence] = true;
  Strip::ItemsActivatedArray[MeaningType::Quit] = true;
  Mult::OptionRangeType optionItem = 0;
  const MeaningType request =
      Mult::MenuControl(viewport, options, optionItem, NumberOfOptions, menuInfo, false);
  TextDisp::ZeroText();

  switch (request) {
    case MeaningType::None:
      // None has to come with an option from 1 to 7, for 0 would index before the table. Option 4,
      // for example, reads Options[3], the control section.
      mainSection = Options[static_cast<std::size_t>(optionItem - 1)].Section;
      Common::ExitToNewMainSection = true;
      break;
    case MeaningType::Licence:
      // Returns directly and so skips the default branch, which would clear ExitToNewMainSection.
      return LicenceDisplay(visualPage);
    default:
      Common::ExitToNewMainSection = false;
      break;
  }
  return request;
}

}  // namespace

MeaningType MenuMain(std::uint8_t& visualPage, Common::MainSectionType& mainSection) {
  return GutsOfMenuMain(visualPage, mainSection, true);
}

MeaningType LicenceDisplay(std::uint8_t& visualPage) {
  // Full copies, since ShowText takes its words from ScreenText. They are put back as soon as the
  // page is drawn, before the strip waits, so the caller finds its words again whatever the user
  // answers.
  const TitleStringType savedSubtitle = ScreenText.SubtitleString;
  const QuestionArrayType savedLines = ScreenText.StringsArray;
  ScreenText.SubtitleString = Strip::TextInfo[MeaningType::Licence].Text.View();
  ScreenText.StringsArray = GlobalTexts.OnlineLicence;
  TextDisp::ShowText(visualPage);
  ScreenText.SubtitleString = savedSubtitle;
  ScreenText.StringsArray = savedLines;
  // The caller may have had Resume switched off, and the reader needs it to get back from the
  // notice.
  Strip::ItemsActivatedArray[MeaningType::Resume] = true;
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  return Strip::Control(viewport);
}

QuestionArrayType OverviewText(const OverviewArrayType& overview) {
  // Lines beyond OverviewLines keep the value a new text array starts with.
  QuestionArrayType text;
  for (int line = 1; line <= OverviewLines; ++line)
    text[line] = overview[line].View();
  return text;
}

}  // namespace MainMenu
