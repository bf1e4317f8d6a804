#include "lessons/basc_unit.h"

#include <array>
#include <optional>

#include "glider/hang_2d.h"
#include "lessons/demonstrations.h"
#include "lessons/frame_rows.h"
#include "lessons/lesson_texts.h"
#include "lessons/principles_diagrams.h"
#include "lessons/sections.h"
#include "lessons/shared_demonstrations.h"
#include "machine/clock.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/pcx_fx.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace BascUnit {

namespace {

using Demonstrations::BackgroundColor;
using LessonFrames::RunType;
using PcxDisp::ImageIdentifierType;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;
namespace Diagrams = PrinciplesDiagrams;
constexpr std::optional<Art> AsBefore{};

constexpr Sections::PartNumberType ThisPart = 1;

// The wing as the lesson draws it: nose up in level flight, or turned a quarter radian nose down
// to the attitude of the glide, where the lift tilts forward.
constexpr double NoseUp = -0.25;
constexpr double GlidingAttitude = 0.0;

Demonstrations::CombinedTitleType CombinedTitle;
// The text of the photograph's frame, kept for the drawn profile's frame after it.
QuestionArrayType TextSave;

PointType& SideViewOffset() {
  return Sections::Principles.SideViewOffset;
}

void OffsetToZero() {
  SideViewOffset() = {0, 0};
}

void ClearHidden(const RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graphics::FilledRectangle(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
}

void Wing(double angle) {
  Hang2D::WingSideView(SideViewOffset(), angle, 1.0);
}

void PageTitles() {
  ScreenText.TitleString = GlobalTexts.AerodynamicsAndEngines;
  ScreenText.SubtitleString = GlobalTexts.Basics;
  ScreenText.Tint = TintType::CyanTint;
}

void Start(RunType&) {
  CombinedTitle = Demonstrations::CombinedTitle(GlobalTexts.AerodynamicsAndEngines, GlobalTexts.Basics);
  PageTitles();
}

// The arrows of the diagrams.
void FlightLevel() {
  SharedDemonstrations::DirectionOfFlightAnnotation(0.0);
}

void LiftWeightAndHorizontalDragAnnotation() {
  Diagrams::LiftAndWeightVerticalVectorsAnnotation();
  Diagrams::DragHorizontalVectorAnnotation();
}

void TiltedForces() {
  Diagrams::LiftWeightAndDragTiltedVectorsAnnotation(GlidingAttitude);
}

// A diagram: the wing section on the backdrop under the strap, with its arrows; the text beside it.
// The arrows need the standard colours, also after a text page such as the licence notice.
struct DiagramType {
  std::uint16_t Frame = 0;
  bool OffsetToZero = false;
  double WingAngle = 0.0;
  std::array<void (*)(), 2> Annotations{};
  std::uint16_t TextBlock = 0;
  PointType TextAt;
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array DiagramRows{
    //          frame  offset 0  wing            annotations                                                    text                    at          back next
    DiagramType{ 65,   false,    NoseUp,          {FlightLevel, Diagrams::DragHorizontalVectorAnnotation},         TextIndex.Frame65Text,  {120, 240},  5,  5},
    DiagramType{ 80,   true,     NoseUp,          {LiftWeightAndHorizontalDragAnnotation, FlightLevel},            TextIndex.Frame80Text,  { 20, 290},  5, 10},
    DiagramType{ 90,   false,    NoseUp,          {LiftWeightAndHorizontalDragAnnotation, FlightLevel},            TextIndex.Frame90Text,  { 20, 290}, 10, 10},
    DiagramType{100,   false,    NoseUp,          {LiftWeightAndHorizontalDragAnnotation},                         TextIndex.Frame100Text, { 20, 290}, 10, 10},
    DiagramType{120,   false,    GlidingAttitude, {TiltedForces},                                                  TextIndex.Frame120Text, { 20, 290}, 20, 10},
    DiagramType{130,   false,    GlidingAttitude, {TiltedForces},                                                  TextIndex.Frame130Text, { 10, 240}, 10, 30},
    DiagramType{160,   true,     GlidingAttitude, {TiltedForces, Diagrams::VerticalResultantAnnotation},           TextIndex.Frame160Text, { 17, 230}, 30, 10},
    DiagramType{170,   true,     GlidingAttitude, {TiltedForces, Diagrams::LiftHorizontalComponentAnnotation},     TextIndex.Frame170Text, {373, 213}, 10, 10},
    DiagramType{180,   true,     GlidingAttitude, {TiltedForces, Diagrams::VerticalResultantAnnotation},           TextIndex.Frame180Text, {373, 213}, 10,  5},
};
// clang-format on

template <std::uint16_t Frame>
void Diagram(RunType& run) {
  constexpr const DiagramType& row = FrameRows::RowOf(DiagramRows, Frame);
  DiskText::LoadText(row.TextBlock);
  ClearHidden(run);
  if (row.OffsetToZero)
    OffsetToZero();
  Wing(row.WingAngle);
  Demonstrations::Strap(CombinedTitle);
  for (void (*annotate)() : row.Annotations) {
    if (annotate != nullptr)
      annotate();
  }
  GrWindow::ChangeVisualPage(run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(row.TextAt.X, row.TextAt.Y);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// The photograph of the glider in profile, where the drawn profile of the next frame lies.
void TitlePicture(RunType& run) {
  DiskText::LoadText(TextIndex.Frame20Text);
  TextSave = ScreenText.StringsArray;
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      PcxDisp::OffsetForSideViewImage.X, PcxDisp::OffsetForSideViewImage.Y, BackgroundColor);
  Demonstrations::Strap(CombinedTitle);
  GrWindow::ChangeVisualPage(run.VisualPage);
  TextDisp::ShowTextXY(190, 50);
  LessonFrames::Strip(run, 10, 5);
}

// The same glider drawn by the program, with the same text.
void DrawnProfile(RunType& run) {
  ScreenText.StringsArray = TextSave;
  ClearHidden(run);
  OffsetToZero();
  Hang2D::HangGliderSideView(SideViewOffset(), 0.0, 0.0, 1.0);
  Demonstrations::Strap(CombinedTitle);
  TextDisp::ShowTextXY(190, 50);
  GrWindow::ChangeVisualPage(run.VisualPage);
  LessonFrames::Strip(run, 5, 5);
}

// The air flowing past the wing until a press; then lift and weight on the wing, with three texts
// in turn, each added on the next request.
void AirFlow(RunType& run) {
  OffsetToZero();
  PcxFx::FlowEffect(ImageIdentifierType::AirDots0, CombinedTitle, Hang2D::WingSideView, 0.0,
                    ImageIdentifierType::FloLins0, run.VisualPage);
  DiskText::LoadText(TextIndex.Frame30Text1);
  ClearHidden(run);
  Wing(GlidingAttitude);
  Demonstrations::Strap(CombinedTitle);
  Diagrams::LiftAndWeightVerticalVectorsAnnotation();
  GrWindow::ChangeVisualPage(run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(24, 212);
  constexpr std::array Texts{LessonTexts::NoText, LessonTexts::At(TextIndex.Frame30Text2, 390, 50),
                             LessonTexts::At(TextIndex.Frame30Text3, 390, 205)};
  LessonTexts::TextsOneAtATime(run, Texts, 5, 10);
}

// The bird picture's sky, light and dark feathers and the land below, in percent.
constexpr std::array<SharedDemonstrations::SlotColorType, 4> BirdColors{
    {{2, 52, 61, 44}, {57, 100, 86, 69}, {58, 80, 95, 80}, {59, 83, 100, 100}}};

// The bird of prey, the first glider; the first of its pages with the hawk's call.
template <std::uint16_t Block, std::int16_t X, std::int16_t Y, bool Call, std::uint16_t Back,
          std::uint16_t Next>
void BirdPicture(RunType& run) {
  DiskText::LoadText(Block);
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(ImageIdentifierType::Bird, run.VisualPage);
  SharedDemonstrations::RecolourInPercent(BirdColors);
  TextDisp::ShowTextXY(X, Y);
  if (Call)
    SharedDemonstrations::HawkCall();
  LessonFrames::Strip(run, Back, Next);
}

void TextPageWithTitles(RunType& run) {
  PageTitles();
  LessonFrames::ShowPage(run, TextIndex.Frame70Text, Art::Whole, Show::Page);
  LessonFrames::Strip(run, 5, 5);
}

// Drawing a picture takes no time to speak of; a short pause lets each one be seen.
constexpr std::uint32_t TurningPicturePauseMs = 40;

// The wing and its forces turned nose down together, in eleven pictures, until the flight path
// slopes down; then the direction of flight on the last picture.
void TurningWing(RunType& run) {
  DiskText::LoadText(TextIndex.Frame110Text);
  ClearHidden(run);
  Demonstrations::Strap(CombinedTitle);
  Wing(NoseUp);
  Diagrams::LiftWeightAndDragTiltedVectorsAnnotation(NoseUp);
  GrWindow::ChangeVisualPage(run.VisualPage);
  VgaColor::RestoreVgaColors();
  OffsetToZero();
  constexpr int Pictures = 11;
  for (int picture = 0; picture < Pictures; ++picture) {
    const double angle = NoseUp + (GlidingAttitude - NoseUp) * picture / (Pictures - 1);
    GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
    // The strap stays on both pages.
    Graphics::FilledRectangle(0, TitleStrap::BottomOfTitle(), ToCoord(run.Viewport.PixelsWide),
                              ToCoord(run.Viewport.PixelsDeep), BackgroundColor);
    Wing(angle);
    Diagrams::LiftWeightAndDragTiltedVectorsAnnotation(angle);
    GrWindow::ChangeVisualPage(run.VisualPage);
    Clock::Delay(TurningPicturePauseMs);
  }
  SharedDemonstrations::DirectionOfFlightAnnotation(GlidingAttitude - NoseUp);
  TextDisp::ShowTextXY(10, 250);
  LessonFrames::Strip(run, 10, 10);
  LessonFrames::ResumeBefore(run, 10);
}

// The glide-ratio diagram; the glide at that ratio on the next request.
void GlideRatio(RunType& run) {
  DiskText::LoadText(TextIndex.Frame185Text);
  Diagrams::GlideRatioVectorDiagramWithGravityBalancingDrag(run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(40, 80);
  if (LessonFrames::Strip(run, 5, 0) == MeaningType::Next) {
    Diagrams::AnimatedGlide(8, false, run.VisualPage);
    run.Frame = static_cast<std::uint16_t>(run.Frame + 5);
  }
}

// The page before the glide through a thermal, which the next request starts.
void BeforeThermal(RunType& run) {
  LessonFrames::ShowPage(run, TextIndex.Frame210Text, AsBefore, Show::PageLettingUserSeeTextGoOn);
  if (LessonFrames::Strip(run, 20, 0) == MeaningType::Next) {
    Diagrams::AnimatedGlide(8, true, run.VisualPage);
    run.Frame = static_cast<std::uint16_t>(run.Frame + 10);
  }
}

void Loop(RunType& run) {
  DiskText::LoadText(TextIndex.Frame240Text);
  SharedDemonstrations::LoopingSigma(CombinedTitle, run.VisualPage);
  TextDisp::ShowTextXY(368, 55);
  LessonFrames::Strip(run, 10, 10);
}

// The lesson's end: its own closing page, or the closing quotation once all four parts are done;
// back from either to the last page (250), on to the menu frame.
void Completion(RunType& run) {
  constexpr std::uint16_t Back = 80, Next = 10;
  if (Diagrams::ClosingQuotationOnceAllPartsDone(run, ThisPart, Back, Next))
    return;
  LessonFrames::ShowPage(run, TextIndex.Frame330Text, Art::Partial, Show::Page);
  LessonFrames::Strip(run, Back, Next);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, TitlePicture),
    OwnFrame(25, DrawnProfile),
    OwnFrame(30, AirFlow),
    OwnFrame(40, BirdPicture<TextIndex.Frame40Text, 20, 50, true, 10, 10>),
    OwnFrame(50, BirdPicture<TextIndex.Frame50Text, 40, 60, false, 10, 10>),
    OwnFrame(60, BirdPicture<TextIndex.Frame60Text, 20, 43, false, 10, 5>),
    OwnFrame(65, Diagram<65>),
    OwnFrame(70, TextPageWithTitles),
    PageFrame(75, TextIndex.Frame75Text, Art::Whole, Show::PageLettingUserSeeTextGoOn, 5, 5),
    OwnFrame(80, Diagram<80>),
    OwnFrame(90, Diagram<90>),
    OwnFrame(100, Diagram<100>),
    OwnFrame(110, TurningWing),
    OwnFrame(120, Diagram<120>),
    OwnFrame(130, Diagram<130>),
    OwnFrame(160, Diagram<160>),
    OwnFrame(170, Diagram<170>),
    OwnFrame(180, Diagram<180>),
    OwnFrame(185, GlideRatio),
    PageFrame(190, TextIndex.Frame190Text, Art::VeryPartial, Show::Page, 5, 20),
    OwnFrame(210, BeforeThermal),
    PageFrame(220, TextIndex.Frame220Text, AsBefore, Show::Page, 10, 5),
    PageFrame(225, TextIndex.Frame225Text, AsBefore, Show::PageLettingUserSeeTextGoOn, 5, 2),
    PageFrame(227, TextIndex.Frame227Text, Art::VeryPartial, Show::PageLettingUserSeeTextGoOn, 2, 3),
    PageFrame(230, TextIndex.Frame230Text, Art::Partial, Show::Page, 3, 10),
    OwnFrame(240, Loop),
    PageFrame(250, TextIndex.Frame250Text, Art::Whole, Show::Page, 10, 80),
    OwnFrame(330, Completion),
    MenuFrame(340, -90, 10),
};

}  // namespace

constinit const LessonFrames::LessonType BasicsPart{.FunctionName = "BasicsPart",
                                                    .CaseName = "Basics",
                                                    .TextFileName = TextFileName,
                                                    .FirstFrame = 10,
                                                    .LastFrame = 340,
                                                    .StartFrame = 20,
                                                    .Start = Start,
                                                    .Frames = Frames};

}  // namespace BascUnit
