// A tour of the presentation framework driven by a headless script, with the words of "main.xtx":
// a text page in every tint and every framing, each with its strip, then a question answered after
// a stray press, its feedback, a section menu with an overview, and the flow effect on the built
// flow pictures. The screenshots land in the
// build tree (shots/present-tour) for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "machine/dos.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/misc.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/pcx_disp.h"
#include "present/pcx_fx.h"
#include "present/strip.h"
#include "present/text_disp.h"
#include "present/title_strap.h"
#include "presentation_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs on the real data directory with "main.xtx" open. The text file, ScreenText and the strip's
// tables are shared state, so the order in which the test loads and draws matters.
class PresentationTourTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    Dos::UnmapAllDrives();
    Dos::SetCurrentDirectory(RIDGELIFT_TEST_DATA_DIR, 'C',
                             {.VolumeLabel = "", .CapacityBytes = std::nullopt});
    Dos::SetCommandLine("C:\\RIDGELIF.EXE", {});
    Misc::StartModule();
    DiskText::StartModule();
    PcxDisp::StartModule();
    // Comes last because the file is looked up on the drive mapped above and DiskText must have
    // started.
    DiskText::OpenText("main.xtx");
  }
  void TearDown() override {
    DiskText::CloseText();
    PresentationTest::TearDown();
  }

  // Fetches a block through ScreenText, the buffer LoadText fills, and clears that buffer before
  // and after. A call therefore wipes lines already waiting there to be shown, so blocks are
  // fetched before ScreenText is filled for drawing.
  static QuestionArrayType Block(std::uint16_t number) {
    TextDisp::ZeroText();
    DiskText::LoadText(number);
    const QuestionArrayType lines = ScreenText.StringsArray;
    TextDisp::ZeroText();
    return lines;
  }
};

// One text page of the tour: the blocks to load, its look, and the name of its screenshot without
// ".png".
struct TourPage {
  std::uint16_t SubtitleBlock, TextBlock;
  TintType Tint;
  WholeOrPartialGliderArtType Framing;
  std::string Shot;
};

TEST_F(PresentationTourTest, EveryTintAndFramingAStripAQuestionAndAMenu) {
  const QuestionArrayType labels = Block(30);
  const std::vector<MeaningType> labelOrder{MeaningType::GoBack, MeaningType::Licence,  MeaningType::LastMenu,
                                            MeaningType::Resume, MeaningType::MainMenu, MeaningType::Skip,
                                            MeaningType::Quit,   MeaningType::Next};
  for (std::size_t i = 0; i < labelOrder.size(); ++i)
    Strip::TextInfo[labelOrder[i]].Text = labels[static_cast<int>(i) + 1];
  // Block returns a temporary array, so the line is copied into a string before the array goes.
  const std::string guideTitle(Block(37)[1]);
  const std::string selectOne(Block(100)[5]);

  using enum WholeOrPartialGliderArtType;
  const std::vector<TourPage> pages{
      {610, 620, TintType::GrayTint, Whole, "page-gray-whole"},
      {610, 630, TintType::BlueTint, Partial, "page-blue-partial"},
      {680, 690, TintType::GreenTint, VeryPartial, "page-green-verypartial"},
      {800, 810, TintType::CyanTint, ZoomedRightIn, "page-cyan-zoomedrightin"},
      {800, 820, TintType::RedTint, Whole, "page-red-whole"},
      {850, 865, TintType::MagentaTint, Partial, "page-magenta-partial"},
      {1000, 1010, TintType::BrownTint, ZoomedRightIn, "page-brown-zoomedrightin"}};
  // A shot is taken the moment its line is read, so each waits a little for the screen to follow the
  // pointer.
  std::string script;
  // One script serves all the waits of the body in turn, so its lines must stand in the same order
  // as the calls below. Each page takes one shot and is left by one press on Next.
  for (const TourPage& page : pages)
    script += "shot " + page.Shot + "\nstrip Next\n";
  // The click at (560, 120) misses the options and option 6 then answers the question. In the
  // menu, (500, 80) lies in the third option's box, (409, 31) to (605, 140), which brings up its
  // overview, while (360, 250) lies in none of the four boxes, which brings back the prompt. The
  // wait of 320 lets the flow pictures run before "advance" ends them.
  script +=
      "move 200 171\nwait 50\nshot question-highlight\nclick 560 120\nwait 50\nshot question-stray-press\n"
      "option 6\nshot question-feedback\nstrip Next\n"
      "move 500 80\nwait 50\nshot menu-overview\nmove 360 250\nwait 50\nshot menu-prompt\nstrip MainMenu\n"
      "wait 320\nshot flow-animating\nadvance\nshot flow-still\nstrip Next\n";

  const fs::path shots = fs::path(RIDGELIFT_TEST_DATA_DIR).parent_path() / "shots" / "present-tour";
  // Old shots are removed first, so a file found at the end was written by this run.
  fs::remove_all(shots);

  // A single host covers the whole body, so the script's place carries over from one wait to the
  // next.
  WithScript(
      script,
      [&] {
        ScreenText.TitleString = guideTitle;
        for (const TourPage& page : pages) {
          ScreenText.SubtitleString = DiskText::LoadString(page.SubtitleBlock).View();
          // The lines are cleared before loading, so a short block cannot leave the tail of a
          // longer one below it.
          TextDisp::ZeroText();
          DiskText::LoadText(page.TextBlock);
          ScreenText.Tint = page.Tint;
          ScreenText.WholeOrPartialGliderArt = page.Framing;
          // ShowText flips the pages and stores the new visible page in VisualPage. Seven pages
          // starting from 0 therefore end with page 1 showing, and the question below is built on
          // page 0.
          TextDisp::ShowText(VisualPage);
          EXPECT_EQ(Strip::NextBackLastMenuControl(Viewport), MeaningType::Next) << page.Shot;
        }

        // The guide's practice question.
        Mult::MultInfoType question;
        Mult::ZeroQuestion(question.QuestionArray);
        Mult::DefaultColors(question.OptionsInfo);
        Mult::LoadQuestion(870, question);
        TextDisp::ZeroText();
        DiskText::LoadText(880);
        Mult::SetPromptLine(selectOne);
        // The question is drawn on the hidden page and comes into view complete when
        // ChangeVisualPage is called below.
        GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(VisualPage));
        Graph::SetFillStyle(Graph::SolidFill, GliderArt::HijackedColors[GliderArt::SkyBattensAndWires]);
        Graph::Bar(0, 0, static_cast<std::int16_t>(Viewport.PixelsWide),
                   static_cast<std::int16_t>(Viewport.PixelsDeep));
        TitleStrap::EmbossedTitleOnStrap(GliderArt::HijackedColors[GliderArt::SkyBattensAndWires], guideTitle,
                                         63,
                                         GliderArt::HijackedColors[GliderArt::ControlFrameAndBaseOfStrap]);
        Mult::ShowMult(question);
        GrWindow::ChangeVisualPage(VisualPage);
        GliderArt::TintTextScreenBackdrop(TintType::MagentaTint);
        // Saves the rows from the strip's top edge to the foot of the screen while they are still
        // without a strip, so the restore after the answer can wipe the strip away. TopY is
        // already worked out at this point because the text pages have shown their strips.
        PcxDisp::SaveGraphArea(0, static_cast<std::int16_t>(Strip::StripInfo.CommonInfo.TopY), 639, 349);
        // Each wait switches the strip's items off when it ends, so they are switched on afresh
        // before the next one.
        for (const MeaningType item :
             {MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next}) {
          Strip::ItemsActivatedArray[item] = true;
        }
        // None says that the question was ended by an option and not by a strip item; the option's
        // number comes back in OptionItem.
        EXPECT_EQ(Mult::MultControl(Viewport, question.OptionsInfo, question.OptionItem,
                                    question.NumberOfOptionsDisplay),
                  MeaningType::None);
        EXPECT_EQ(question.OptionItem, 6);
        PcxDisp::RestoreLastSavedGraphArea();
        TextDisp::ZeroText();
        Mult::ClearPrompt();
        DiskText::LoadText(890);
        Mult::ShowFeedback();
        EXPECT_EQ(Strip::NextBackLastMenuControl(Viewport), MeaningType::Next);

        // The control section's menu, on the glider art in place of its picture.
        Mult::OptionsInfoType options;
        Mult::MenuInfoType menu;
        // The fourth option's box, (409, 156) to (627, 293), sits one pixel inside the bar drawn
        // below from (408, 155) to (628, 294), so the two have to change together.
        const std::vector<Mult::OptionInfoType> table{
            {{53, 40}, {{14, 32}, {143, 187}}, false, 20, 62, 7, 62},
            {{195, 159}, {{167, 32}, {386, 188}}, false, 56, 58, 7, 58},
            {{518, 119}, {{409, 31}, {605, 140}}, false, 4, 60, 7, 60},
            {{447, 252}, {{409, 156}, {627, 293}}, false, 56, 63, 7, 63}};
        // Options are numbered from 1 and the table from 0.
        for (int option = 1; option <= 4; ++option)
          options[option] = table[static_cast<std::size_t>(option - 1)];
        menu.OverviewBox = {{16, 200}, {330, 330}};
        menu.OverviewBlankColor = 7;
        menu.OverviewPromptColor = 0;
        // Entry 0 is read from the main text file; the entries for the four options follow at 1 to
        // 4, hence the part + 1 below.
        menu.OverviewTexts[0] = Block(250);
        // These two lines come from "main.xtx" and must be read before it is closed in favour of
        // "control.xtx".
        const std::string basics(Block(35)[9]);
        const std::string version(Block(52)[2]);
        DiskText::CloseText();
        DiskText::OpenText("control.xtx");
        const std::string sectionTitle(DiskText::LoadString(10).View());
        const QuestionArrayType partTitles = Block(100);
        const std::vector<std::uint16_t> overviews{200, 300, 400, 550};
        for (std::size_t part = 0; part < overviews.size(); ++part)
          menu.OverviewTexts[part + 1] = Block(overviews[part]);
        DiskText::CloseText();
        // The main file is opened again because block 55 is read from it further down.
        DiskText::OpenText("main.xtx");
        ScreenText.StringsArray[1] = basics;
        for (int line = 1; line <= 3; ++line)
          ScreenText.StringsArray[line + 1] = partTitles[line];

        GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(VisualPage));
        GliderArt::TextBackdrop(WholeOrPartialGliderArtType::Whole, "");
        Graph::SetFillStyle(Graph::SolidFill, 7);
        Graph::Bar(408, 155, 628, 294);
        Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
        Graph::SetColor(56);
        // The version is written twice, first in 56 and then in 63 two pixels further left and up.
        // The second writing must come last to lie on top of its shadow; the section title below
        // is made the same way.
        Graph::OutTextXY(439, 218, version);
        Graph::SetColor(63);
        Graph::OutTextXY(437, 216, version);
        // Text size and justification stay set until changed, so size 1 is restored for the
        // options, and later size 1 and left justification for the prompt.
        Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
        Mult::ShowOptions(options, true, 4);
        Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
        Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
        Graph::SetColor(0);
        Graph::OutTextXY(319, 10, sectionTitle);
        Graph::SetColor(63);
        Graph::OutTextXY(317, 8, sectionTitle);
        Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
        Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
        Mult::MenuPromptSpecifyingTextColor(menu, 0);
        GrWindow::ChangeVisualPage(VisualPage);
        GliderArt::TintTextScreenBackdrop(TintType::GrayTint);
        for (const MeaningType item : {MeaningType::Resume, MeaningType::Licence, MeaningType::MainMenu}) {
          Strip::ItemsActivatedArray[item] = true;
        }
        Mult::OptionRangeType chosen = 0;
        // The menu is left by the strip here, so the result is the strip item and not an option.
        EXPECT_EQ(Mult::MenuControl(Viewport, options, chosen, 4, menu, true), MeaningType::MainMenu);

        // Air flowing past a wing section, then the still flow lines with the strip over them.
        const QuestionArrayType flowPrompt = Block(55);
        // FlowEffect is not handed its prompt as an argument, so the two lines are placed in the
        // shared GlobalTexts beforehand.
        GlobalTexts.PromptForUnitPcxFx[1] = flowPrompt[1];
        GlobalTexts.PromptForUnitPcxFx[2] = flowPrompt[2];
        PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainRamDiskLib);
        PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainLib);
        PcxFx::FlowEffect(PcxDisp::ImageIdentifierType::AirDots0, "Lift", nullptr, 0.0,
                          PcxDisp::ImageIdentifierType::FloLins0, VisualPage);
        EXPECT_EQ(Strip::NextBackLastMenuControl(Viewport), MeaningType::Next);
        // GlobalTexts outlives the test, so it is emptied for whatever runs next in the process.
        GlobalTexts = {};
        return 0;
      },
      shots);

  for (const TourPage& page : pages)
    EXPECT_TRUE(fs::exists(shots / (page.Shot + ".png"))) << page.Shot;
  for (const char* shot : {"question-highlight", "question-stray-press", "question-feedback", "menu-overview",
                           "menu-prompt", "flow-animating", "flow-still"}) {
    EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
  }
  // Seven text pages, the feedback and the still flow lines make nine presses on Next.
  EXPECT_EQ(TraceCount("strip Next"), 9);
  EXPECT_EQ(TraceCount("picture airDots0"), 1);
  EXPECT_EQ(TraceCount("option 6"), 1);
  // An error sound contains this tone once, so a count of 1 shows that the click beside the
  // options sounded once and that no other press of the script was taken as wrong.
  EXPECT_EQ(TraceCount("tone 40"), 1) << "the stray press";
  EXPECT_EQ(TraceCount("strip MainMenu"), 1);
}

}  // namespace
