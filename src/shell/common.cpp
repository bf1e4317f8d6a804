/*
 * Fills the words that many screens share from numbered blocks of the open text file. Each block
 * passes through the global screen text, and its lines are copied by position to the strip labels,
 * the captions, the fatal report, the question words or the main menu. LoadGlobalTexts1 must run
 * before LoadGlobalTexts2, because it clears GlobalTexts first. The loaders work through
 * ScreenText, so lines waiting there to be shown are lost.
 */
#include "shell/common.h"

#include <array>
#include <utility>

#include "platform/init_graf.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/strip.h"
#include "present/text_disp.h"

namespace Common {

namespace {

// The screen text is the loading buffer: emptied before each block, so that a short block leaves
// the rest of its fields empty.
const QuestionArrayType& LoadBlock(std::uint16_t block) {
  TextDisp::ZeroText();
  DiskText::LoadText(block);
  return ScreenText.StringsArray;
}

// Both sides are indexed from 1, and count may be at most 16, the number of lines in the source.
// The screen text is left filled; emptying it is up to the caller or the next LoadBlock.
template <typename LinesType>
void CopyLines(const QuestionArrayType& lines, LinesType& into, int count) {
  for (int line = 1; line <= count; ++line)
    into[line] = lines[line].View();
}

constexpr std::array StripLabelOrder{MeaningType::GoBack, MeaningType::Licence,  MeaningType::LastMenu,
                                     MeaningType::Resume, MeaningType::MainMenu, MeaningType::Skip,
                                     MeaningType::Quit,   MeaningType::Next};

void LoadStripLabels() {
  Strip::TextInfo = {};
  const QuestionArrayType& lines = LoadBlock(TextIndex.StripBlock);
  for (std::size_t i = 0; i < StripLabelOrder.size(); ++i) {
    Strip::TextInfo[StripLabelOrder[i]].Text = lines[static_cast<int>(i) + 1].View();
  }
}

// The line numbers are tied to the text file: a line inserted in a block shifts each caption after
// it. The three block references all name the same ScreenText lines, so the captions of one block
// must be taken before the next is loaded.
void LoadCaptions() {
  GlobalTextsType& g = GlobalTexts;
  const QuestionArrayType& block35 = LoadBlock(TextIndex.CommonBlock1);
  g.AirspeedMph = block35[1].View();
  g.DragForceLb = block35[2].View();
  g.ProfileDragText = block35[3].View();
  g.InducedDragText = block35[4].View();
  g.TotalDragText = block35[5].View();
  g.Lift = block35[6].View();
  g.Drag = block35[7].View();
  g.Weight = block35[8].View();
  g.Basics = block35[9].View();
  g.Aerodynamic = block35[10].View();
  g.TotalForce = block35[11].View();

  const QuestionArrayType& block36 = LoadBlock(TextIndex.CommonBlock2);
  g.Vertical = block36[1].View();
  g.Resultant = block36[2].View();
  g.GlideAngle = block36[3].View();
  g.DirectionOfFlight[1] = block36[4].View();
  g.DirectionOfFlight[2] = block36[5].View();
  g.YouHaveControl = block36[6].View();

  const QuestionArrayType& block37 = LoadBlock(TextIndex.SectionTitles);
  g.MouseAndProgramGuide = block37[1].View();
  g.TheAircraft = block37[2].View();
  g.AirspeedSectionTitle = block37[3].View();
  g.Principles = block37[4].View();
  g.OfGliding = block37[5].View();
  // Joined from the two title lines just read, with a space between, so it must follow both
  // assignments.
  g.AerodynamicsAndEngines = (g.Principles + " ").append(g.OfGliding.View());
  g.Control = block37[6].View();
  g.AndText = block37[7].View();
  g.Stability = block37[8].View();
  g.Publications = block37[9].View();
  g.AboutThisProgram = block37[10].View();
  TextDisp::ZeroText();
}

void LoadFatalReportLines() {
  const QuestionArrayType& lines = LoadBlock(TextIndex.TerminatedDueToFatal);
  // A reference, so the lines are written straight into the report that InitGraf holds.
  InitGraf::FatalMessageType& report = InitGraf::AbortMessageArray();
  for (int line = 1; line <= InitGraf::FatalMessageLines; ++line) {
    report[static_cast<std::size_t>(line - 1)] = lines[line].View();
  }
  TextDisp::ZeroText();
}

void LoadQuestionWords() {
  GlobalTextsType& g = GlobalTexts;
  const QuestionArrayType& lines = LoadBlock(TextIndex.MultBlock);
  g.WhichOfTheFollowingAreCorrect = lines[1].View();
  g.WhichOfTheFollowingIsCorrect = lines[2].View();
  g.NoneOfTheAbove = lines[3].View();
  g.NeitherOfTheAbove = lines[4].View();
  g.SelectOneOfTheAbove = lines[5].View();
  g.Correct = lines[6].View();
  Mult::PictureMultBadUserCorrector[0] = lines[7];
  Mult::PictureMultBadUserCorrector[1] = lines[8];
  TextDisp::ZeroText();
}

}  // namespace

// Emptying the screen text at the end keeps the overview from turning up in the next text shown.
void LoadOverview(std::uint16_t block, OverviewArrayType& overview) {
  CopyLines(LoadBlock(block), overview, OverviewLines);
  TextDisp::ZeroText();
}

void StartModule() {
  Section = MainSectionType::MousePracSection;
  ExitToNewMainSection = true;
}

void LoadGlobalTexts1() {
  LoadStripLabels();
  // Clears the main menu's texts and the question words too, so running this after
  // LoadGlobalTexts2 would lose them.
  GlobalTexts = {};
  LoadCaptions();
  GlobalTexts.PleaseWait = DiskText::LoadString(TextIndex.Wait).View();
  GlobalTexts.ProgramTitle = DiskText::LoadString(TextIndex.IntroToFlying).View();
  GlobalTexts.VersionAndNumber = LoadBlock(TextIndex.VersionBlock)[2].View();
  CopyLines(LoadBlock(TextIndex.PromptForUnitPcxFx), GlobalTexts.PromptForUnitPcxFx, 2);
  LoadFatalReportLines();
}

void LoadGlobalTexts2() {
  MainMenuTextsType& menu = GlobalTexts.MainMenu;
  LoadQuestionWords();
  LoadOverview(TextIndex.MainMenuOverviewInstruct, menu.OverviewInstruct);
  LoadOverview(TextIndex.GliderOverview, menu.GliderOverview);
  menu.GliderTitle = DiskText::LoadString(TextIndex.GliderTitleForMenu).View();
  // This title has three lines and the one for principles two, so they are copied line by line;
  // the LoadOverview after each empties what CopyLines leaves in the screen text.
  CopyLines(LoadBlock(TextIndex.AirspeedTitleForMenu), menu.AirspeedTitle, 3);
  LoadOverview(TextIndex.AirspeedOverview, menu.AirspeedOverview);
  CopyLines(LoadBlock(TextIndex.PrinciplesTitleForMainMenu), menu.PrinciplesTitle, 2);
  LoadOverview(TextIndex.PrinciplesOverview, menu.PrinciplesOverview);
  menu.ControlTitle = DiskText::LoadString(TextIndex.ControlTitleForMainMenu).View();
  LoadOverview(TextIndex.ControlOverview, menu.ControlOverview);
  LoadOverview(TextIndex.PublicationsOverview, menu.PublicationsOverview);
  menu.AboutTitle = DiskText::LoadString(TextIndex.AboutTitleForMenu).View();
  LoadOverview(TextIndex.AboutOverview, menu.AboutOverview);
  menu.GuideTitle = DiskText::LoadString(TextIndex.GuideTitleForMenu).View();
  LoadOverview(TextIndex.GuideOverview, menu.GuideOverview);
  LoadOverview(TextIndex.GeneralOverviewInstruct, GlobalTexts.GeneralOverviewInstruct);
  TextDisp::ZeroText();
}

}  // namespace Common
