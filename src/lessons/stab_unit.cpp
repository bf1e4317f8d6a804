#include "lessons/stab_unit.h"

#include <array>
#include <optional>

#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "glider/simulate.h"
#include "lessons/centre_of_pressure.h"
#include "lessons/demonstrations.h"
#include "lessons/frame_rows.h"
#include "lessons/lesson_texts.h"
#include "lessons/scenery_text.h"
#include "lessons/sections.h"
#include "lessons/washout_views.h"
#include "machine/bounded_string.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/glider_art.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace StabUnit {

namespace {

using Demonstrations::BackgroundColor;
using GliderArt::HijackedColors;
using LessonFrames::RunType;
using PcxDisp::ImageIdentifierType;
using WashoutViews::TopViewAnnotationType;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr Sections::PartNumberType ThisPart = 2;

Demonstrations::CombinedTitleType CombinedTitle;
// The drawn glider's attitude, carried from frame to frame: its pitch (negative nose up) and the
// pilot's swing against the bar, in radians.
double Elevation = 0.0;
double PilotShift = 0.0;
// The label of the sweep angle, read where sweep is defined and kept for the top views after it.
BoundedString<8> Sweep;
QuestionArrayType TextSave;

PointType& SideViewOffset() {
  return Sections::Control.SideViewOffset;
}

void OffsetZero() {
  SideViewOffset() = {0, 0};
}

void OffsetEighth(const RunType& run) {
  SideViewOffset() = Demonstrations::ProfileOffset(run.Viewport);
}

void ClearHidden(const RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graphics::FilledRectangle(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
}

// Under the strap only, which stays on both pages.
void ClearHiddenBelowStrap(const RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graphics::FilledRectangle(0, TitleStrap::BottomOfTitle(), ToCoord(run.Viewport.PixelsWide),
                            ToCoord(run.Viewport.PixelsDeep), BackgroundColor);
}

void Strap() {
  Demonstrations::Strap(CombinedTitle);
}

void Glider(double elevation, double pilotShift) {
  Hang2D::HangGliderSideView(SideViewOffset(), elevation, pilotShift, 1.0);
}

// A strip whose Resume (after the licence or the menu) shows the frame before, so that an
// animation that carries the attitude on is not run again from the middle.
void StripResumingBefore(RunType& run, std::uint16_t back, std::uint16_t next, std::uint16_t resumeTo) {
  LessonFrames::Strip(run, back, next);
  LessonFrames::ResumeBefore(run, resumeTo);
}

void Start(RunType&) {
  const Sections::ControlTextsType& texts = Sections::Control.CommonTexts;
  ScreenText.TitleString = texts.SectionTitle;
  ScreenText.SubtitleString = texts.Stability;
  CombinedTitle = Demonstrations::CombinedTitle(texts.SectionTitle, texts.Stability);
  ScreenText.Tint = TintType::GreenTint;
  WashoutViews::ForgetAnnotations();
}

// The photograph of the glider in profile with the lift of each part of the wing and, at full
// deflection, the arrow of their sum, standing on the centre of pressure; labelled on the next
// request.
void CentreOfPressureDefined(RunType& run) {
  Elevation = 0.0;
  DiskText::LoadText(TextIndex.CPDefined);
  OffsetEighth(run);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      ToCoord(PcxDisp::OffsetForSideViewImage.X + SideViewOffset().X + 2),
      ToCoord(PcxDisp::OffsetForSideViewImage.Y + SideViewOffset().Y), BackgroundColor);
  Strap();
  const PointType cp =
      CentreOfPressure::CPArrow(ToCoord(InitGraf::MaxY()), false, Elevation, SideViewOffset());
  for (const std::int16_t x : std::array<std::int16_t, 6>{210, 237, 276, 386, 442, 502})
    Graphics::ThinArrowPoints(x, 97, x, 86, 60);
  GrWindow::ChangeVisualPage(run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(30, 260);
  if (LessonFrames::Strip(run, 10, 0) != MeaningType::Next)
    return;
  LessonTexts::ShowTextAt(LessonTexts::At(TextIndex.CPDefined2, 30, 40));
  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graph::SetColor(60);
  const BoundedString<30> cofP = DiskText::LoadString(TextIndex.CofP).View();
  Graph::OutTextXY(cp.X, ToCoord(cp.Y - CentreOfPressure::CPArrowHeight - 15), cofP);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  LessonFrames::Strip(run, 10, 10);
}

template <bool Stable>
void PitchDemonstration(RunType& run) {
  if constexpr (Stable)
    ScreenText.SubtitleString = Sections::Control.CommonTexts.Stability;
  CentreOfPressure::PitchShiftSimulationWithCPArrow(Stable, 10, 10, run, CombinedTitle, Elevation);
}

// A picture with, where it has one, its text.
enum class ShowingType : std::uint8_t {
  Swapped,       // full screen, on the hidden page and then shown
  WithTitle,     // under the strap, shown at once; the text follows on the page shown
  OnHiddenPage,  // full screen on black, the boxed text on it, then shown
};
enum class ColoursType : std::uint8_t { AsTheyAre, RestoredBeforeShowing, RestoredAfterShowing };
constexpr std::uint16_t NoText = 0;

struct PictureFrameType {
  std::uint16_t Frame = 0;
  ImageIdentifierType Picture = ImageIdentifierType::NoImage;
  ShowingType Showing = ShowingType::WithTitle;
  ColoursType Colours = ColoursType::AsTheyAre;
  std::uint16_t TextBlock = NoText;
  PointType TextAt;
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array PictureRows{
    //               frame  picture                         showing                    colours                              text                            at          back next
    PictureFrameType{110, ImageIdentifierType::ReflexPl, ShowingType::Swapped,      ColoursType::AsTheyAre,             NoText,                         {},         10, 10},
    PictureFrameType{120, ImageIdentifierType::ReflexPl, ShowingType::OnHiddenPage, ColoursType::RestoredAfterShowing,  TextIndex.ReflexDefined,        {110, 40},  10, 10},
    PictureFrameType{130, ImageIdentifierType::ReflexPl, ShowingType::OnHiddenPage, ColoursType::AsTheyAre,             TextIndex.BattenReflex,         {110, 40},  10, 10},
    PictureFrameType{140, ImageIdentifierType::ReflexPl, ShowingType::OnHiddenPage, ColoursType::RestoredBeforeShowing, TextIndex.SailReflex,           {110, 40},  10,  2},
    PictureFrameType{150, ImageIdentifierType::WingTail, ShowingType::WithTitle,    ColoursType::AsTheyAre,             NoText,                         {},          1,  5},
    PictureFrameType{200, ImageIdentifierType::LuffDive, ShowingType::WithTitle,    ColoursType::RestoredAfterShowing,  TextIndex.Bridles,              {30, 240},  10, 10},
    PictureFrameType{210, ImageIdentifierType::LuffDive, ShowingType::WithTitle,    ColoursType::AsTheyAre,             TextIndex.Sticks,               {30, 240},  10, 10},
    PictureFrameType{220, ImageIdentifierType::LuffDive, ShowingType::WithTitle,    ColoursType::RestoredAfterShowing,  TextIndex.InternalSticks,       {20, 220},  10, 10},
    PictureFrameType{465, ImageIdentifierType::Paraglid, ShowingType::WithTitle,    ColoursType::RestoredAfterShowing,  TextIndex.ParaglidersNoReflex,  {30, 190},   5,  5},
};
// clang-format on

template <std::uint16_t Frame>
void PictureFrame(RunType& run) {
  constexpr const PictureFrameType& row = FrameRows::RowOf(PictureRows, Frame);
  if (row.TextBlock != NoText)
    DiskText::LoadText(row.TextBlock);
  switch (row.Showing) {
    case ShowingType::Swapped:
      PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(row.Picture, run.VisualPage);
      break;
    case ShowingType::WithTitle:
      PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(row.Picture, BackgroundColor, CombinedTitle,
                                                                  63, 3, run.VisualPage);
      break;
    case ShowingType::OnHiddenPage:
      PcxDisp::DisplayPcxFileWithoutResettingGraphics(row.Picture, 0,
                                                      GrWindow::ReverseOfPage(run.VisualPage));
      if (row.Colours == ColoursType::RestoredBeforeShowing)
        VgaColor::RestoreVgaColors();
      TextDisp::ShowTextXYWithBox(row.TextAt.X, row.TextAt.Y);
      GrWindow::ChangeVisualPage(run.VisualPage);
      break;
  }
  if (row.Colours == ColoursType::RestoredAfterShowing)
    VgaColor::RestoreVgaColors();
  if (row.Showing != ShowingType::OnHiddenPage && row.TextBlock != NoText)
    TextDisp::ShowTextXY(row.TextAt.X, row.TextAt.Y);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// The glider from behind, its washout annotated or not, with the text below it.
struct AftViewFrameType {
  std::uint16_t Frame = 0;
  bool Annotate = false, WithStallStartsHere = false;
  std::uint16_t TextBlock = 0;
  PointType TextAt;
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array AftViewRows{
    //               frame annotate stall  text                                          at          back next
    AftViewFrameType{142, false,    false, TextIndex.TwistAndSweepIntro,                {30, 245},   2,  2},
    AftViewFrameType{144, true,     false, TextIndex.WashoutFromFlex,                   {30, 250},   2,  2},
    AftViewFrameType{250, true,     true,  TextIndex.RootHasHighestAOfA,                {30, 240},  10, 10},
    AftViewFrameType{260, true,     true,  TextIndex.ResultIsRootStallsWhileRestFlies,  {30, 240},  10,  5},
    AftViewFrameType{265, true,     true,  TextIndex.ButItDoesntReally,                 {30, 240},   5,  5},
    AftViewFrameType{270, true,     true,  TextIndex.SoStallIsProgressive,              {30, 240},   5, 10},
};
// clang-format on

template <std::uint16_t Frame>
void AftViewFrame(RunType& run) {
  constexpr const AftViewFrameType& row = FrameRows::RowOf(AftViewRows, Frame);
  DiskText::LoadText(row.TextBlock);
  WashoutViews::AftViewToShowWashout(row.Annotate, row.WithStallStartsHere, run.Viewport, run.VisualPage,
                                     CombinedTitle);
  TextDisp::ShowTextXY(row.TextAt.X, row.TextAt.Y);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// The glider from above on a green page, the sweep marked or not, annotated or not.
struct TopViewFrameType {
  std::uint16_t Frame = 0;
  bool ReadsSweep = false, OffsetZero = true, SweepMarked = true;
  TopViewAnnotationType Annotation = TopViewAnnotationType::None;
  std::uint16_t TextBlock = 0;
  PointType TextAt;
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array TopViewRows{
    //               frame reads  offset 0 sweep  annotation                                       text                                at          back next
    TopViewFrameType{146, true,  true,    true,  TopViewAnnotationType::None,                     TextIndex.SweepDefined,             {50, 255},   2,  1},
    TopViewFrameType{147, false, true,    true,  TopViewAnnotationType::Washout,                  TextIndex.LowestAOfAIsAft,          {50, 255},   1,  1},
    TopViewFrameType{280, false, true,    true,  TopViewAnnotationType::Washout,                  TextIndex.CombinedWashoutAndSweep,  {40, 240},  10, 10},
    TopViewFrameType{290, false, true,    false, TopViewAnnotationType::WashoutStallStartsHere,   TextIndex.RootStallsFirst1,         {40, 240},  10,  5},
    TopViewFrameType{295, false, false,   false, TopViewAnnotationType::WashoutStallStartsHere,   TextIndex.RootStallsFirst2,         {30, 240},   5,  5},
};
// clang-format on

template <std::uint16_t Frame>
void TopViewFrame(RunType& run) {
  constexpr const TopViewFrameType& row = FrameRows::RowOf(TopViewRows, Frame);
  DiskText::LoadText(row.TextBlock);
  if (row.ReadsSweep)
    Sweep = DiskText::LoadString(TextIndex.Sweep).View();
  if (row.OffsetZero)
    OffsetZero();
  WashoutViews::TopView(row.SweepMarked, Sweep, row.Annotation, run.Viewport, run.VisualPage, CombinedTitle);
  TextDisp::ShowTextXY(row.TextAt.X, row.TextAt.Y);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// The wing alone in profile, as a conventional wing would be drawn.
void WingAlone(RunType& run) {
  DiskText::LoadText(TextIndex.EquivToConv);
  ClearHidden(run);
  OffsetZero();
  Hang2D::WingSideView(SideViewOffset(), 0.0, 1.0);
  Strap();
  GrWindow::ChangeVisualPage(run.VisualPage);
  TextDisp::ShowTextXY(30, 230);
  LessonFrames::Strip(run, 1, 1);
}

// The sections at the root and at the tip, each labelled.
void RootAndTip(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      ImageIdentifierType::RootTip, BackgroundColor, CombinedTitle, 63, 3, BackgroundColor, run.VisualPage);
  Graph::SetColor(4);
  const BoundedString<8> root = DiskText::LoadString(TextIndex.Root).View();
  Graph::OutTextXY(185, 180, root);
  const BoundedString<8> tip = DiskText::LoadString(TextIndex.Tip).View();
  Graph::OutTextXY(410, 195, tip);
  GrWindow::ChangeVisualPage(run.VisualPage);
  LessonFrames::Strip(run, 1, 1);
}

// Diving: the nose down a quarter radian, the pilot swung forward to hold it there.
constexpr double DiveElevation = 0.25;
constexpr double DivePilotShift = -1.5 * DiveElevation;

void SpeedBuilt(RunType& run) {
  DiskText::LoadText(TextIndex.SpeedBuilt);
  ClearHidden(run);
  OffsetEighth(run);
  Elevation = DiveElevation;
  PilotShift = DivePilotShift;
  Glider(Elevation, PilotShift);
  Strap();
  GrWindow::ChangeVisualPage(run.VisualPage);
  TextDisp::ShowTextXY(20, 290);
  LessonFrames::Strip(run, 5, 10);
}

// Each picture of the animations is drawn in no time; a short pause lets it be seen.
constexpr std::uint32_t AnimationPauseMs = 100;

void AnimationPicture(const RunType& run) {
  ClearHiddenBelowStrap(run);
  Glider(Elevation, PilotShift);
  GrWindow::ChangeVisualPage(run.VisualPage);
  Clock::Delay(AnimationPauseMs);
}

// The pilot pushes the bar out, swinging back, and the nose comes up past level, steeply.
void PushesNoseUpAndStalls(RunType& run) {
  DiskText::LoadText(TextIndex.PushesNoseUpAndStalls);
  ClearHidden(run);
  Strap();
  Elevation = DiveElevation;
  PilotShift = DivePilotShift;
  Glider(Elevation, PilotShift);
  GrWindow::ChangeVisualPage(run.VisualPage);
  for (int k = 0; k <= 2; ++k) {
    PilotShift = 0.3 * k + DivePilotShift;
    AnimationPicture(run);
  }
  for (int k = 0; k <= 3; ++k) {
    Elevation = DiveElevation - 0.2 * k;
    AnimationPicture(run);
  }
  TextDisp::ShowTextXY(10, 270);
  StripResumingBefore(run, 10, 10, 10);
}

// From the nose high attitude the glider pitches down fast, past the dive it began in; then the
// flow round the wing in that dive.
void RapidPitchDown(RunType& run) {
  DiskText::LoadText(TextIndex.RapidPitchDown);
  TextSave = ScreenText.StringsArray;
  ClearHidden(run);
  Strap();
  Glider(Elevation, PilotShift);
  GrWindow::ChangeVisualPage(run.VisualPage);
  for (int k = 0; k <= 3; ++k) {
    Elevation += 0.2 * k;
    AnimationPicture(run);
    VgaColor::RestoreVgaColors();
  }
  TextDisp::ShowTextXY(20, 60);
  StripResumingBefore(run, 20, 0, 20);
  if (run.UsersStripRequest != MeaningType::Next)
    return;
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      ImageIdentifierType::FloLin8L, BackgroundColor, CombinedTitle, 63, 3, BackgroundColor, run.VisualPage);
  ScreenText.StringsArray = TextSave;
  TextDisp::ShowTextXY(20, 60);
  DiskText::LoadText(TextIndex.NegativeAOfA);
  Glider(Elevation, PilotShift);
  GrWindow::ChangeVisualPage(run.VisualPage);
  TextDisp::ShowTextXY(10, 270);
  StripResumingBefore(run, 20, 10, 20);
}

// A flight in which the glider can stall: the roll held level, the sail's buzz continuous.
template <std::uint16_t Back, std::uint16_t Next>
void Simulation(RunType& run) {
  GlidModl::RollAllowed = false;
  Sounder::PulsesRequired = false;
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
  GlidModl::RollAllowed = true;
  LessonFrames::Strip(run, Back, Next);
}

void NowPullIntoDive(RunType& run) {
  using SceneryText::StepType;
  DiskText::LoadText(TextIndex.NowPullIntoDive);
  SceneryText::Show({StepType::Text, StepType::Flip, StepType::Colours}, CombinedTitle, run.Viewport,
                    run.VisualPage);
  LessonFrames::Strip(run, 30, 10);
}

// The picture of dihedral on the colours of a green text page, the light red and yellow standard.
void DihedralPicture(const RunType& run, std::uint16_t block) {
  DiskText::LoadText(block);
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(
      ImageIdentifierType::Dihedral, HijackedColors[GliderArt::SkyBattensAndWires], CombinedTitle, 63,
      HijackedColors[GliderArt::TitleText], run.VisualPage);
  GliderArt::TintTextScreenBackdrop(TintType::GreenTint);
  VgaColor::RestoreVgaColor(62);
  VgaColor::RestoreVgaColor(60);
}

void Dihedral(RunType& run) {
  DihedralPicture(run, TextIndex.RollStability1A);
  TextDisp::ShowTextXY(70, 230);
  LessonFrames::Strip(run, 20, 2);
}

void DihedralTwoTexts(RunType& run) {
  DihedralPicture(run, TextIndex.RollStability1B);
  TextDisp::ShowTextXY(30, 210);
  LessonTexts::SecondTextOnNext(run, LessonTexts::At(TextIndex.RollStability1C, 30, 290), 2, 2);
}

// A glider with dihedral, named on its picture.
void Quicksilver(RunType& run) {
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(ImageIdentifierType::Quicksil, run.VisualPage);
  VgaColor::RestoreVgaColors();
  Graph::SetColor(0);
  const BoundedString<40> theQuicksilver = DiskText::LoadString(TextIndex.TheQuicksilver).View();
  Graph::OutTextXY(60, 160, theQuicksilver);
  LessonFrames::Strip(run, 2, 4);
}

void Closing(RunType& run) {
  Sections::LoadControlClosingText(ThisPart, TextIndex.Last);
  TextDisp::ShowTextLettingUserSeeTextGoOn(run.VisualPage);
  LessonFrames::Strip(run, 5, 10);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
constexpr std::optional<Art> AsBefore{};
constexpr Show Page = Show::Page;
constexpr Show LineByLine = Show::PageLettingUserSeeTextGoOn;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    PageFrame(20, TextIndex.StabDefined, Art::Whole, Page, 10, 10),
    PageFrame(30, TextIndex.StabForces, AsBefore, LineByLine, 10, 10),
    PageFrame(40, TextIndex.Importance, AsBefore, LineByLine, 10, 10),
    PageFrame(50, TextIndex.Instability, AsBefore, LineByLine, 10, 5),
    PageFrame(55, TextIndex.Physical, AsBefore, LineByLine, 5, 5),
    PageFrame(60, TextIndex.InstabDangerous, AsBefore, LineByLine, 5, 10),
    PageFrame(70, TextIndex.InstabDangerous2, Art::Whole, LineByLine, 10, 10),
    OwnFrame(80, CentreOfPressureDefined),
    OwnFrame(90, PitchDemonstration<false>),
    OwnFrame(100, PitchDemonstration<true>),
    OwnFrame(110, PictureFrame<110>),
    OwnFrame(120, PictureFrame<120>),
    OwnFrame(130, PictureFrame<130>),
    OwnFrame(140, PictureFrame<140>),
    OwnFrame(142, AftViewFrame<142>),
    OwnFrame(144, AftViewFrame<144>),
    OwnFrame(146, TopViewFrame<146>),
    OwnFrame(147, TopViewFrame<147>),
    OwnFrame(148, WingAlone),
    OwnFrame(149, RootAndTip),
    OwnFrame(150, PictureFrame<150>),
    PageFrame(155, TextIndex.ProblemsNextForWhip, Art::Partial, Page, 5, 5),
    OwnFrame(160, SpeedBuilt),
    OwnFrame(170, PushesNoseUpAndStalls),
    OwnFrame(180, RapidPitchDown),
    PageFrame(190, TextIndex.ReverseBillow, AsBefore, Page, 30, 10),
    OwnFrame(200, PictureFrame<200>),
    OwnFrame(210, PictureFrame<210>),
    OwnFrame(220, PictureFrame<220>),
    PageFrame(230, TextIndex.PitchStabFactorsMaintained, Art::Partial, Page, 10, 10),
    PageFrame(240, TextIndex.StallFactors, Art::VeryPartial, Page, 10, 10),
    OwnFrame(250, AftViewFrame<250>),
    OwnFrame(260, AftViewFrame<260>),
    OwnFrame(265, AftViewFrame<265>),
    OwnFrame(270, AftViewFrame<270>),
    OwnFrame(280, TopViewFrame<280>),
    OwnFrame(290, TopViewFrame<290>),
    OwnFrame(295, TopViewFrame<295>),
    PageFrame(300, TextIndex.HowStallFeels1, AsBefore, Page, 5, 10),
    PageFrame(310, TextIndex.HowStallFeels2, AsBefore, LineByLine, 10, 10),
    PageFrame(320, TextIndex.HowStallFeels3A, AsBefore, LineByLine, 10, 10),
    PageFrame(330, TextIndex.HowStallFeels3B, AsBefore, LineByLine, 10, 10),
    PageFrame(340, TextIndex.NextToStall1, AsBefore, LineByLine, 10, 5),
    PageFrame(345, TextIndex.NextToStall2, Art::VeryPartial, LineByLine, 5, 5),
    OwnFrame(350, Simulation<5, 30>),
    OwnFrame(380, NowPullIntoDive),
    OwnFrame(390, Simulation<10, 20>),
    OwnFrame(410, Dihedral),
    OwnFrame(412, DihedralTwoTexts),
    OwnFrame(414, Quicksilver),
    PageFrame(418, TextIndex.RollStability1D, Art::ZoomedRightIn, Page, 4, 2),
    PageFrame(420, TextIndex.RollStability2, AsBefore, LineByLine, 2, 10),
    PageFrame(430, TextIndex.RollStability3, AsBefore, LineByLine, 10, 10),
    PageFrame(440, TextIndex.YawStability1, AsBefore, LineByLine, 10, 10),
    PageFrame(450, TextIndex.YawStability2, AsBefore, LineByLine, 10, 10),
    PageFrame(460, TextIndex.YawStability3, AsBefore, LineByLine, 10, 5),
    OwnFrame(465, PictureFrame<465>),
    OwnFrame(470, Closing),
    MenuFrame(480, -10, 10),
};

}  // namespace

constinit const LessonFrames::LessonType StabilityPart{.FunctionName = "StabilityPart",
                                                       .CaseName = "Control, Stability",
                                                       .TextFileName = TextFileName,
                                                       .FirstFrame = 10,
                                                       .LastFrame = 480,
                                                       .StartFrame = 20,
                                                       .Start = Start,
                                                       .Frames = Frames};

}  // namespace StabUnit
