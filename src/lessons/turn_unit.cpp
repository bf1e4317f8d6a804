#include "lessons/turn_unit.h"

#include <array>
#include <cstdint>
#include <optional>

#include "glider/backdrop.h"
#include "glider/simulate.h"
#include "lessons/demonstrations.h"
#include "lessons/glider_scenes.h"
#include "lessons/lesson_questions.h"
#include "lessons/lesson_texts.h"
#include "lessons/scenery_text.h"
#include "lessons/sections.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/screen_types.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/mult.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace TurnUnit {

namespace {

using LessonFrames::FrameFunctionType;
using LessonFrames::RunType;
using LessonTexts::At;
using LessonTexts::BoxedAt;
using LessonTexts::NoText;
using LessonTexts::Steps;
using PcxDisp::ImageIdentifierType;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr Sections::PartNumberType ThisPart = 4;
constexpr ColorType PictureBackdrop = 59;

Demonstrations::CombinedTitleType CombinedTitle;
Mult::MultInfoType MultInfo;

void DrawOnHiddenPage(const RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
}

// The page just drawn on the hidden page shown; drawing goes on on it.
void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
  GrWindow::RedirectOutputToPage(run.VisualPage);
}

void Start(RunType&) {
  const Sections::ControlTextsType& texts = Sections::Control.CommonTexts;
  ScreenText.TitleString = texts.SectionTitle;
  ScreenText.SubtitleString = texts.Turns;
  CombinedTitle = Demonstrations::CombinedTitle(ScreenText.TitleString, ScreenText.SubtitleString);
  ScreenText.Tint = TintType::CyanTint;
  MultInfo = {};
}

// The scenes, each drawn on the hidden page and shown.
void BehindView(RunType& run) {
  GliderScenes::BehindViewStill(run.Viewport, run.VisualPage);
}

void SideView(RunType& run) {
  GliderScenes::SideViewStill(run.Viewport, Sections::Control.SideViewOffset, run.VisualPage);
}

void SideViewBanked(RunType& run) {
  GliderScenes::SideViewBanked(run.Viewport, Sections::Control.SideViewOffset, run.VisualPage);
}

void BankOnTheFirstHeading(RunType& run) {
  GliderScenes::BankGlider(0.0, run.Viewport, run.VisualPage);
}

// The second time round the glider starts 45 degrees further right.
void BankOnTheSecondHeading(RunType& run) {
  GliderScenes::BankGlider(-Maths::QuarterPi, run.Viewport, run.VisualPage);
}

void YawIntoDive(RunType& run) {
  GliderScenes::YawIntoDive(run.Viewport, run.VisualPage);
}

void BringNoseUp(RunType& run) {
  GliderScenes::BringNoseUp(run.Viewport, run.VisualPage);
}

void YawAnEighthOfATurn(RunType& run) {
  GliderScenes::YawGlider(-Maths::QuarterPi, Maths::QuarterPi, run.Viewport, run.VisualPage);
}

void PitchUpWhileBanked(RunType& run) {
  GliderScenes::PitchUpToLevelWhileBanked(-Maths::HalfPi, -Maths::EighthPi, run.Viewport, run.VisualPage);
}

void Oscillate(RunType& run) {
  GliderScenes::OscillateWithDiminishingError(run.Viewport, run.VisualPage);
}

// A full-screen picture in the simulator's colours.
template <ImageIdentifierType Picture>
void SimulatorColoursPicture(RunType& run) {
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(Picture, PictureBackdrop,
                                                  GrWindow::ReverseOfPage(run.VisualPage));
  Backdrop::HijackColorsNow();
  Flip(run);
}

// A flight with the model's start switches, the airspeed buzz on.
void Fly(RunType& run) {
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
}

// The scenery as the last behind view left it, under the strap, on the hidden page.
void SceneryStayHidden(const RunType& run) {
  DrawOnHiddenPage(run);
  Backdrop::DrawBackground();
  Backdrop::DrawHorizonFeaturesInView(run.Viewport);
  TitleStrap::EmbossedTitleOnStrap(59, CombinedTitle, 63, 61);
}

template <std::uint16_t Block, std::uint16_t Back, std::uint16_t Next>
void TextOverScenery(RunType& run) {
  DiskText::LoadText(Block);
  SceneryText::Show(
      {SceneryText::StepType::Text, SceneryText::StepType::Colours, SceneryText::StepType::Flip},
      CombinedTitle, run.Viewport, run.VisualPage);
  LessonFrames::Strip(run, Back, Next);
}

// The flight, then what to make of it; whatever the answer, the question that follows starts with
// no option marked.
void Simulation(RunType& run) {
  Steps<Fly, 10, 10, BoxedAt(TextIndex.TurnsRealThingIsEasier, 30, 260),
        BoxedAt(TextIndex.NoteConstantAirspeed, 170, 30)>(run);
  Mult::ZeroChosen(MultInfo.OptionsInfo);
}

// A text page. The simulator's colours before it leave colour 3 green; it is made cyan again.
template <std::uint16_t Block, Art Framing, std::uint16_t Back, std::uint16_t Next>
void PageWithCyanRestored(RunType& run) {
  LessonFrames::ShowPage(run, Block, Framing, Show::Page);
  VgaColor::RedefineVgaColor(3, 0, 234, 234);
  LessonFrames::Strip(run, Back, Next);
}

// The dive scene with its text written before it is shown.
void ExamineTheScene(RunType& run) {
  GliderScenes::SideViewBankedBackdropStayHidden(run.Viewport, run.VisualPage);
  DiskText::LoadText(TextIndex.ExamineTheScene);
  TextDisp::ShowTextXY(30, 150);
  Flip(run);
  LessonFrames::Strip(run, 10, 10);
}

// A question's box moved up by three lines over its scene, and shown.
template <FrameFunctionType BackgroundStayHidden>
void OverTheScene(RunType& run, Mult::MultInfoType& multInfo) {
  BackgroundStayHidden(run);
  Mult::ShowMultVerticallyShifted(multInfo, static_cast<std::int16_t>(-3 * InitGraf::CharacterDepth()));
  Flip(run);
}

// The scenery left by the flight. The flight wrote its status line on both pages and cleared it
// only on the page shown last, and its scenery leaves that line alone: it is cleared on the page
// drawn.
void TurnsQuestionBackground(RunType& run) {
  DrawOnHiddenPage(run);
  InitGraf::StatusLine("", 0);
  SceneryStayHidden(run);
  Backdrop::HijackColorsNow();
}

// The right answer gets one line of praise; every other one the same explanation.
void TurnsQuestionFeedback(RunType&, int option) {
  if (option == TurnsMult1RightOption) {
    Mult::ClearPrompt();
    ScreenText.StringsArray[1] = DiskText::LoadString(TextIndex.Good).View();
    Mult::ShowFeedback();
  } else {
    LessonQuestions::FeedbackInTheBox(TextIndex.TurnsMult1Fb2);
  }
}

void MainDangerBackground(RunType& run) {
  GliderScenes::SideViewBankedBackdropStayHidden(run.Viewport, run.VisualPage);
}

// The power lines and the pool are answered over a fresh copy of the scene, the rest in the box.
void MainDangerFeedback(RunType& run, int option) {
  constexpr std::array<std::uint16_t, 8> Blocks{
      TextIndex.RoadNo,     TextIndex.BuildingNo,    TextIndex.TurbulenceNo, TextIndex.PoolNo,
      TextIndex.GradientNo, TextIndex.PowerlinesYes, TextIndex.ThermalsNo,   TextIndex.NoneYesOneOfAbove};
  constexpr int PoolOption = 4;
  const std::uint16_t block =
      option >= 1 && option <= 7 ? Blocks[static_cast<std::size_t>(option - 1)] : TextIndex.NoneYesOneOfAbove;
  if (option == MainDangerRightOption || option == PoolOption) {
    GliderScenes::SideViewBankedBackdropStayHidden(run.Viewport, run.VisualPage);
    DiskText::LoadText(block);
    TextDisp::ShowTextCentered();
    Flip(run);
  } else {
    LessonQuestions::FeedbackInTheBox(block);
  }
}

constexpr LessonQuestions::QuestionType TurnsQuestion{.Question = TextIndex.TurnsMult1Q,
                                                      .Options = TextIndex.TurnsMult1Options,
                                                      .Show = OverTheScene<TurnsQuestionBackground>,
                                                      .Feedback = TurnsQuestionFeedback,
                                                      .BackAfterFeedback = 10,
                                                      .BackAfterStrip = 10,
                                                      .Next = 5};
constexpr LessonQuestions::QuestionType MainDangerQuestion{.Question = TextIndex.WhatIsMainDangerHereQ,
                                                           .Options = TextIndex.MainDangerOptions,
                                                           .Show = OverTheScene<MainDangerBackground>,
                                                           .Feedback = MainDangerFeedback,
                                                           .BackAfterFeedback = 0,
                                                           .BackAfterStrip = 10,
                                                           .Next = 20};

template <const LessonQuestions::QuestionType& Question>
void AskQuestion(RunType& run) {
  LessonQuestions::Ask(run, MultInfo, Question);
}

void Closing(RunType& run) {
  Sections::LoadControlClosingText(ThisPart, TextIndex.Last);
  TextDisp::ShowTextLettingUserSeeTextGoOn(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
constexpr auto AsBefore = std::nullopt;
constexpr auto LetSee = Show::PageLettingUserSeeTextGoOn;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, Steps<BehindView, 10, 10, At(TextIndex.NextForDiffView, 30, 308)>),
    OwnFrame(30, Steps<SideView, 10, 10, NoText>),
    OwnFrame(40, Steps<BehindView, 10, 10, At(TextIndex.StepwiseFollows, 30, 256)>),
    OwnFrame(50, Steps<BankOnTheFirstHeading, 10, 10, At(TextIndex.BankCausesSlip, 30, 240)>),
    OwnFrame(60, Steps<SideViewBanked, 20, 10, At(TextIndex.SideViewAlongSpan, 140, 70),
                       At(TextIndex.NextToYaw1, 30, 230)>),
    OwnFrame(70, Steps<YawIntoDive, 10, 10, At(TextIndex.NoticeYawCauses2Effects, 30, 230),
                       At(TextIndex.NextToPushOut, 200, 55)>),
    // Going back from frame 87 returns here.
    OwnFrame(80, Steps<BringNoseUp, 20, 7, NoText>),
    OwnFrame(87, TextOverScenery<TextIndex.TooClumsy, 7, 1>),
    OwnFrame(88, TextOverScenery<TextIndex.FirstSteps, 1, 2>),
    OwnFrame(90, Steps<BankOnTheSecondHeading, 30, 10, At(TextIndex.NextToYaw2, 30, 230)>),
    OwnFrame(100, Steps<YawAnEighthOfATurn, 10, 10, At(TextIndex.AirspeedIncreases, 30, 220),
                        At(TextIndex.NextToPitchUp, 360, 50)>),
    OwnFrame(110, Steps<PitchUpWhileBanked, 10, 10, At(TextIndex.NoticePitchUpGaveHeadingChange, 30, 230),
                        At(TextIndex.NextForThreeSixty, 360, 40)>),
    OwnFrame(120, Steps<Oscillate, 10, 5, At(TextIndex.ButTimeItSoNoDrop, 30, 280)>),
    OwnFrame(125, TextOverScenery<TextIndex.SimFollows1, 5, 5>),
    OwnFrame(130, TextOverScenery<TextIndex.SimFollows2, 5, 10>),
    OwnFrame(140, Simulation),
    OwnFrame(150, AskQuestion<TurnsQuestion>),
    OwnFrame(155, Steps<SimulatorColoursPicture<ImageIdentifierType::HighUp>, 5, 5,
                        At(TextIndex.TurnsImportant, 30, 270)>),
    OwnFrame(160, PageWithCyanRestored<TextIndex.TurnsLookBefore, Art::Whole, 5, 10>),
    PageFrame(170, TextIndex.TurnsSameIntoOrDownwind1, AsBefore, LetSee, 10, 5),
    PageFrame(175, TextIndex.TurnsSameIntoOrDownwind2, AsBefore, LetSee, 5, 3),
    PageFrame(178, TextIndex.TurnsSameIntoOrDownwind3, AsBefore, LetSee, 3, 2),
    PageFrame(180, TextIndex.MasterShallowFirst, AsBefore, LetSee, 2, 5),
    PageFrame(185, TextIndex.BecomesAutomaticWithPractice, Art::Whole, LetSee, 5, 5),
    PageFrame(190, TextIndex.TurnsCare1, Art::Partial, Show::Page, 5, 10),
    PageFrame(200, TextIndex.TurnsCare2, AsBefore, LetSee, 10, 10),
    PageFrame(210, TextIndex.DontBeDissappointed, Art::Partial, LetSee, 10, 10),
    PageFrame(220, TextIndex.Steep, Art::VeryPartial, Show::Page, 10, 10),
    PageFrame(230, TextIndex.ShallowOrSteep, AsBefore, LetSee, 10, 10),
    PageFrame(240, TextIndex.FortyFive, Art::VeryPartial, LetSee, 10, 10),
    OwnFrame(250, Steps<SimulatorColoursPicture<ImageIdentifierType::SteepBnk>, 10, 10,
                        At(TextIndex.SteeperInThermals1, 20, 30), At(TextIndex.SteeperInThermals2, 435, 40)>),
    OwnFrame(260, PageWithCyanRestored<TextIndex.NoSteepLowDown, Art::ZoomedRightIn, 10, 10>),
    OwnFrame(270, ExamineTheScene),
    OwnFrame(280, AskQuestion<MainDangerQuestion>),
    PageFrame(300, TextIndex.Tip, AsBefore, Show::Page, 20, 10),
    OwnFrame(310, Closing),
    MenuFrame(320, -10, 10),
};

}  // namespace

constinit const LessonFrames::LessonType TurnsPart{.FunctionName = "TurnsPart",
                                                   .CaseName = "Control, Turns",
                                                   .TextFileName = TextFileName,
                                                   .FirstFrame = 10,
                                                   .LastFrame = 320,
                                                   .StartFrame = 20,
                                                   .Start = Start,
                                                   .Frames = Frames};

}  // namespace TurnUnit
