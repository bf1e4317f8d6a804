#include "shell/pcpl_unit.h"

#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/text_disp.h"
#include "shell/common.h"
#include "shell/main_menu.h"
#include "shell/section_menu.h"

namespace PcplUnit {

namespace {

constexpr SectionMenu::LayoutType Layout{.MenuName = "PrinciplesMenu",
                                         .FaultName = "PcplUnit.GutsOfPrinciplesMenu",
                                         .Picture = PcxDisp::ImageIdentifierType::PrinMenu,
                                         .Options = {{{{52, 41}, 0, 3, {{10, 33}, {140, 172}}, 58, 3},
                                                      {{241, 154}, 1, 57, {{192, 91}, {333, 172}}, 58, 57},
                                                      {{468, 59}, 5, 61, {{367, 8}, {515, 78}}, 58, 61},
                                                      {{472, 109}, 20, 62, {{418, 98}, {623, 271}}, 58, 62}}},
                                         .BlankColor = 58,
                                         .VersionPanel = {{417, 97}, {624, 272}},
                                         .VersionAt = {439, 173},
                                         .OrangePanel = true};

SectionMenu::WordsType Words() {
  const Sections::PrinciplesTextsType& texts = Sections::Principles.CommonTexts;
  return {
      .Labels = {GlobalTexts.Basics, texts.Lift, texts.Drag, texts.Performance},
      .Overviews = {MainMenu::OverviewText(texts.BasicsOverview), MainMenu::OverviewText(texts.LiftOverview),
                    MainMenu::OverviewText(texts.DragOverview), MainMenu::OverviewText(texts.PerfOverview)},
      .Title = {{{.Text = GlobalTexts.Principles, .X = 170, .Y = 22, .ShadowColor = 56},
                 {.Text = GlobalTexts.OfGliding, .X = 170, .Y = 40, .ShadowColor = 56}}},
      .TitleLines = 2};
}

}  // namespace

void LoadLocalGlobalTexts() {
  Sections::PrinciplesTextsType& texts = Sections::Principles.CommonTexts;
  DiskText::OpenText(TextFileName);
  TextDisp::ZeroText();
  DiskText::LoadText(TextIndex.PartsTitles);
  texts.Lift = ScreenText.StringsArray[1].View();
  texts.Drag = ScreenText.StringsArray[2].View();
  texts.Performance = ScreenText.StringsArray[3].View();
  Common::LoadOverview(TextIndex.BasicsOverview, texts.BasicsOverview);
  Common::LoadOverview(TextIndex.LiftOverview, texts.LiftOverview);
  Common::LoadOverview(TextIndex.DragOverview, texts.DragOverview);
  Common::LoadOverview(TextIndex.PerfOverview, texts.PerfOverview);
  DiskText::CloseText();
}

MeaningType PrinciplesMenu(std::uint8_t& visualPage, Sections::PartNumberType& principlesPart) {
  return SectionMenu::GutsOfSectionMenu(Layout, Words(), visualPage, principlesPart, true);
}

MeaningType PrinciplesMenuWithoutResume(std::uint8_t& visualPage, Sections::PartNumberType& principlesPart) {
  return SectionMenu::GutsOfSectionMenu(Layout, Words(), visualPage, principlesPart, false);
}

LessonFrames::LevelType Level(Sections::PartNumberType& principlesPart) {
  return SectionMenu::SectionLevel(PrinciplesMenu, principlesPart,
                                   Common::MainSectionType::PrinciplesSection);
}

}  // namespace PcplUnit
