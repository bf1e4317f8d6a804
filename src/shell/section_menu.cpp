#include "shell/section_menu.h"

#include <string>

#include "machine/graph.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/vga_color.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/text_disp.h"
#include "shell/main_menu.h"

namespace SectionMenu {

namespace {

constexpr RectangleType OverviewBox{{16, 200}, {330, 330}};

Mult::OptionsInfoType MenuOptions(const LayoutType& layout) {
  Mult::OptionsInfoType options;
  for (int i = 1; i <= NumberOfOptions; ++i) {
    const OptionLayoutType& option = layout.Options[static_cast<std::size_t>(i - 1)];
    options[i].TextCoords = option.LabelAt;
    options[i].DullTextColor = option.LabelDull;
    options[i].HiliteTextColor = option.LabelHilite;
    options[i].HiliteCoords = option.Rectangle;
    options[i].DullRectColor = option.RectangleDull;
    options[i].HiliteRectColor = option.RectangleHilite;
  }
  return options;
}

Mult::MenuInfoType MenuInfo(const LayoutType& layout, const WordsType& words) {
  Mult::MenuInfoType menuInfo;
  menuInfo.OverviewBox = OverviewBox;
  menuInfo.OverviewBlankColor = layout.BlankColor;
  menuInfo.OverviewTexts[0] = MainMenu::OverviewText(GlobalTexts.GeneralOverviewInstruct);
  for (std::size_t i = 0; i < words.Overviews.size(); ++i)
    menuInfo.OverviewTexts[i + 1] = words.Overviews[i];
  return menuInfo;
}

// In double size: the text in its shadow colour, then in white two pixels up and left.
void RaisedText(std::int16_t x, std::int16_t y, std::string_view text, ColorType shadowColor) {
  Graph::SetColor(shadowColor);
  Graph::OutTextXY(x, y, text);
  Graph::SetColor(63);
  Graph::OutTextXY(ToCoord(x - 2), ToCoord(y - 2), text);
}

void VersionPanel(const LayoutType& layout) {
  const RectangleType& panel = layout.VersionPanel;
  Graphics::FilledRectangle(panel.TopLeft.X, panel.TopLeft.Y, panel.BottomRight.X, panel.BottomRight.Y,
                            layout.BlankColor);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  RaisedText(layout.VersionAt.X, layout.VersionAt.Y, GlobalTexts.VersionAndNumber, 56);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
}

void Title(const WordsType& words, const GrWindow::ViewportDetailsType& viewport) {
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  for (int i = 0; i < words.TitleLines; ++i) {
    const TitleLineType& line = words.Title[static_cast<std::size_t>(i)];
    Graph::SetTextJustify(line.Centred ? Graph::CenterText : Graph::LeftText, Graph::TopText);
    const std::int16_t x = line.Centred ? ToCoord(viewport.HalfPixelsWide) : line.X;
    RaisedText(x, line.Y, line.Text, line.ShadowColor);
  }
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
}

void RestoreColorsAfterShowing(const LayoutType& layout) {
  if (!layout.OrangePanel) {
    VgaColor::RestoreVgaColors();
    return;
  }
  for (GliderArt::HijackedColorIndexType role :
       {GliderArt::SkyBattensAndWires, GliderArt::UnderSurfaceAndKeel, GliderArt::TitleText}) {
    VgaColor::RestoreVgaColor(GliderArt::HijackedColors[role]);
  }
  VgaColor::RestoreVgaColorsExceptTextBackdrop();
}

}  // namespace

MeaningType GutsOfSectionMenu(const LayoutType& layout, const WordsType& words, std::uint8_t& visualPage,
                              Sections::PartNumberType& part, bool resumeRequired) {
  Trace::Event({"menu", layout.MenuName});
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  Mult::OptionsInfoType options = MenuOptions(layout);
  Mult::MenuInfoType menuInfo = MenuInfo(layout, words);
  for (int i = 1; i <= NumberOfOptions; ++i) {
    ScreenText.StringsArray[i] = words.Labels[static_cast<std::size_t>(i - 1)];
  }
  Mult::ZeroChosen(options);

  PcxDisp::DisplayPcxFileWithoutResettingGraphics(layout.Picture, 0, GrWindow::ReverseOfPage(visualPage));
  VersionPanel(layout);
  Mult::ShowOptions(options, true, NumberOfOptions);
  Title(words, viewport);
  menuInfo.OverviewPromptColor = 0;
  menuInfo.BrightOverviews = false;
  Mult::MenuPromptSpecifyingTextColor(menuInfo, menuInfo.OverviewPromptColor);
  if (layout.OrangePanel)
    VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(layout.BlankColor, 100, 75, 42);
  GrWindow::ChangeVisualPage(visualPage);
  RestoreColorsAfterShowing(layout);
  GrWindow::RedirectOutputToPage(visualPage);

  Strip::ItemsActivatedArray[MeaningType::Resume] = resumeRequired;
  Strip::ItemsActivatedArray[MeaningType::Licence] = true;
  Strip::ItemsActivatedArray[MeaningType::MainMenu] = true;
  Mult::OptionRangeType optionItem = 0;
  const MeaningType request =
      Mult::MenuControl(viewport, options, optionItem, NumberOfOptions, menuInfo, true);
  TextDisp::ZeroText();

  switch (request) {
    case MeaningType::None:
      part = optionItem;
      return request;
    case MeaningType::Licence:
      return MainMenu::LicenceDisplay(visualPage);
    case MeaningType::Resume:
      return request;
    case MeaningType::MainMenu:
      return MainMenu::MenuMain(visualPage, Common::Section);
    default:
      InitGraf::Abort(std::string(layout.FaultName) + "; bad strip request: " +
                      InitGraf::IntegerToString(static_cast<std::int32_t>(request)));
  }
}

LessonFrames::LevelType SectionLevel(MenuFunctionType menu, Sections::PartNumberType& part,
                                     Common::MainSectionType section) {
  return {.Menu = [menu, &part](std::uint8_t& visualPage) { return menu(visualPage, part); },
          .Licence = MainMenu::LicenceDisplay,
          .GoesOn =
              [section](MeaningType request) {
                return request != MeaningType::None && request != MeaningType::Quit &&
                       Common::Section == section;
              }};
}

}  // namespace SectionMenu
