#include "lessons/stal_unit.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "glider/simulate.h"
#include "lessons/annotation_lines.h"
#include "lessons/demonstrations.h"
#include "lessons/frame_rows.h"
#include "lessons/lesson_texts.h"
#include "lessons/scenery_text.h"
#include "lessons/sections.h"
#include "lessons/shared_demonstrations.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/sounder.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/pcx_fx.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace StalUnit {

namespace {

using Demonstrations::BackgroundColor;
using LessonFrames::RunType;
using LessonTexts::At;
using LessonTexts::BoxedAt;
using PcxDisp::ImageIdentifierType;
using SceneryText::StepType;
using SharedDemonstrations::LiftVectorHead;
using SharedDemonstrations::LiftVectorTail;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr Sections::PartNumberType ThisPart = 3;

Demonstrations::CombinedTitleType CombinedTitle;
// The caption of the vertical resultant as it was before the stall, read once per run.
QuestionArrayType OriginalVerticalResultant;
bool OriginalVerticalResultantLoaded = false;

// The wing as the lesson draws it over the flow pictures: flying slowly, nose up, at a large
// angle of attack; and at the stall.
constexpr double SlowFlight = -0.3;
constexpr double Stalled = -0.45;
// The steep flight path of the stalled glider, and the dive it pitches into.
constexpr double SteepDescent = 1.0;
constexpr double Diving = 0.3;

PointType& SideViewOffset() {
  return Sections::Control.SideViewOffset;
}

void Clear(const RunType& run, std::int16_t top) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graphics::FilledRectangle(0, top, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
}

void Strap() {
  Demonstrations::Strap(CombinedTitle);
}

void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
}

void FlowPicture(RunType& run, ImageIdentifierType picture) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      picture, BackgroundColor, CombinedTitle, 63, 3, BackgroundColor, run.VisualPage);
}

void Wing(double angle) {
  SideViewOffset() = {0, 0};
  Hang2D::WingSideView(SideViewOffset(), angle, 1.0);
}

void Flight(double angle) {
  SharedDemonstrations::DirectionOfFlightAnnotation(angle);
}

void Weight() {
  SharedDemonstrations::WeightVectorAnnotation();
}

// The vertical resultant, the lift straight up from the wing, with its two-line caption.
constexpr ColorType ResultantColor = 20;
constexpr ColorType OriginalResultantColor = 7;

void ResultantCaption(PointType at) {
  QuestionArrayType caption;
  caption[1] = GlobalTexts.Vertical.View();
  caption[2] = GlobalTexts.Resultant.View();
  Graph::SetColor(ResultantColor);
  TextDisp::ShowAnnotationXY(at.X, at.Y, caption);
}

void VerticalResultantAnnotation() {
  Graphics::ThickArrow(LiftVectorTail, LiftVectorHead, ResultantColor);
  ResultantCaption({ToCoord(LiftVectorHead.X + 14), ToCoord(LiftVectorHead.Y + 5)});
}

// Half as long, as when the wing has stalled.
void ShrunkVerticalResultantAnnotation() {
  const PointType head{LiftVectorHead.X,
                       ToCoord(LiftVectorHead.Y + (LiftVectorTail.Y - LiftVectorHead.Y) / 2)};
  Graphics::ThickArrow(LiftVectorTail, head, ResultantColor);
  ResultantCaption({ToCoord(head.X + 14), ToCoord(head.Y + 5)});
}

// The resultant before the stall in grey, with its own caption, under the shrunk one.
void ShrunkAndOriginalVerticalResultantAnnotation() {
  Graphics::ThickArrow(LiftVectorTail, LiftVectorHead, OriginalResultantColor);
  if (!OriginalVerticalResultantLoaded) {
    OriginalVerticalResultant = AnnotationLines::Read(TextIndex.OriginalVerticalResultant);
    OriginalVerticalResultantLoaded = true;
  }
  Graph::SetColor(OriginalResultantColor);
  TextDisp::ShowAnnotationXY(ToCoord(LiftVectorHead.X + 14), ToCoord(LiftVectorHead.Y - 10),
                             OriginalVerticalResultant);
  ShrunkVerticalResultantAnnotation();
}

// The picture of flying in the rain, in its own colours, in percent.
constexpr std::array<SharedDemonstrations::SlotColorType, 10> RainColours{{{1, 63, 58, 50},
                                                                           {2, 81, 66, 53},
                                                                           {3, 95, 75, 58},
                                                                           {5, 72, 69, 55},
                                                                           {20, 23, 64, 81},
                                                                           {57, 23, 78, 100},
                                                                           {58, 73, 73, 75},
                                                                           {59, 81, 81, 81},
                                                                           {61, 88, 88, 88},
                                                                           {62, 94, 94, 94}}};

void RainLanzImage(RunType& run) {
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(ImageIdentifierType::RainLanz, run.VisualPage);
  SharedDemonstrations::RecolourInPercent(RainColours);
}

void Start(RunType&) {
  const Sections::ControlTextsType& texts = Sections::Control.CommonTexts;
  OriginalVerticalResultantLoaded = false;
  ScreenText.TitleString = texts.SectionTitle;
  ScreenText.SubtitleString = texts.Stalls;
  CombinedTitle = Demonstrations::CombinedTitle(texts.SectionTitle, texts.Stalls);
  ScreenText.Tint = TintType::RedTint;
}

// The photograph of the glider in profile, as it will be flown slowly.
void FlySlowly(RunType& run) {
  DiskText::LoadText(TextIndex.ForThisExerciseFlySlowAsPoss);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      PcxDisp::OffsetForSideViewImage.X, PcxDisp::OffsetForSideViewImage.Y, BackgroundColor);
  Strap();
  Flip(run);
  TextDisp::ShowTextXY(330, 50);
  LessonFrames::Strip(run, 20, 5);
}

// Drawing a picture takes no time to speak of; a short pause lets each one be seen.
constexpr std::uint32_t AnimationPauseMs = 100;
constexpr std::uint32_t StillPauseMs = 500;

void GliderPicture(RunType& run, double elevation, double pilotSwing) {
  Clear(run, TitleStrap::BottomOfTitle());
  Hang2D::HangGliderSideView(SideViewOffset(), elevation, pilotSwing, 1.0);
  Flip(run);
  Clock::Delay(AnimationPauseMs);
}

// The pilot pushes the bar out: he swings back, and the glider pitches up until he hangs straight
// below it again, nose high; then the wing alone at that attitude, and the air flowing past it.
void PushOutAnimation(RunType& run) {
  Clear(run, 0);
  SideViewOffset() = {0, 0};
  Hang2D::HangGliderSideView(SideViewOffset(), 0.0, 0.0, 1.0);
  Strap();
  Flip(run);
  Clock::Delay(StillPauseMs);
  Clear(run, 0);
  Strap();
  Hang2D::HangGliderSideView(SideViewOffset(), 0.0, 0.0, 1.0);
  Flip(run);
  for (int k = 0; k <= 3; ++k)
    GliderPicture(run, 0.0, 0.1 * k);
  for (int k = 0; k <= 3; ++k)
    GliderPicture(run, -0.1 * k, 0.3);
  Clock::Delay(StillPauseMs);
  Clear(run, 0);
  SideViewOffset() = {0, 0};
  Hang2D::AirframeSideView(SideViewOffset(), SlowFlight, 1.0);
  Hang2D::WingSideView(SideViewOffset(), SlowFlight, 1.0);
  Strap();
  Flip(run);
  Clock::Delay(StillPauseMs);
  PcxFx::FlowEffect(ImageIdentifierType::AirDots4, CombinedTitle, Hang2D::WingSideView, SlowFlight,
                    ImageIdentifierType::FloLins4, run.VisualPage);
}

void SlowFlightForces(RunType& run) {
  PushOutAnimation(run);
  DiskText::LoadText(TextIndex.HeightLoss4A2);
  FlowPicture(run, ImageIdentifierType::FloLins4);
  Wing(SlowFlight);
  VerticalResultantAnnotation();
  Weight();
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(20, 230);
  if (LessonFrames::Strip(run, 5, 0) != MeaningType::Next)
    return;
  DiskText::LoadText(TextIndex.HeightLoss4B);
  Flight(0.0);
  TextDisp::ShowTextXY(400, 50);
  LessonFrames::Strip(run, 5, 15);
}

// The slow wing over the flow lines with its forces, the flight path level.
void SlowFlightDiagram(RunType& run) {
  FlowPicture(run, ImageIdentifierType::FloLins4);
  Wing(SlowFlight);
  Flight(0.0);
  VerticalResultantAnnotation();
  Weight();
  Flip(run);
}

void SlowFlightLevelPath(RunType& run) {
  DiskText::LoadText(TextIndex.HeightLoss5A);
  SlowFlightDiagram(run);
  TextDisp::ShowTextXY(360, 50);
  LessonTexts::SecondTextOnNext(run, At(TextIndex.HeightLoss5B, 20, 280), 15, 5);
}

void SuctionReminder(RunType& run) {
  DiskText::LoadText(TextIndex.ReminderThatSuctionProvidesMajorityOfLift);
  SlowFlightDiagram(run);
  TextDisp::ShowTextXY(360, 50);
  LessonFrames::Strip(run, 5, 5);
}

// No image and no angle: a stage of a flow transition left out.
constexpr ImageIdentifierType Omitted = ImageIdentifierType::NoImage;
constexpr double NoAngle = 1000.0;

// The air past the slow wing, then past the wing nose higher still, at the stall.
void IntoTheStall(RunType& run) {
  PcxFx::FlowTransitionEffect(ImageIdentifierType::AirDots4, ImageIdentifierType::AirDots6, Omitted, Omitted,
                              CombinedTitle, Hang2D::WingSideView, SlowFlight, Stalled, NoAngle, NoAngle,
                              ImageIdentifierType::FloLins6, run.VisualPage);
  Flight(0.0);
  VerticalResultantAnnotation();
  Weight();
  LessonFrames::Strip(run, 5, 10);
}

// The stalled wing: its vertical resultant half what it was; on the next request, what it was.
void ResultantShrinks(RunType& run) {
  FlowPicture(run, ImageIdentifierType::FloLins6);
  Wing(Stalled);
  Flight(0.0);
  ShrunkVerticalResultantAnnotation();
  Weight();
  Flip(run);
  if (LessonFrames::Strip(run, 20, 0) != MeaningType::Next)
    return;
  ShrunkAndOriginalVerticalResultantAnnotation();
  LessonTexts::ShowTextAt(At(TextIndex.HeightLoss6A, 360, 50));
  DiskText::LoadText(TextIndex.HeightLoss6B);
  if (LessonFrames::Strip(run, 20, 0) != MeaningType::Next)
    return;
  TextDisp::ShowTextXY(30, 270);
  LessonFrames::Strip(run, 20, 10);
}

void WeightExceedsResultant(RunType& run) {
  DiskText::LoadText(TextIndex.HeightLoss6C);
  FlowPicture(run, ImageIdentifierType::FloLins6);
  Wing(Stalled);
  ShrunkAndOriginalVerticalResultantAnnotation();
  Weight();
  Flip(run);
  TextDisp::ShowTextXY(380, 40);
  LessonFrames::Strip(run, 10, 10);
}

// The stalled glider sinks: its flight path turns steeply down.
void PathSteepens(RunType& run) {
  PcxFx::FlowTransitionEffect(ImageIdentifierType::AirDots6, ImageIdentifierType::AirDot8S, Omitted, Omitted,
                              CombinedTitle, Hang2D::WingSideView, Stalled, Stalled, NoAngle, NoAngle,
                              ImageIdentifierType::FloLin8S, run.VisualPage);
  Flight(SteepDescent);
  constexpr std::array Texts{At(TextIndex.HeightLoss7A, 30, 260), BoxedAt(TextIndex.HeightLoss7B, 300, 50)};
  LessonTexts::TextsOneAtATime(run, Texts, 10, 10);
}

void SteepPath(RunType& run) {
  DiskText::LoadText(TextIndex.HeightLoss8);
  FlowPicture(run, ImageIdentifierType::FloLin8S);
  Wing(Stalled);
  Flight(SteepDescent);
  Flip(run);
  TextDisp::ShowTextXY(360, 50);
  LessonFrames::Strip(run, 20, 10);
}

// The nose drops through level into a dive, and the air flows smoothly again.
void NoseDropsIntoDive(RunType& run) {
  PcxFx::FlowTransitionEffect(ImageIdentifierType::AirDot8S, ImageIdentifierType::AirDot8S,
                              ImageIdentifierType::AirDot8L, Omitted, CombinedTitle, Hang2D::WingSideView,
                              SlowFlight, 0.0, Diving, NoAngle, ImageIdentifierType::FloLin8L,
                              run.VisualPage);
  constexpr std::array Texts{At(TextIndex.HeightLoss9A, 30, 60), At(TextIndex.HeightLoss9B, 190, 220),
                             At(TextIndex.EntailsDiving1, 390, 280)};
  LessonTexts::TextsOneAtATime(run, Texts, 10, 10);
}

// A picture on its own page with a boxed text.
enum class ColoursType : std::uint8_t { Standard, AsTheyAre, Rain };

struct PictureFrameType {
  std::uint16_t Frame = 0;
  ColoursType Colours = ColoursType::Standard;
  std::uint16_t TextBlock = 0;
  PointType TextAt;
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array PictureRows{
    //               frame  colours                 text                     at          back next
    PictureFrameType{190,  ColoursType::Standard,  TextIndex.Flaring3,      {30, 170},  10, 10},
    PictureFrameType{200,  ColoursType::AsTheyAre, TextIndex.AntaresNote1,  {30, 170},  10, 10},
    PictureFrameType{210,  ColoursType::Standard,  TextIndex.AntaresNote2,  {30, 170},  10, 10},
    PictureFrameType{375,  ColoursType::Rain,      TextIndex.Wet1,          {40, 260},   5,  5},
    PictureFrameType{380,  ColoursType::Rain,      TextIndex.Wet2,          {40, 250},   5, 10},
    PictureFrameType{390,  ColoursType::Rain,      TextIndex.Wet3,          {40, 280},  10, 10},
};
// clang-format on

template <std::uint16_t Frame>
void PictureFrame(RunType& run) {
  constexpr const PictureFrameType& row = FrameRows::RowOf(PictureRows, Frame);
  DiskText::LoadText(row.TextBlock);
  if (row.Colours == ColoursType::Rain) {
    RainLanzImage(run);
  } else {
    PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(ImageIdentifierType::Antares,
                                                                 run.VisualPage);
    if (row.Colours == ColoursType::Standard)
      VgaColor::RestoreVgaColors();
  }
  TextDisp::ShowTextXYWithBox(row.TextAt.X, row.TextAt.Y);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// A flight in the simulator with its exercise's switches, each put back right after it; the strip
// over its last picture.
struct FlightType {
  std::uint16_t Frame = 0;
  bool RollFrozen = false;
  bool Sluggish = false;
  // Pitch held at this many stall angles (nose up positive); none: pitch free.
  std::optional<double> FixedElevationInStallAngles{};
  std::uint16_t Back = 0, Next = 0;
};

// clang-format off
constexpr std::array FlightRows{
    //         frame roll frozen  sluggish  fixed elevation  back next
    FlightType{240,  true,        false,    {},              5,  10},  // a stall, the wings held level
    FlightType{280,  false,       false,    -0.5,            5,  10},  // roll, nose down
    FlightType{300,  false,       true,     0.5,            10,  10},  // roll at slow speed
};
// clang-format on

template <std::uint16_t Frame>
void Simulation(RunType& run) {
  constexpr const FlightType& row = FrameRows::RowOf(FlightRows, Frame);
  const bool pitchFrozen = row.FixedElevationInStallAngles.has_value();
  if (row.RollFrozen) {
    GlidModl::RollAllowed = false;
    Sounder::PulsesRequired = false;
  }
  if (pitchFrozen) {
    GlidModl::PitchAllowed = false;
    GlidModl::SluggishRollForControlSectionDemo = row.Sluggish;
    GlidModl::FixedNonZeroElevationForStallResponse = true;
    // The model refreshes the sine and cosine at its first step.
    GlidModl::Elevation = *row.FixedElevationInStallAngles * GlidModl::StallAngle;
  }
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
  if (pitchFrozen) {
    GlidModl::FixedNonZeroElevationForStallResponse = false;
    GlidModl::SluggishRollForControlSectionDemo = false;
    GlidModl::PitchAllowed = true;
  }
  if (row.RollFrozen)
    GlidModl::RollAllowed = true;
  LessonFrames::Strip(run, row.Back, row.Next);
}

// A text over the scenery as the last flight left it.
struct SceneryFrameType {
  std::uint16_t Frame = 0;
  SceneryText::OrderType Order{};
  std::uint16_t TextBlock = 0;
  std::uint16_t Back = 0, Next = 0;
};

constexpr SceneryText::OrderType TextFirst{StepType::Text, StepType::Flip, StepType::Colours};
constexpr SceneryText::OrderType TextLast{StepType::Flip, StepType::Colours, StepType::Text};
constexpr SceneryText::OrderType TextThenColours{StepType::Text, StepType::Colours, StepType::Flip};
constexpr SceneryText::OrderType ColoursFirst{StepType::Colours, StepType::Flip, StepType::Text};

// clang-format off
constexpr std::array SceneryRows{
    //               frame order            text                            back next
    SceneryFrameType{250, TextFirst,        TextIndex.Clues1,               10, 10},
    SceneryFrameType{260, TextLast,         TextIndex.Clues2,               10, 10},
    SceneryFrameType{270, TextLast,         TextIndex.Clues3A,              10,  5},
    SceneryFrameType{275, TextLast,         TextIndex.Clues3B,               5,  5},
    SceneryFrameType{290, TextFirst,        TextIndex.NextForSlowSpeedRoll, 10, 10},
    SceneryFrameType{310, TextThenColours,  TextIndex.MoreSluggishFeel,     10,  5},
    SceneryFrameType{315, ColoursFirst,     TextIndex.Clues4,                5,  5},
};
// clang-format on

template <std::uint16_t Frame>
void SceneryFrame(RunType& run) {
  constexpr const SceneryFrameType& row = FrameRows::RowOf(SceneryRows, Frame);
  DiskText::LoadText(row.TextBlock);
  SceneryText::Show(row.Order, CombinedTitle, run.Viewport, run.VisualPage);
  LessonFrames::Strip(run, row.Back, row.Next);
}

void Closing(RunType& run) {
  Sections::LoadControlClosingText(ThisPart, TextIndex.Last);
  TextDisp::ShowTextLettingUserSeeTextGoOn(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
constexpr std::optional<Art> AsBefore{};
constexpr Show Page = Show::Page;
constexpr Show LineByLine = Show::PageLettingUserSeeTextGoOn;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    PageFrame(20, TextIndex.Intro, Art::Whole, Page, 10, 10),
    PageFrame(30, TextIndex.HeightLoss1, AsBefore, LineByLine, 10, 20),
    OwnFrame(50, FlySlowly),
    OwnFrame(55, SlowFlightForces),
    OwnFrame(70, SlowFlightLevelPath),
    OwnFrame(75, SuctionReminder),
    OwnFrame(80, IntoTheStall),
    OwnFrame(90, ResultantShrinks),
    OwnFrame(100, WeightExceedsResultant),
    OwnFrame(110, PathSteepens),
    OwnFrame(120, SteepPath),
    OwnFrame(130, NoseDropsIntoDive),
    PageFrame(140, TextIndex.Hysteresis, Art::Partial, Page, 20, 10),
    PageFrame(150, TextIndex.EntailsDiving2A, AsBefore, LineByLine, 10, 10),
    PageFrame(160, TextIndex.EntailsDiving2B, AsBefore, LineByLine, 10, 10),
    PageFrame(170, TextIndex.ControlReduces1, AsBefore, LineByLine, 10, 10),
    PageFrame(180, TextIndex.Flaring1, Art::Partial, LineByLine, 10, 10),
    OwnFrame(190, PictureFrame<190>),
    OwnFrame(200, PictureFrame<200>),
    OwnFrame(210, PictureFrame<210>),
    PageFrame(220, TextIndex.DontDoIt, Art::VeryPartial, Page, 10, 10),
    PageFrame(230, TextIndex.NextToStall1, AsBefore, LineByLine, 10, 5),
    PageFrame(235, TextIndex.NextToStall2, Art::VeryPartial, LineByLine, 5, 5),
    OwnFrame(240, Simulation<240>),
    OwnFrame(250, SceneryFrame<250>),
    OwnFrame(260, SceneryFrame<260>),
    OwnFrame(270, SceneryFrame<270>),
    OwnFrame(275, SceneryFrame<275>),
    OwnFrame(280, Simulation<280>),
    OwnFrame(290, SceneryFrame<290>),
    OwnFrame(300, Simulation<300>),
    OwnFrame(310, SceneryFrame<310>),
    OwnFrame(315, SceneryFrame<315>),
    PageFrame(320, TextIndex.CuesSimilarToAirplanes, Art::ZoomedRightIn, Page, 5, 10),
    PageFrame(330, TextIndex.DangerousCloseToGround1, AsBefore, LineByLine, 10, 10),
    PageFrame(340, TextIndex.DangerousCloseToGround2A, AsBefore, LineByLine, 10, 5),
    PageFrame(345, TextIndex.DangerousCloseToGround2B, AsBefore, LineByLine, 5, 5),
    PageFrame(350, TextIndex.DangerousCloseToGround3, AsBefore, LineByLine, 5, 10),
    PageFrame(360, TextIndex.DangerousCloseToGround4, AsBefore, LineByLine, 10, 10),
    PageFrame(370, TextIndex.DangerousCloseToGround5, AsBefore, LineByLine, 10, 5),
    OwnFrame(375, PictureFrame<375>),
    OwnFrame(380, PictureFrame<380>),
    OwnFrame(390, PictureFrame<390>),
    OwnFrame(400, Closing),
    MenuFrame(410, -10, 10),
};

}  // namespace

constinit const LessonFrames::LessonType StallsPart{.FunctionName = "StallsPart",
                                                    .CaseName = "Control, Stalls",
                                                    .TextFileName = TextFileName,
                                                    .FirstFrame = 10,
                                                    .LastFrame = 410,
                                                    .StartFrame = 20,
                                                    .Start = Start,
                                                    .Frames = Frames};

}  // namespace StalUnit
