#include "shell/odds_unit.h"

#include <array>
#include <optional>

#include "lessons/lesson_frames.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "shell/intro.h"
#include "shell/single_level.h"

namespace OddsUnit {

namespace {

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
using LessonFrames::RunType;
using enum WholeOrPartialGliderArtType;
constexpr auto LetSee = LessonFrames::TextShowType::PageLettingUserSeeTextGoOn;
constexpr auto Page = LessonFrames::TextShowType::Page;
constexpr auto KeepArt = std::nullopt;

constexpr const char* TextFileName = "main.xtx";

// The title, subtitle and tint set here stay for the pages that follow.
void PublicationsIntro(RunType& run) {
  ScreenText.TitleString = GlobalTexts.Publications.View();
  ScreenText.SubtitleString.Clear();
  DiskText::LoadText(ReadingTextIndex.PubnsIntro);
  ScreenText.WholeOrPartialGliderArt = Whole;
  ScreenText.Tint = TintType::GrayTint;
  TextDisp::ShowText(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

constexpr std::array ReadingFrames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, PublicationsIntro),
    PageFrame(30, ReadingTextIndex.Pubns1, Partial, Page, 10, 10),
    PageFrame(40, ReadingTextIndex.Pubns2, Partial, LetSee, 10, 10),
    PageFrame(50, ReadingTextIndex.Pubns3, VeryPartial, Page, 10, 10),
    PageFrame(60, ReadingTextIndex.Pubns4, KeepArt, LetSee, 10, 10),
    PageFrame(70, ReadingTextIndex.Addresses, ZoomedRightIn, Page, 10, 10),
    MenuFrame(80, -10, 10),
};

constexpr LessonFrames::LessonType Reading{.FunctionName = "ReadingSection",
                                           .CaseName = "Reading",
                                           .TextFileName = TextFileName,
                                           .FirstFrame = 10,
                                           .LastFrame = 80,
                                           .StartFrame = 20,
                                           .Frames = ReadingFrames};

void SetObjectivesSubtitle() {
  ScreenText.SubtitleString = DiskText::LoadString(AboutTextIndex.ObjectivesTitle).View();
}

void Objectives1(RunType& run) {
  SetObjectivesSubtitle();
  DiskText::LoadText(AboutTextIndex.Objectives1);
  ScreenText.WholeOrPartialGliderArt = Whole;
  ScreenText.TitleString = GlobalTexts.AboutThisProgram.View();
  ScreenText.Tint = TintType::GreenTint;
  TextDisp::ShowText(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

// One picture, two captions: the caption stands in a raised box on the right.
void CaptionedPicture(RunType& run, std::uint16_t caption, std::uint16_t back, std::uint16_t next) {
  DiskText::LoadText(caption);
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(PcxDisp::ImageIdentifierType::Quildar,
                                                               run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXYWithBox(446, 124);
  LessonFrames::Strip(run, back, next);
}

void Caption1(RunType& run) {
  CaptionedPicture(run, AboutTextIndex.EC1, 15, 5);
}

void Caption2(RunType& run) {
  CaptionedPicture(run, AboutTextIndex.EC2, 5, 10);
}

void LanguageUsed(RunType& run) {
  DiskText::LoadText(AboutTextIndex.LanguageUsed);
  ScreenText.WholeOrPartialGliderArt = VeryPartial;
  ScreenText.SubtitleString.Clear();
  TextDisp::ShowText(run.VisualPage);
  if (LessonFrames::Strip(run, 10, 10) == MeaningType::GoBack)
    SetObjectivesSubtitle();
}

// Frame 40 moves on by 15 to the first picture, which goes back by 15.
constexpr std::array AboutFrames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, Objectives1),
    PageFrame(30, AboutTextIndex.Objectives2, Partial, Page, 10, 10),
    PageFrame(40, AboutTextIndex.Objectives3, VeryPartial, Page, 10, 15),
    OwnFrame(55, Caption1),
    OwnFrame(60, Caption2),
    OwnFrame(70, LanguageUsed),
    PageFrame(80, AboutTextIndex.QRVAddress, ZoomedRightIn, Page, 10, 10),
    MenuFrame(90, -10, 10),
};

constexpr LessonFrames::LessonType About{.FunctionName = "AboutSection",
                                         .CaseName = "About",
                                         .TextFileName = TextFileName,
                                         .FirstFrame = 10,
                                         .LastFrame = 90,
                                         .StartFrame = 20,
                                         .Frames = AboutFrames};

}  // namespace

MeaningType ReadingSection(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned) {
  return SingleLevel::RunSection(Reading, visualPage, mainSectionReturned);
}

MeaningType AboutSection(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned) {
  return SingleLevel::RunSection(About, visualPage, mainSectionReturned);
}

void HiResBye(std::uint8_t visualPage) {
  DiskText::LoadText(FarewellBlock);
  GrWindow::RedirectOutputToPage(visualPage);
  Graphics::Dissolve(0);
  VgaColor::RestoreVgaColors();
  InitGraf::ChangeBgiDriver(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::High);
  PcxDisp::DisplayPcxFile(PcxDisp::ImageIdentifierType::FlareSno, 0);
  TextDisp::ShowTextXY(300, 30);
  Intro::WaitForClick();
}

}  // namespace OddsUnit
