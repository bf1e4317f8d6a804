#include "lessons/principles_diagrams.h"

#include <array>
#include <string>

#include "glider/backdrop.h"
#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "glider/simulate.h"
#include "lessons/shared_demonstrations.h"
#include "machine/graph.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"

namespace PrinciplesDiagrams {

namespace {

using Hang2D::SideViewRotationAxis;
using PcxDisp::ImageIdentifierType;
using SharedDemonstrations::LiftVectorHead;
using SharedDemonstrations::LiftVectorTail;
using SharedDemonstrations::WeightVectorTail;

constexpr ColorType LiftColor = 57;
constexpr ColorType DragArrowColor = 61;
constexpr ColorType DragLabelColor = 5;
constexpr ColorType ComponentColor = 60;
constexpr ColorType ResultantColor = 20;
constexpr double LiftTiltBeyondWing = 0.25;  // radians

PointType TiltedDragTail, TiltedDragHead;
PointType TiltedLiftTail, TiltedLiftHead;

// The glide.
constexpr double ExpansionRatio = 0.1;
constexpr double XPixelScale = 95.0;       // pixels per distance unit at full size
constexpr double ThermalRiseRate = 2.235;  // distance units per second
constexpr double BaseSpeed = 8.94;         // distance units per second
constexpr double FastBaseSpeed = 12.516;
constexpr PointType ThermalStartOffset{160, 180};
constexpr PointType ThermalCircleFromOffset{150, 80};
constexpr std::uint16_t ThermalRadius = 100;
constexpr ColorType ThermalColor = 1;
// The glider is in the thermal while its offset lies strictly between these.
constexpr std::int16_t ThermalLeftOffset = -70;
constexpr std::int16_t ThermalRightOffset = 179;

std::int16_t Pixels(double distanceUnits) {
  return ToCoord(Maths::Nearest(distanceUnits * XPixelScale * ExpansionRatio));
}

// "glide 8 normal", "glide 12 fast thermal" at the start, "glide end" however the glide ends.
class GlideTrace {
 public:
  GlideTrace(std::uint8_t glideRatio, bool thermalRequired, bool fast) {
    const std::string ratio = std::to_string(glideRatio);
    const std::string_view pace = fast ? "fast" : "normal";
    if (thermalRequired) {
      Trace::Event({"glide", ratio, pace, "thermal"});
    } else {
      Trace::Event({"glide", ratio, pace});
    }
  }
  ~GlideTrace() { Trace::Event({"glide", "end"}); }
  GlideTrace(const GlideTrace&) = delete;
  GlideTrace& operator=(const GlideTrace&) = delete;
};

void LevelAttitude() {
  GlidModl::Bank = 0.0;
  GlidModl::SinBank = 0.0;
  GlidModl::CosBank = 1.0;
  GlidModl::Elevation = 0.0;
  GlidModl::SinElevation = 0.0;
  GlidModl::CosElevation = 1.0;
  GlidModl::Heading = 0.0;
}

void DrawLandscape(const GrWindow::ViewportDetailsType& viewport) {
  Backdrop::DrawBackground();
  Backdrop::DrawHorizonFeaturesInView(viewport);
}

// Between pictures the host has its turn, as at every read of the mouse: it shows the picture and
// handles its events. In virtual time a read lasts a millisecond, so the timer ticks on.
void LetTheHostShowThePicture() {
  User::ButtonType button = User::ButtonType::NoB;
  std::int16_t x = 0, y = 0;
  User::GetMouseAction(button, x, y);
}

void GutsOfAnimatedGlide(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage, bool fast) {
  const GlideTrace trace(glideRatio, thermalRequired, fast);
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);

  PointType thermalOffset = ThermalStartOffset;
  bool gliderEnteredThermal = false;
  std::int16_t thermalVerticalPositionWhenGliderEntered = 0;
  std::int16_t thermalTotalRiseSinceGliderEntered = 0;

  PointType& sideViewOffset = Sections::Principles.SideViewOffset;
  const PointType gliderStartOffset{ToCoord(viewport.PixelsWide / 2), ToCoord(viewport.PixelsDeep / 10)};
  sideViewOffset = gliderStartOffset;
  const double actualSpeed = fast ? FastBaseSpeed : BaseSpeed;

  const Timer::HandlerRestorer restorer;
  Timer::SetUserTimerHandler(Sounder::AutomaticTimerInterrupt);
  const auto cutOffXTravel = static_cast<std::int16_t>(-viewport.HalfPixelsWide);

  Simulate::StandardBehindViewInitialisations(viewport);
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  LevelAttitude();
  Backdrop::AlterBackgroundToRepresentPitchMotion(GlidModl::Elevation, GrWindow::ViewAngle(), viewport);
  DrawLandscape(viewport);
  Backdrop::HijackColorsNow();
  GrWindow::ChangeVisualPage(visualPage);

  Sounder::DeltaTime = 0;
  Sounder::GeneralPurposeTimer = 0;
  double totalRealTimeElapsed = 0.0;
  while (sideViewOffset.X > cutOffXTravel) {
    GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
    DrawLandscape(viewport);
    const double distanceTravelled = actualSpeed * totalRealTimeElapsed;
    const double distanceSunk = distanceTravelled / glideRatio;
    sideViewOffset.X = ToCoord(gliderStartOffset.X - Pixels(distanceTravelled));
    // Screen pixels are taller than they are wide.
    sideViewOffset.Y =
        ToCoord(gliderStartOffset.Y +
                Maths::Nearest(distanceSunk * XPixelScale * ExpansionRatio / InitGraf::XScale()) -
                thermalTotalRiseSinceGliderEntered);
    if (thermalRequired) {
      thermalOffset.Y = ToCoord(ThermalStartOffset.Y - Pixels(ThermalRiseRate * totalRealTimeElapsed));
      Graph::SetColor(ThermalColor);
      Graph::Circle(ToCoord(thermalOffset.X + ThermalCircleFromOffset.X),
                    ToCoord(thermalOffset.Y + ThermalCircleFromOffset.Y), ThermalRadius);
      if (sideViewOffset.X > ThermalLeftOffset && sideViewOffset.X < ThermalRightOffset) {
        if (!gliderEnteredThermal) {
          gliderEnteredThermal = true;
          thermalVerticalPositionWhenGliderEntered = thermalOffset.Y;
        } else {
          thermalTotalRiseSinceGliderEntered =
              ToCoord(thermalVerticalPositionWhenGliderEntered - thermalOffset.Y);
        }
      }
    }
    Hang2D::HangGliderSideView(sideViewOffset, 0.0, 0.0, ExpansionRatio);
    GrWindow::ChangeVisualPage(visualPage);
    LetTheHostShowThePicture();
    totalRealTimeElapsed = Sounder::GeneralPurposeTimer.load() / Sounder::ClockTimerInterruptsPerSecond;
    Sounder::DeltaTime = 0;
  }
}

void TiltAboutSideViewAxis(PointType tail, PointType head, double angle, PointType& tiltedTail,
                           PointType& tiltedHead) {
  tiltedTail = tail;
  tiltedHead = head;
  Maths::RotatePointAboutAxis(SideViewRotationAxis, angle, tiltedTail);
  Maths::RotatePointAboutAxis(SideViewRotationAxis, angle, tiltedHead);
}

void LiftArrow(PointType tail, PointType head) {
  Graphics::ThickArrow(tail, head, LiftColor);
  Graph::SetColor(LiftColor);
  Graph::OutTextXY(ToCoord(head.X - 10), ToCoord(head.Y - 10), Sections::Principles.CommonTexts.Lift);
}

void DragArrow(PointType tail, PointType head) {
  Graphics::ThickArrow(tail, head, DragArrowColor);
  Graph::SetColor(DragLabelColor);
  Graph::OutTextXY(tail.X, ToCoord(tail.Y + 5), GlobalTexts.Drag);
}

// The glide-ratio picture's labels, as the force triangle painted in it places them.
struct LabelType {
  std::int16_t X, Y;
  ColorType Color;
};
constexpr LabelType DirectionOfFlightLabel{321, 242, 2};
constexpr LabelType GlideAngleLabel{325, 197, 60};
constexpr LabelType LiftLabel{436, 68, 57};
constexpr LabelType DragLabel{537, 187, 5};
constexpr LabelType WeightLabel{529, 298, 0};
// Two labels on end beside the upward arrow: the vertical resultant or the aerodynamic total force.
constexpr ColorType UpwardLabelsColor = 20;
constexpr PointType UpwardLabel1At{537, 90}, UpwardLabel2At{547, 80};
constexpr PointType GravityThrustAt{472, 184};

void Label(const LabelType& label, std::string_view text) {
  Graph::SetColor(label.Color);
  Graph::OutTextXY(label.X, label.Y, text);
}

// The picture under the title strap, with the weight's share along the flight path laid over it
// when wanted; its labels, and the two on end beside the upward arrow; then shown in the standard
// colours.
void GlideRatioVectorDiagram(bool gravityThrust, std::string_view upward1, std::string_view upward2,
                             std::uint8_t& visualPage) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      ImageIdentifierType::GlidRati, 59, GlobalTexts.AerodynamicsAndEngines, 63, 3, 59, visualPage);
  if (gravityThrust) {
    PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::GravityThrust,
                                                                  GrWindow::ReverseOfPage(visualPage),
                                                                  GravityThrustAt.X, GravityThrustAt.Y);
  }
  QuestionArrayType directionOfFlight;
  directionOfFlight[1] = GlobalTexts.DirectionOfFlight[1].View();
  directionOfFlight[2] = GlobalTexts.DirectionOfFlight[2].View();
  Graph::SetColor(DirectionOfFlightLabel.Color);
  TextDisp::ShowAnnotationXY(DirectionOfFlightLabel.X, DirectionOfFlightLabel.Y, directionOfFlight);
  Label(GlideAngleLabel, GlobalTexts.GlideAngle);
  Label(LiftLabel, Sections::Principles.CommonTexts.Lift);
  Label(DragLabel, GlobalTexts.Drag);
  Label(WeightLabel, GlobalTexts.Weight);

  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::SetColor(UpwardLabelsColor);
  Graph::OutTextXY(UpwardLabel1At.X, UpwardLabel1At.Y, upward1);
  Graph::OutTextXY(UpwardLabel2At.X, UpwardLabel2At.Y, upward2);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  GrWindow::ChangeVisualPage(visualPage);
  VgaColor::RestoreVgaColors();
}

// The closing quotation's pages. The lesson before may end in the simulator's colours, which a
// text page's tint does not all put back; the quotation's colour markers need the standard ones.
void QuotationStart(LessonFrames::RunType&) {
  VgaColor::RestoreVgaColorsExceptTextBackdrop();
  ScreenText.Tint = TintType::CyanTint;
}

using LessonFrames::PageFrame;
using LessonFrames::PageFrameWithSubtitle;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr std::array QuotationFrames{
    PageFrameWithSubtitle(10, TextIndex.ALastWord, TextIndex.AllPartsDone, Art::ZoomedRightIn, Show::Page, 10,
                          10),
    PageFrame(20, TextIndex.QuillaryQuote1, {}, Show::PageLettingUserSeeTextGoOn, 10, 10),
    PageFrame(30, TextIndex.QuillaryQuote2, {}, Show::PageLettingUserSeeTextGoOn, 10, 10),
};

constexpr LessonFrames::LessonType Quotation{.FunctionName = "QuillaryBrothersQuote",
                                             .CaseName = "QuillaryBrothersQuote",
                                             .FirstFrame = 10,
                                             .LastFrame = 30,
                                             .StartFrame = 10,
                                             .Start = QuotationStart,
                                             .Frames = QuotationFrames};

}  // namespace

void StartModule() {
  TiltedDragTail = TiltedDragHead = TiltedLiftTail = TiltedLiftHead = {};
}

void AnimatedGlide(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage) {
  GutsOfAnimatedGlide(glideRatio, thermalRequired, visualPage, false);
}

void FastAnimatedGlide(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage) {
  GutsOfAnimatedGlide(glideRatio, thermalRequired, visualPage, true);
}

void LiftVerticalVectorAnnotation() {
  LiftArrow(LiftVectorTail, LiftVectorHead);
}

void LiftAndWeightVerticalVectorsAnnotation() {
  LiftVerticalVectorAnnotation();
  SharedDemonstrations::WeightVectorAnnotation();
}

void DragHorizontalVectorAnnotation() {
  DragArrow(DragVectorTail, DragVectorHead);
}

void DragTiltedVectorAnnotation(double angle) {
  TiltAboutSideViewAxis(DragVectorTail, DragVectorHead, angle, TiltedDragTail, TiltedDragHead);
  DragArrow(TiltedDragTail, TiltedDragHead);
}

void LiftWeightAndDragTiltedVectorsAnnotation(double wingAngle) {
  const double angle = wingAngle + LiftTiltBeyondWing;
  TiltAboutSideViewAxis(LiftVectorTail, LiftVectorHead, angle, TiltedLiftTail, TiltedLiftHead);
  LiftArrow(TiltedLiftTail, TiltedLiftHead);
  DragTiltedVectorAnnotation(angle);
  SharedDemonstrations::WeightVectorAnnotation();
}

void LiftHorizontalComponentAnnotation() {
  const PointType liftComponentHead{TiltedLiftHead.X, TiltedLiftTail.Y};
  Graphics::ThinArrow(TiltedLiftTail, liftComponentHead, ComponentColor);
  Graphics::FilledRectangle(TiltedLiftHead.X, TiltedLiftHead.Y, liftComponentHead.X, liftComponentHead.Y, 3);
  const auto dragComponentY = ToCoord(TiltedDragTail.Y + 15);
  Graphics::ThinArrow({TiltedDragTail.X, dragComponentY}, {TiltedDragHead.X, dragComponentY}, ComponentColor);
}

void VerticalResultantAnnotation() {
  const PointType tail{WeightVectorTail.X, TiltedLiftTail.Y};
  const PointType head{WeightVectorTail.X, ToCoord(TiltedLiftHead.Y - (TiltedDragTail.Y - TiltedDragHead.Y))};
  Graphics::ThinArrow(tail, head, ResultantColor);
  QuestionArrayType label;
  label[1] = GlobalTexts.Vertical.View();
  label[2] = GlobalTexts.Resultant.View();
  Graph::SetColor(ResultantColor);
  TextDisp::ShowAnnotationXYVertical(ToCoord(tail.X + 20), tail.Y, label);
}

void GlideRatioVectorDiagramWithGravityBalancingDrag(std::uint8_t& visualPage) {
  GlideRatioVectorDiagram(true, GlobalTexts.Vertical, GlobalTexts.Resultant, visualPage);
}

void GlideRatioVectorDiagramWithAerodynamicInsteadOfVertical(std::uint8_t& visualPage) {
  GlideRatioVectorDiagram(false, GlobalTexts.Aerodynamic, GlobalTexts.TotalForce, visualPage);
}

MeaningType QuillaryBrothersQuote(const LessonFrames::LevelType& level, std::uint8_t& visualPage) {
  // Its pages set their own subtitle, tint and framing; the caller's pages keep theirs.
  const ScreenTextType previous = ScreenText;
  const BoundedString<12> previouslyOpenTextFileName =
      DiskText::NameOfCurrentlyOpenTextFileForFaultReporting();
  if (!previouslyOpenTextFileName.empty())
    DiskText::CloseText();
  DiskText::OpenText(TextFileName);
  const MeaningType request = LessonFrames::RunLesson(Quotation, level, visualPage);
  DiskText::CloseText();
  if (!previouslyOpenTextFileName.empty())
    DiskText::OpenText(previouslyOpenTextFileName.View());
  ScreenText.SubtitleString = previous.SubtitleString;
  ScreenText.Tint = previous.Tint;
  ScreenText.WholeOrPartialGliderArt = previous.WholeOrPartialGliderArt;
  return request;
}

bool ClosingQuotationOnceAllPartsDone(LessonFrames::RunType& run, Sections::PartNumberType part,
                                      std::uint16_t back, std::uint16_t next) {
  Sections::Principles.PartsDone[part] = true;
  if (!Sections::AllPartsDone(Sections::Principles.PartsDone))
    return false;
  run.UsersStripRequest = QuillaryBrothersQuote(run.Level, run.VisualPage);
  if (run.UsersStripRequest == MeaningType::GoBack) {
    run.Frame = static_cast<std::uint16_t>(run.Frame - back);
  } else {
    Sections::ClearPartsDone(Sections::Principles.PartsDone);
    run.Frame = static_cast<std::uint16_t>(run.Frame + next);
  }
  return true;
}

}  // namespace PrinciplesDiagrams
