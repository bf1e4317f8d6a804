#include "lessons/drag_unit.h"

#include <array>
#include <cstdint>
#include <optional>

#include "glider/hang_2d.h"
#include "lessons/demonstrations.h"
#include "lessons/frame_rows.h"
#include "lessons/lesson_texts.h"
#include "lessons/principles_diagrams.h"
#include "lessons/sections.h"
#include "lessons/shared_demonstrations.h"
#include "machine/bounded_string.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/maths.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace DragUnit {

namespace {

using Demonstrations::BackgroundColor;
using LessonFrames::RunType;
using LessonTexts::At;
using LessonTexts::BoxedAt;
using LessonTexts::NoText;
using LessonTexts::ShowTextAt;
using LessonTexts::Steps;
using PcxDisp::ImageIdentifierType;
using SharedDemonstrations::LiftVectorHead;
using SharedDemonstrations::LiftVectorTail;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr Sections::PartNumberType ThisPart = 3;

// The wing in the glide, and turned nose up by a fifth of a radian.
constexpr double LevelWing = 0.0;
constexpr double NoseUpWing = -0.2;
// The flight path after the steepening: a fifth of a radian down.
constexpr double SteepenedPath = 0.2;

constexpr ColorType ResultantColor = 20;
constexpr ColorType StrapBottomEdge = 3;
constexpr ColorType GreyStrapBottomEdge = 7;

Demonstrations::CombinedTitleType CombinedTitle;  // "Principles of flight - Drag"
Demonstrations::CombinedTitleType InducedTitle;   // "Principles of flight - Induced drag"
BoundedString<40> ProfileDragName, InducedDragName;
BoundedString<12> LiftInQuotes;
bool LiftInQuotesTextReadIn = false;
TextStringType HigherPress, LowerPress;
// Texts shown again by the frame after theirs: the photograph's on the drawing after it (115, 120),
// and the steepening's on the photograph after it (150, 155). Each has its own copy, so that going
// back from the steepening to the drawing shows the drawing's own text.
QuestionArrayType TextSave;
QuestionArrayType SteepeningTextSave;

PointType& SideViewOffset() {
  return Sections::Principles.SideViewOffset;
}

void DrawOnHiddenPage(const RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
}

void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
}

void ClearHidden(const RunType& run) {
  DrawOnHiddenPage(run);
  Graphics::FilledRectangle(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
}

void Strap(std::string_view title, ColorType bottomEdge = StrapBottomEdge) {
  TitleStrap::EmbossedTitleOnStrap(BackgroundColor, title, 63, bottomEdge);
}

void Wing(double angle) {
  Hang2D::WingSideView(SideViewOffset(), angle, 1.0);
}

void Flight(double angle) {
  SharedDemonstrations::DirectionOfFlightAnnotationVerticallyShifted(angle, 50);
}

void Start(RunType&) {
  ProfileDragName = DiskText::LoadString(TextIndex.ProfileDrag).View();
  InducedDragName = DiskText::LoadString(TextIndex.InducedDrag).View();
  CombinedTitle = Demonstrations::CombinedTitle(GlobalTexts.AerodynamicsAndEngines, GlobalTexts.Drag);
  InducedTitle = Demonstrations::CombinedTitle(GlobalTexts.AerodynamicsAndEngines, InducedDragName);
  LiftInQuotesTextReadIn = false;
  ScreenText.TitleString = GlobalTexts.AerodynamicsAndEngines;
  ScreenText.Tint = TintType::MagentaTint;
}

// Lines of a label, put into a buffer of their own.
QuestionArrayType Label(std::string_view line1, std::string_view line2 = {}) {
  QuestionArrayType lines;
  lines[1] = line1;
  lines[2] = line2;
  return lines;
}

void Annotate(ColorType color, PointType at, const QuestionArrayType& lines) {
  Graph::SetColor(color);
  TextDisp::ShowAnnotationXY(at.X, at.Y, lines);
}

// The lift arrow turned with the wing about the side view's axis: the aerodynamic total force, or
// the quoted "lift" of a wing that makes its lift by turning the air down. The quoted label is read
// from the file the first time it is drawn in each run of the lesson.
void TiltedResultantVectorAnnotation(double angle, bool liftInQuotesInsteadOfResultant) {
  PointType tail = LiftVectorTail, head = LiftVectorHead;
  Maths::RotatePointAboutAxis(Hang2D::SideViewRotationAxis, angle, tail);
  Maths::RotatePointAboutAxis(Hang2D::SideViewRotationAxis, angle, head);
  Graphics::ThickArrow(tail, head, ResultantColor);
  Graph::SetColor(ResultantColor);
  if (liftInQuotesInsteadOfResultant) {
    if (!LiftInQuotesTextReadIn) {
      LiftInQuotes = DiskText::LoadString(TextIndex.LiftInQuotes).View();
      LiftInQuotesTextReadIn = true;
    }
    Graph::OutTextXY(ToCoord(head.X - 10), ToCoord(head.Y - 15), LiftInQuotes);
  } else {
    TextDisp::ShowAnnotationXY(ToCoord(head.X - 10), ToCoord(head.Y - 25),
                               Label(GlobalTexts.Aerodynamic, GlobalTexts.TotalForce));
  }
}

void Resultant(double angle) {
  TiltedResultantVectorAnnotation(angle, false);
}

void QuotedLift(double angle) {
  TiltedResultantVectorAnnotation(angle, true);
}

void ReadPressureLabels() {
  HigherPress = DiskText::LoadString(TextIndex.HigherPressureAnnot).View();
  LowerPress = DiskText::LoadString(TextIndex.LowerPressureAnnot).View();
}

// The pictures.

// The side-view photograph under a strap, on the hidden page.
void SideViewPhotoStayHidden(const RunType& run, std::string_view title) {
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      PcxDisp::OffsetForSideViewImage.X, PcxDisp::OffsetForSideViewImage.Y, BackgroundColor);
  Strap(title);
}

// The glider in profile with its drag arrow, tilted with the glide.
void PhotoWithTiltedDrag(RunType& run) {
  constexpr double Glide = 0.2;
  SideViewPhotoStayHidden(run, CombinedTitle);
  Flight(Glide);
  PrinciplesDiagrams::DragTiltedVectorAnnotation(Glide);
  Flip(run);
  VgaColor::RestoreVgaColors();
}

template <ImageIdentifierType Picture>
void SwappedPicture(RunType& run) {
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(Picture, run.VisualPage);
  VgaColor::RestoreVgaColors();
}

void FlowLinesStayHidden(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      ImageIdentifierType::FloLins4, BackgroundColor, InducedTitle, 63, StrapBottomEdge, BackgroundColor,
      run.VisualPage);
}

// The wing turning the air down.
void FlowLinesWithWing(RunType& run) {
  FlowLinesStayHidden(run);
  SideViewOffset() = {0, 0};
  Wing(NoseUpWing);
  Flip(run);
  VgaColor::RestoreVgaColors();
}

// The same with the weight and the quoted lift, at right angles to the wing.
void FlowLinesWithQuotedLift(RunType& run) {
  FlowLinesStayHidden(run);
  Wing(NoseUpWing);
  SharedDemonstrations::WeightVectorAnnotation();
  QuotedLift(NoseUpWing);
  Flip(run);
  VgaColor::RestoreVgaColors();
}

void PressureDiagram(RunType& run) {
  PressureDistributionDiagram(run.VisualPage);
}

void PressureDiagramReadingLabels(RunType& run) {
  ReadPressureLabels();
  PressureDiagram(run);
}

void GlideRatioWithAerodynamicForce(RunType& run) {
  PrinciplesDiagrams::GlideRatioVectorDiagramWithAerodynamicInsteadOfVertical(run.VisualPage);
  VgaColor::RestoreVgaColors();
}

// The photograph again for the induced drag's part, with its text kept for the drawing after it.
void ProfileZeroPhoto(RunType& run) {
  DiskText::LoadText(TextIndex.AssumeProfileZero);
  TextSave = ScreenText.StringsArray;
  SideViewPhotoStayHidden(run, InducedTitle);
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(30, 250);
  LessonFrames::Strip(run, 5, 5);
}

// The wing in the glide, its force upright: the aerodynamic total force balances the weight.
void TotalForceBalancesWeight(RunType& run) {
  ScreenText.StringsArray = TextSave;
  ClearHidden(run);
  Strap(InducedTitle);
  SideViewOffset() = {0, 0};
  Wing(LevelWing);
  SharedDemonstrations::WeightVectorAnnotation();
  Graphics::ThickArrow(LiftVectorTail, LiftVectorHead, ResultantColor);
  Annotate(ResultantColor, {ToCoord(LiftVectorHead.X - 10), ToCoord(LiftVectorHead.Y - 25)},
           Label(GlobalTexts.Aerodynamic, GlobalTexts.TotalForce));
  Flight(0.0);
  TextDisp::ShowTextXY(30, 250);
  Flip(run);
  VgaColor::RestoreVgaColors();
}

// The wing, its total force at the wing's angle, the weight and the flight path, in a picture of
// the band under the strap on the hidden page.
void ForcesInBand(const RunType& run, double wingAngle, double flightAngle) {
  DrawOnHiddenPage(run);
  Graphics::FilledRectangle(0, TitleStrap::BottomOfTitle(), ToCoord(run.Viewport.PixelsWide),
                            ToCoord(run.Viewport.PixelsDeep), BackgroundColor);
  Wing(wingAngle);
  SharedDemonstrations::WeightVectorAnnotation();
  Resultant(wingAngle);
  Flight(flightAngle);
}

void ForcesPicture(RunType& run, double wingAngle) {
  ClearHidden(run);
  Strap(InducedTitle);
  ForcesInBand(run, wingAngle, 0.0);
  Flip(run);
  VgaColor::RestoreVgaColors();
}

// Drawing a picture takes no time to speak of; a short pause lets each one be seen.
constexpr std::uint32_t AnimationPicturePauseMs = 40;

// The wing and its force turned from one angle to another in equal steps while the flight path
// turns from one to another. The strap is drawn on every picture, as the hidden page may hold
// another screen (the licence notice, a menu) when a frame is shown again.
void Animate(RunType& run, int steps, double wingFrom, double wingTo, double flightFrom, double flightTo) {
  for (int step = 0; step <= steps; ++step) {
    const double fraction = static_cast<double>(step) / steps;
    ForcesInBand(run, wingFrom + (wingTo - wingFrom) * fraction,
                 flightFrom + (flightTo - flightFrom) * fraction);
    Strap(InducedTitle);
    Flip(run);
    Clock::Delay(AnimationPicturePauseMs);
  }
}

// The nose comes up suddenly: the wing and its force turn back while the path stays level.
void NoseUp(RunType& run) {
  ForcesPicture(run, LevelWing);
  Animate(run, 5, LevelWing, NoseUpWing, 0.0, 0.0);
}

void TiltedResultant(RunType& run) {
  ForcesPicture(run, NoseUpWing);
}

// The glide steepens until the force is upright again. After the licence or the menu the frame
// before is shown, so that the animation is seen again only from its start.
void Steepening(RunType& run) {
  DiskText::LoadText(TextIndex.GlideSteepens);
  SteepeningTextSave = ScreenText.StringsArray;
  TiltedResultant(run);
  Animate(run, 10, NoseUpWing, LevelWing, 0.0, SteepenedPath);
  TextDisp::ShowTextXY(30, 260);
  LessonTexts::SecondTextOnNext(run, At(TextIndex.ReferToPerfPart, 380, 60), 10, 5);
  LessonFrames::ResumeBefore(run, 10);
}

// The photograph on the steeper glide, with the text of the animation.
void SteepenedGlidePhoto(RunType& run) {
  ScreenText.StringsArray = SteepeningTextSave;
  SideViewPhotoStayHidden(run, InducedTitle);
  Flight(SteepenedPath);
  TextDisp::ShowTextXY(30, 260);
  Flip(run);
  VgaColor::RestoreVgaColors();
  LessonFrames::Strip(run, 5, 5);
}

void VortexPicture(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(
      ImageIdentifierType::Vortexes, BackgroundColor, InducedTitle, 63, StrapBottomEdge, run.VisualPage);
  VgaColor::RestoreVgaColors();
}

// The higher pressure under the wing and the lower above it, each side of the vortex picture.
void VortexPicturePressureAnnotation() {
  constexpr ColorType PressureColor = 3;
  const QuestionArrayType higher = Label(HigherPress), lower = Label(LowerPress);
  for (std::int16_t x : {std::int16_t{40}, std::int16_t{416}}) {
    Annotate(PressureColor, {x, 212}, higher);
    Annotate(PressureColor, {x, 108}, lower);
  }
}

void VortexPictureWithPressure(RunType& run) {
  VortexPicture(run);
  VortexPicturePressureAnnotation();
}

void VortexPictureWithPressureReadingLabels(RunType& run) {
  ReadPressureLabels();
  VortexPictureWithPressure(run);
}

// The ramp with a glider just launched and one following it, drawn on the hidden page.
void WakePictureStayHidden(const RunType& run, ImageIdentifierType trailing, PointType trailingAt) {
  const std::uint8_t hidden = GrWindow::ReverseOfPage(run.VisualPage);
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(ImageIdentifierType::RampTO, 0, hidden);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::LeadHg, hidden, 0, 0);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(trailing, hidden, trailingAt.X, trailingAt.Y);
  DrawOnHiddenPage(run);
  Strap(InducedTitle, GreyStrapBottomEdge);
}

// The trailing glider meets the leader's wake and is thrown up eight pixels.
void Wake(RunType& run) {
  constexpr std::uint32_t BeforeTheJumpMs = 300;
  WakePictureStayHidden(run, ImageIdentifierType::TrailHg1, {48, 104});
  SharedDemonstrations::HijackColorsForRampArea();
  Flip(run);
  GrWindow::RedirectOutputToPage(run.VisualPage);
  Clock::Delay(BeforeTheJumpMs);
  WakePictureStayHidden(run, ImageIdentifierType::TrailHg2, {48, 96});
  Flip(run);
  GrWindow::RedirectOutputToPage(run.VisualPage);
}

// The vortices with the forces on the glider and the induced drag.
void PictureLinkingVortexesWithInducedDrag(RunType& run) {
  const std::uint8_t hidden = GrWindow::ReverseOfPage(run.VisualPage);
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(ImageIdentifierType::Vortexes, 0, hidden);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::VrtxArrw, hidden, 216,
                                                                24);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::VrtxGrav, hidden, 288,
                                                                224);
  VortexPicturePressureAnnotation();
  Annotate(0, {233, 334}, Label(GlobalTexts.Weight));
  Annotate(ResultantColor, {320, 30}, Label(GlobalTexts.Aerodynamic, GlobalTexts.TotalForce));
  Annotate(2, {140, 172}, Label(GlobalTexts.DirectionOfFlight[1], GlobalTexts.DirectionOfFlight[2]));
  Annotate(5, {309, 172}, Label(GlobalTexts.InducedDragText));
  Annotate(57, {235, 40}, Label(Sections::Principles.CommonTexts.Lift));
  Flip(run);
  VgaColor::RestoreVgaColors();
}

// The last of the linking pictures: its text for three seconds, then the diagram alone.
void StudyTheDiagram(RunType& run) {
  constexpr std::uint32_t TextShownMs = 3000;
  PictureLinkingVortexesWithInducedDrag(run);
  ShowTextAt(BoxedAt(TextIndex.StudyThisDiagram, 104, 247));
  Clock::Delay(TextShownMs);
  PictureLinkingVortexesWithInducedDrag(run);
  LessonFrames::Strip(run, 2, 2);
}

// Wings of different aspect ratio, their title in a warm brown.
void VortexCompare(RunType& run) {
  constexpr ColorType TitleColor = 58;
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(ImageIdentifierType::VrtxComp, TitleColor,
                                                              InducedTitle, 62, 2, run.VisualPage);
  VgaColor::RestoreVgaColors();
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(TitleColor, 77, 72, 39);
}

// The text pages, with the subtitle and tint each sets before it.
enum class SubtitleType : std::uint8_t { AsBefore, Empty, Drag, ProfileDrag, InducedDrag };

struct TextPageType {
  std::uint16_t Frame = 0;
  std::uint16_t Block = 0;
  SubtitleType Subtitle = SubtitleType::AsBefore;
  std::optional<TintType> Tint{};
  std::optional<Art> Framing{};
  Show Showing = Show::Page;
  std::uint16_t Back = 0, Next = 0;
};

constexpr std::optional<TintType> TintAsBefore{};
constexpr std::optional<Art> ArtAsBefore{};
constexpr TintType Magenta = TintType::MagentaTint;
constexpr TintType Red = TintType::RedTint;
constexpr Show LetSee = Show::PageLettingUserSeeTextGoOn;

// clang-format off
constexpr std::array TextPages{
    //           frame  text                                   subtitle                   tint          art               showing     back next
    TextPageType{ 30,   TextIndex.SkinFric,                    SubtitleType::Drag,        TintAsBefore, Art::Whole,       Show::Page,  10,  1},
    TextPageType{ 33,   TextIndex.FormDragDefined,             SubtitleType::Drag,        TintAsBefore, ArtAsBefore,      LetSee,       2,  2},
    TextPageType{ 40,   TextIndex.InterferenceDragIgnored,     SubtitleType::Empty,       Magenta,      Art::Partial,     Show::Page,   5,  5},
    TextPageType{ 45,   TextIndex.PropToSquareOfSpeed,         SubtitleType::ProfileDrag, Magenta,      Art::Partial,     Show::Page,   5,  5},
    TextPageType{ 50,   TextIndex.InducedDragUnique,           SubtitleType::InducedDrag, Red,          ArtAsBefore,      Show::Page,   5, 10},
    TextPageType{240,   TextIndex.HiSpanProbs2,                SubtitleType::InducedDrag, Red,          Art::VeryPartial, LetSee,      10, 10},
    TextPageType{340,   TextIndex.Last,                        SubtitleType::Drag,        Magenta,      Art::ZoomedRightIn, Show::Page, 70, 10},
};
// clang-format on

std::string_view Subtitle(SubtitleType subtitle) {
  switch (subtitle) {
    case SubtitleType::Drag:
      return GlobalTexts.Drag;
    case SubtitleType::ProfileDrag:
      return ProfileDragName;
    case SubtitleType::InducedDrag:
      return InducedDragName;
    case SubtitleType::AsBefore:
    case SubtitleType::Empty:
      break;
  }
  return {};
}

void ShowTextPage(RunType& run, const TextPageType& page) {
  if (page.Subtitle != SubtitleType::AsBefore)
    ScreenText.SubtitleString = Subtitle(page.Subtitle);
  if (page.Tint)
    ScreenText.Tint = *page.Tint;
  LessonFrames::ShowPage(run, page.Block, page.Framing, page.Showing);
  LessonFrames::Strip(run, page.Back, page.Next);
}

template <std::uint16_t Frame>
void TextPage(RunType& run) {
  ShowTextPage(run, FrameRows::RowOf(TextPages, Frame));
}

// The lesson's end: its own closing page, or the closing quotation once all four parts are done;
// back from either to the last picture (270), on to the menu frame.
void Completion(RunType& run) {
  constexpr const TextPageType& closingPage = FrameRows::RowOf(TextPages, 340);
  if (PrinciplesDiagrams::ClosingQuotationOnceAllPartsDone(run, ThisPart, closingPage.Back, closingPage.Next))
    return;
  ShowTextPage(run, closingPage);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
using Image = ImageIdentifierType;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, Steps<PhotoWithTiltedDrag, 10, 10, At(TextIndex.DragDefined, 20, 40),
                       At(TextIndex.DragDetrimental, 20, 290)>),
    OwnFrame(30, TextPage<30>),
    PageFrame(31, TextIndex.DragDefinedMore, ArtAsBefore, LetSee, 1, 2),
    OwnFrame(33, TextPage<33>),
    OwnFrame(35, Steps<SwappedPicture<Image::TwoUp>, 2, 5, BoxedAt(TextIndex.ProfileDragDefined, 212, 17)>),
    OwnFrame(40, TextPage<40>),
    OwnFrame(45, TextPage<45>),
    OwnFrame(50, TextPage<50>),
    OwnFrame(60, Steps<FlowLinesWithWing, 10, 10, At(TextIndex.AssumeProfileDragNegligible, 170, 60),
                       At(TextIndex.LiftFromDeflection, 30, 220)>),
    OwnFrame(70, Steps<FlowLinesWithQuotedLift, 10, 10, At(TextIndex.LiftFromDeflectionAgain, 30, 220),
                       At(TextIndex.CausesLiftToAngleBack, 385, 55), At(TextIndex.WhyLiftInQuotes, 20, 50)>),
    OwnFrame(80, Steps<PressureDiagramReadingLabels, 10, 5,
                       At(TextIndex.LiftCanAngleForwardWrtChordLineButNeverWrtDirection, 114, 244)>),
    OwnFrame(85, Steps<PressureDiagram, 5, 5, At(TextIndex.PerpetualMotion, 114, 224)>),
    OwnFrame(90, Steps<FlowLinesWithQuotedLift, 5, 10, At(TextIndex.BackwardComponentIsDrag, 30, 230),
                       At(TextIndex.AndAnyDeltaDragDegradesGlide, 370, 50)>),
    OwnFrame(100, Steps<GlideRatioWithAerodynamicForce, 10, 10, At(TextIndex.ButThisIsSloppy, 30, 60),
                        At(TextIndex.LiftCantBeDrag, 30, 270)>),
    PageFrame(110, TextIndex.WhatWasMeantByLiftInQuotes, Art::Partial, Show::Page, 10, 5),
    OwnFrame(115, ProfileZeroPhoto),
    OwnFrame(120,
             Steps<TotalForceBalancesWeight, 5, 10, NoText, At(TextIndex.TotalForceBalancesGravity, 380, 50),
                   At(TextIndex.GlidingNotHorizontal, 10, 60), At(TextIndex.NextToTiltNoseUp, 375, 270)>),
    OwnFrame(130, Steps<NoseUp, 10, 10, At(TextIndex.ThisTiltsResultant, 360, 75),
                        At(TextIndex.ThisIsSudden, 30, 245)>),
    OwnFrame(
        140,
        Steps<TiltedResultant, 20, 10, At(TextIndex.AdditionalBackwardIsDeltaInduced, 370, 70),
              At(TextIndex.MustRestoreEquilibrium, 45, 245), At(TextIndex.NextToChangeDirection, 350, 280)>),
    OwnFrame(150, Steepening),
    OwnFrame(155, SteepenedGlidePhoto),
    PageFrame(160, TextIndex.DoesntNecessarilySteepen, Art::VeryPartial, Show::Page, 20, 10),
    PageFrame(170, TextIndex.GreatestAtHighSpeeds, Art::VeryPartial, LetSee, 10, 10),
    OwnFrame(180, Steps<VortexPicture, 10, 5, At(TextIndex.TipSwirl, 50, 250)>),
    OwnFrame(
        185,
        Steps<VortexPictureWithPressureReadingLabels, 5, 5, At(TextIndex.ResultsFromPressureDiff, 50, 270)>),
    OwnFrame(190, Steps<VortexPictureWithPressure, 5, 5, At(TextIndex.VortexIsCausedBy, 50, 270)>),
    OwnFrame(
        195,
        Steps<Wake, 5, 5, NoText, BoxedAt(TextIndex.Beware1, 40, 247), BoxedAt(TextIndex.Beware2, 360, 40)>),
    OwnFrame(200, Steps<VortexPicture, 10, 1, At(TextIndex.FliesInOwnWash, 50, 260)>),
    OwnFrame(201, Steps<VortexPicture, 1, 2, At(TextIndex.FliesInOwnWash2, 50, 250)>),
    OwnFrame(203, Steps<PictureLinkingVortexesWithInducedDrag, 2, 3,
                        BoxedAt(TextIndex.VortexesWithDragArrow, 104, 247)>),
    OwnFrame(206, Steps<PictureLinkingVortexesWithInducedDrag, 3, 3,
                        BoxedAt(TextIndex.DIUsesEnergyAsMovesThruDistance, 104, 247)>),
    OwnFrame(209, Steps<PictureLinkingVortexesWithInducedDrag, 3, 2,
                        BoxedAt(TextIndex.ProductOfDIAndDistanceIsVortexEnergy, 104, 247)>),
    OwnFrame(211, Steps<PictureLinkingVortexesWithInducedDrag, 2, 2,
                        BoxedAt(TextIndex.ButLiftDoesntUseEnergy, 104, 247)>),
    OwnFrame(213, StudyTheDiagram),
    OwnFrame(215, Steps<VortexCompare, 2, 5, At(TextIndex.Stretching, 80, 50)>),
    OwnFrame(220, Steps<VortexCompare, 5, 10, At(TextIndex.ARDefined, 80, 50)>),
    PageFrame(230, TextIndex.HiSpanProbs, Art::ZoomedRightIn, Show::Page, 10, 10),
    OwnFrame(240, TextPage<240>),
    OwnFrame(250, Steps<SwappedPicture<Image::Eagle3>, 10, 10, At(TextIndex.Eagle1, 20, 90)>),
    OwnFrame(260, Steps<SwappedPicture<Image::Eagle3>, 10, 10, At(TextIndex.Eagle2, 20, 90)>),
    OwnFrame(270, Steps<SwappedPicture<Image::Eagle3>, 10, 70, At(TextIndex.Eagle3, 20, 90)>),
    OwnFrame(340, Completion),
    MenuFrame(350, -80, 10),
};

}  // namespace

void PressureDistributionDiagram(std::uint8_t& visualPage) {
  constexpr PointType DiagramSideViewOffset{25, -5};
  constexpr double ExpansionRatio = 0.7;
  // The picture's shades of cyan, in percent.
  constexpr std::array<SharedDemonstrations::SlotColorType, 6> Shades{{{1, 31, 95, 95},
                                                                       {3, 28, 89, 89},
                                                                       {5, 25, 83, 83},
                                                                       {57, 50, 100, 100},
                                                                       {58, 66, 100, 100},
                                                                       {61, 83, 100, 100}}};
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::Distribn, GrWindow::ReverseOfPage(visualPage), 144, 88, BackgroundColor);
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Strap(InducedTitle, GreyStrapBottomEdge);
  Hang2D::WingSideView(DiagramSideViewOffset, NoseUpWing, ExpansionRatio);
  QuotedLift(NoseUpWing);
  SharedDemonstrations::DirectionOfFlightAnnotation(0.0);
  Annotate(56, {166, 188}, Label(HigherPress));
  // Dark grey, as the label below: the label stands partly on the white sail.
  Annotate(56, {230, 135}, Label(LowerPress));
  VgaColor::RestoreVgaColors();
  SharedDemonstrations::RecolourInPercent(Shades);
  GrWindow::ChangeVisualPage(visualPage);
}

constinit const LessonFrames::LessonType DragPart{.FunctionName = "DragPart",
                                                  .CaseName = "DragPart",
                                                  .TextFileName = TextFileName,
                                                  .FirstFrame = 10,
                                                  .LastFrame = 350,
                                                  .StartFrame = 20,
                                                  .Start = Start,
                                                  .Frames = Frames};

}  // namespace DragUnit
