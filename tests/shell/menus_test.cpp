// The main menu and the two section menus: what each answer does to the shell, and the licence
// notice that every menu offers.
#include <gtest/gtest.h>

#include "lessons/sections.h"
#include "present/text_types.h"
#include "session/shell_fixture.h"
#include "shell/common.h"
#include "shell/ctrl_unit.h"
#include "shell/main_menu.h"
#include "shell/pcpl_unit.h"

namespace {

using Common::MainSectionType;

struct MainMenuChoice {
  int Option;
  MainSectionType Section;
};

class MainMenuChoiceTest : public testing::TestWithParam<MainMenuChoice> {};

TEST_P(MainMenuChoiceTest, ChoosingAnOptionNamesItsSectionAndLeavesTheLevel) {
  const MainMenuChoice choice = GetParam();
  MainSectionType section = choice.Section == MainSectionType::PartsSection ? MainSectionType::AboutSection
                                                                            : MainSectionType::PartsSection;
  MeaningType answer = MeaningType::Next;
  const auto run =
      ShellFixture::Run("option " + std::to_string(choice.Option) + "\n", [&](std::uint8_t& page) {
        Common::ExitToNewMainSection = false;
        answer = MainMenu::MenuMain(page, section);
      });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  EXPECT_EQ(answer, MeaningType::None);
  EXPECT_EQ(section, choice.Section);
  EXPECT_TRUE(Common::ExitToNewMainSection);
  EXPECT_EQ(ShellFixture::Only(run.Trace, {"menu ", "picture ", "option "}),
            (std::vector<std::string>{"menu MenuMain", "picture mainMenu",
                                      "option " + std::to_string(choice.Option)}));
}

INSTANTIATE_TEST_SUITE_P(SevenOptions, MainMenuChoiceTest,
                         testing::Values(MainMenuChoice{1, MainSectionType::PartsSection},
                                         MainMenuChoice{2, MainSectionType::SpeedsSection},
                                         MainMenuChoice{3, MainSectionType::PrinciplesSection},
                                         MainMenuChoice{4, MainSectionType::ControlSection},
                                         MainMenuChoice{5, MainSectionType::ReadingSection},
                                         MainMenuChoice{6, MainSectionType::AboutSection},
                                         MainMenuChoice{7, MainSectionType::MousePracSection}));

struct StripAnswer {
  const char* Script;
  MeaningType Answer;
  bool ExitBefore, ExitAfter;
};

class MainMenuStripTest : public testing::TestWithParam<StripAnswer> {};

// Resume and Quit clear the flag, so a lesson that opened the menu carries on; the licence notice
// and its Resume leave the flag as it was, and the caller rebuilds its screen.
TEST_P(MainMenuStripTest, AnswersAndTheNewSectionFlag) {
  const StripAnswer strip = GetParam();
  MainSectionType section = MainSectionType::ControlSection;
  MeaningType answer = MeaningType::None;
  const auto run = ShellFixture::Run(strip.Script, [&](std::uint8_t& page) {
    Common::ExitToNewMainSection = strip.ExitBefore;
    answer = MainMenu::MenuMain(page, section);
  });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  EXPECT_EQ(answer, strip.Answer);
  EXPECT_EQ(Common::ExitToNewMainSection, strip.ExitAfter);
  EXPECT_EQ(section, MainSectionType::ControlSection);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, MainMenuStripTest,
    testing::Values(StripAnswer{"strip Resume\n", MeaningType::Resume, true, false},
                    StripAnswer{"strip Quit\n", MeaningType::Quit, true, false},
                    StripAnswer{"strip Licence\nstrip Resume\n", MeaningType::Resume, true, true},
                    StripAnswer{"strip Licence\nstrip Resume\n", MeaningType::Resume, false, false}));

TEST(LicenceDisplay, ShowsTheNoticeAndPutsTheCallersTextBack) {
  const auto run = ShellFixture::Run("strip Resume\n", [](std::uint8_t& page) {
    ScreenText.SubtitleString = "A lesson's subtitle";
    ScreenText.StringsArray[3] = "a line of the lesson";
    EXPECT_EQ(MainMenu::LicenceDisplay(page), MeaningType::Resume);
    EXPECT_EQ(ScreenText.SubtitleString, "A lesson's subtitle");
    EXPECT_EQ(ScreenText.StringsArray[3], "a line of the lesson");
  });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
}

// Both section menus, through the same cases.
struct SectionMenuType {
  const char* Name;
  void (*LoadTexts)();
  MeaningType (*Menu)(std::uint8_t&, Sections::PartNumberType&);
  MeaningType (*MenuWithoutResume)(std::uint8_t&, Sections::PartNumberType&);
  const char* Picture;
};
const SectionMenuType PrinciplesMenu{"PrinciplesMenu", PcplUnit::LoadLocalGlobalTexts,
                                     PcplUnit::PrinciplesMenu, PcplUnit::PrinciplesMenuWithoutResume,
                                     "picture prinMenu"};
const SectionMenuType ControlMenu{"ControlMenu", CtrlUnit::LoadLocalGlobalTexts, CtrlUnit::ControlMenu,
                                  CtrlUnit::ControlMenuWithoutResume, "picture contMenu"};

struct SectionMenuCase {
  const SectionMenuType* Menu;
  std::string Script;
  MeaningType Answer;
  Sections::PartNumberType Part;  // after the menu, from 1
  MainSectionType Section;        // after the menu, from ControlSection
};

class SectionMenuTest : public testing::TestWithParam<SectionMenuCase> {};

TEST_P(SectionMenuTest, Answers) {
  const SectionMenuCase menuCase = GetParam();
  MeaningType answer = MeaningType::Next;
  Sections::PartNumberType part = 1;
  const auto run = ShellFixture::Run(menuCase.Script, [&](std::uint8_t& page) {
    Common::Section = MainSectionType::ControlSection;
    menuCase.Menu->LoadTexts();
    answer = menuCase.Menu->Menu(page, part);
  });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  EXPECT_EQ(answer, menuCase.Answer);
  EXPECT_EQ(part, menuCase.Part);
  EXPECT_EQ(Common::Section, menuCase.Section);
  const auto shown = ShellFixture::Only(run.Trace, {"menu ", "picture "});
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], std::string("menu ") + menuCase.Menu->Name);
  EXPECT_EQ(shown[1], menuCase.Menu->Picture);
}

std::vector<SectionMenuCase> SectionMenuCases() {
  std::vector<SectionMenuCase> cases;
  for (const SectionMenuType* menu : {&PrinciplesMenu, &ControlMenu}) {
    for (int option = 1; option <= 4; ++option) {
      cases.push_back({menu, "option " + std::to_string(option) + "\n", MeaningType::None,
                       static_cast<Sections::PartNumberType>(option), MainSectionType::ControlSection});
    }
    cases.push_back({menu, "strip Resume\n", MeaningType::Resume, 1, MainSectionType::ControlSection});
    cases.push_back(
        {menu, "strip Licence\nstrip Resume\n", MeaningType::Resume, 1, MainSectionType::ControlSection});
    cases.push_back(
        {menu, "strip MainMenu\nstrip Resume\n", MeaningType::Resume, 1, MainSectionType::ControlSection});
    cases.push_back(
        {menu, "strip MainMenu\nstrip Quit\n", MeaningType::Quit, 1, MainSectionType::ControlSection});
    cases.push_back(
        {menu, "strip MainMenu\noption 5\n", MeaningType::None, 1, MainSectionType::ReadingSection});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BothSections, SectionMenuTest, testing::ValuesIn(SectionMenuCases()));

TEST(SectionMenu, WithoutResumeOffersNoResume) {
  for (const SectionMenuType* menu : {&PrinciplesMenu, &ControlMenu}) {
    Sections::PartNumberType part = 1;
    const auto run = ShellFixture::Run("strip Resume\n", [&](std::uint8_t& page) {
      menu->LoadTexts();
      menu->MenuWithoutResume(page, part);
    });
    EXPECT_EQ(run.ExitCode, 3) << menu->Name << ": the script's Resume found no item";
    EXPECT_NE(run.Errors.find("strip Resume"), std::string::npos) << run.Errors;
  }
}

}  // namespace
