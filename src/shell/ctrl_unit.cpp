/*
 * Gives the control section its texts and its menu. LoadLocalGlobalTexts reads the section's own
 * text file into Sections::Control.CommonTexts; the menu calls combine those words with a fixed
 * layout and leave the running of the menu to SectionMenu. The texts must be loaded before a menu
 * is opened, and so must the shared captions, which supply the first label.
 */
#include "shell/ctrl_unit.h"

#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/text_disp.h"
#include "shell/common.h"
#include "shell/main_menu.h"
#include "shell/section_menu.h"

namespace CtrlUnit {

namespace {

// The version panel reaches one pixel beyond the fourth option's rectangle on each side: 408, 155
// to 628, 294 around 409, 156 to 627, 293. If that rectangle moves, the panel has to move with it.
constexpr SectionMenu::LayoutType Layout{.MenuName = "ControlMenu",
                                         .FaultName = "CtrlUnit.GutsOfControlMenu",
                                         .Picture = PcxDisp::ImageIdentifierType::ContMenu,
                                         .Options = {{{{53, 40}, 20, 62, {{14, 32}, {143, 187}}, 7, 62},
                                                      {{195, 159}, 56, 58, {{167, 32}, {386, 188}}, 7, 58},
                                                      {{518, 119}, 4, 60, {{409, 31}, {605, 140}}, 7, 60},
                                                      {{447, 252}, 56, 63, {{409, 156}, {627, 293}}, 7, 63}}},
                                         .BlankColor = 7,
                                         .VersionPanel = {{408, 155}, {628, 294}},
                                         .VersionAt = {439, 218}};

// Put together anew for each menu call, so it picks up the texts as they are then. Labels and
// overviews are listed in the same order, basics, stability, stalls, turns, and must stay in step.
// The label for basics is a shared caption from Common::LoadGlobalTexts1; the other three are the
// section's own.
SectionMenu::WordsType Words() {
  const Sections::ControlTextsType& texts = Sections::Control.CommonTexts;
  return {
      .Labels = {GlobalTexts.Basics, texts.Stability, texts.Stalls, texts.Turns},
      .Overviews = {MainMenu::OverviewText(texts.BasicsOverview), MainMenu::OverviewText(texts.StabOverview),
                    MainMenu::OverviewText(texts.StallsOverview),
                    MainMenu::OverviewText(texts.TurnsOverview)},
      .Title = {{{.Text = texts.SectionTitle, .Y = 10, .Centred = true, .ShadowColor = 0}}},
      .TitleLines = 1};
}

}  // namespace

// Everything between OpenText and CloseText reads from the section's file, including
// Common::LoadOverview, which takes its block from whichever file is open.
void LoadLocalGlobalTexts() {
  Sections::ControlTextsType& texts = Sections::Control.CommonTexts;
  DiskText::OpenText(TextFileName);
  texts.SectionTitle = DiskText::LoadString(TextIndex.SectionTitle).View();
  // Emptied before loading, so that a block with fewer than three lines leaves the missing labels
  // empty.
  TextDisp::ZeroText();
  DiskText::LoadText(TextIndex.PartsTitles);
  // The three labels must be copied out before the first LoadOverview, which empties the screen
  // text and loads its own block into it.
  texts.Stability = ScreenText.StringsArray[1].View();
  texts.Stalls = ScreenText.StringsArray[2].View();
  texts.Turns = ScreenText.StringsArray[3].View();
  Common::LoadOverview(TextIndex.BasicsOverview, texts.BasicsOverview);
  Common::LoadOverview(TextIndex.StabOverview, texts.StabOverview);
  Common::LoadOverview(TextIndex.StallsOverview, texts.StallsOverview);
  Common::LoadOverview(TextIndex.TurnsOverview, texts.TurnsOverview);
  TextDisp::ZeroText();
  DiskText::LoadText(TextIndex.AllPartsCompleted);
  // All sixteen lines are kept, empty ones included, and must be copied before ZeroText clears
  // them.
  texts.AllPartsCompleted = ScreenText.StringsArray;
  TextDisp::ZeroText();
  DiskText::CloseText();
}

// Differs from ControlMenuWithoutResume in the last argument alone, so changes to layout or words
// reach both menus.
MeaningType ControlMenu(std::uint8_t& visualPage, Sections::PartNumberType& controlPart) {
  return SectionMenu::GutsOfSectionMenu(Layout, Words(), visualPage, controlPart, true);
}

MeaningType ControlMenuWithoutResume(std::uint8_t& visualPage, Sections::PartNumberType& controlPart) {
  return SectionMenu::GutsOfSectionMenu(Layout, Words(), visualPage, controlPart, false);
}

// Passes ControlMenu itself, the form with true as its last argument, as the menu for SectionLevel
// to use.
LessonFrames::LevelType Level(Sections::PartNumberType& controlPart) {
  return SectionMenu::SectionLevel(ControlMenu, controlPart, Common::MainSectionType::ControlSection);
}

}  // namespace CtrlUnit
