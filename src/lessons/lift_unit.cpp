#include "lessons/lift_unit.h"

#include <array>
#include <optional>

#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "glider/simulate.h"
#include "lessons/demonstrations.h"
#include "lessons/frame_rows.h"
#include "lessons/lesson_texts.h"
#include "lessons/principles_diagrams.h"
#include "lessons/sections.h"
#include "lessons/shared_demonstrations.h"
#include "machine/bounded_string.h"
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

namespace LiftUnit {

namespace {

using Demonstrations::BackgroundColor;
using LessonFrames::RunType;
using LessonTexts::At;
using LessonTexts::NoText;
using LessonTexts::ShowTextAt;
using LessonTexts::TextPlaceType;
using PcxDisp::ImageIdentifierType;
using SharedDemonstrations::SlotColorType;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;
namespace Diagrams = PrinciplesDiagrams;

constexpr Sections::PartNumberType ThisPart = 2;

// The wing's attitude in most of the lesson's pictures: nose up a fifth of a radian. The stall
// pictures turn it further, in three steps, to near the stall.
constexpr double NoseUp = -0.2;
constexpr double Level = 0.0;
constexpr double NearTheStall = -0.45;

Demonstrations::CombinedTitleType CombinedTitle;
BoundedString<12> ChordLineLabel;
bool ChordLineTextReadIn = false;
BoundedString<20> AngleOfAttackLabel;

PointType& SideViewOffset() {
  return Sections::Principles.SideViewOffset;
}

void OffsetToZero() {
  SideViewOffset() = {0, 0};
}

std::uint8_t HiddenPage(const RunType& run) {
  return GrWindow::ReverseOfPage(run.VisualPage);
}

void ClearHidden(const RunType& run) {
  GrWindow::RedirectOutputToPage(HiddenPage(run));
  Graphics::FilledRectangle(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
}

void Airframe(double angle) {
  Hang2D::AirframeSideView(SideViewOffset(), angle, 1.0);
}

void Wing(double angle) {
  Hang2D::WingSideView(SideViewOffset(), angle, 1.0);
}

void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
}

// A picture under the title strap on the hidden page, which stays hidden.
struct StrapColorsType {
  ColorType Text = 59, TopEdge = 63, BottomEdge = 3, Backdrop = BackgroundColor;
};

void TitledPicture(RunType& run, ImageIdentifierType picture, StrapColorsType colors = {}) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(picture, colors.Text, CombinedTitle,
                                                                        colors.TopEdge, colors.BottomEdge,
                                                                        colors.Backdrop, run.VisualPage);
}

void Overlay(const RunType& run, ImageIdentifierType picture, PointType at) {
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(picture, HiddenPage(run), at.X, at.Y);
}

void Start(RunType&) {
  // The page texts stand under the section's title, whichever screen set the title before.
  ScreenText.TitleString = GlobalTexts.AerodynamicsAndEngines;
  ScreenText.SubtitleString = GlobalTexts.Lift;
  CombinedTitle = Demonstrations::CombinedTitle(GlobalTexts.AerodynamicsAndEngines, GlobalTexts.Lift);
  ScreenText.Tint = TintType::BlueTint;
  ChordLineTextReadIn = false;
}

// The photograph of the glider in profile, then the program's drawing of it, then its airframe and
// wing alone, nose up: pictures only.
void TitlePicture(RunType& run) {
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(ImageIdentifierType::SideViewToMatchProgramGenerated,
                                                      HiddenPage(run), PcxDisp::OffsetForSideViewImage.X,
                                                      PcxDisp::OffsetForSideViewImage.Y, BackgroundColor);
  Demonstrations::Strap(CombinedTitle);
  Flip(run);
  LessonFrames::Strip(run, 10, 10);
}

void DrawnProfile(RunType& run) {
  ClearHidden(run);
  OffsetToZero();
  Hang2D::HangGliderSideView(SideViewOffset(), 0.0, 0.0, 1.0);
  Demonstrations::Strap(CombinedTitle);
  Flip(run);
  LessonFrames::Strip(run, 10, 10);
}

void AirframeAndWing(RunType& run) {
  ClearHidden(run);
  OffsetToZero();
  Airframe(NoseUp);
  Wing(NoseUp);
  Demonstrations::Strap(CombinedTitle);
  Flip(run);
  LessonFrames::Strip(run, 10, 10);
}

// The air flowing past the wing until a press, then the still flow lines.
void FlowPastTheWing(RunType& run) {
  PcxFx::FlowEffect(ImageIdentifierType::AirDots4, CombinedTitle, Hang2D::WingSideView, NoseUp,
                    ImageIdentifierType::FloLins4, run.VisualPage);
}

// The air below the wing accelerated downwards: an arrow as long as the lift arrow, pointing down
// under the wing, with its label beside the head.
constexpr ColorType AccelColor = 20;
constexpr PointType AccelArrowTail{SharedDemonstrations::LiftVectorHead.X, 220};
constexpr PointType AccelArrowhead{
    SharedDemonstrations::LiftVectorHead.X,
    SharedDemonstrations::LiftVectorTail.Y - SharedDemonstrations::LiftVectorHead.Y + 220};

void AccelerationOfAirAnnotation() {
  DiskText::LoadText(TextIndex.AccelerationOfAirAnnot);
  const QuestionArrayType lines = ScreenText.StringsArray;
  Graphics::ThickArrow(AccelArrowTail, AccelArrowhead, AccelColor);
  Graph::SetColor(AccelColor);
  TextDisp::ShowAnnotationXY(ToCoord(AccelArrowhead.X + 10), ToCoord(AccelArrowhead.Y - 10), lines);
  TextDisp::ZeroText();
}

void AirAcceleratedDown(RunType& run) {
  FlowPastTheWing(run);
  VgaColor::RestoreVgaColors();
  ShowTextAt(At(TextIndex.LiftAcceleratesAirDown, 20, 230));
  AccelerationOfAirAnnotation();
  // Next adds the lift with its text.
  if (LessonFrames::Strip(run, 10, 0) != MeaningType::Next)
    return;
  Diagrams::LiftVerticalVectorAnnotation();
  ShowTextAt(At(TextIndex.LiftIsReaction, 340, 40));
  LessonFrames::Strip(run, 10, 10);
}

// The still flow lines round the wing drawn by the program, with one text, or two in turn.
struct FlowLinesType {
  std::uint16_t Frame = 0;
  ImageIdentifierType Picture = ImageIdentifierType::NoImage;
  bool OffsetToZero = false, Airframe = false;
  double WingAngle = 0.0;
  std::uint16_t TextBlock = 0;
  PointType TextAt;
  std::uint16_t Back = 0;
  TextPlaceType Second{};
  std::uint16_t Next = 0;
};

using enum ImageIdentifierType;
// clang-format off
constexpr std::array FlowLinesRows{
    //            frame picture   offset 0 airframe wing          text                               at          back  second text                                 next
    FlowLinesType{ 70,  FloLins4, true,    true,    NoseUp,       TextIndex.AirPassingOver,          {200, 40},  10,   At(TextIndex.AirPassingUnder, 20, 280),          5},
    FlowLinesType{ 75,  FloLins4, true,    true,    NoseUp,       TextIndex.SuctionIsMostImportant,  {200, 40},   5,   At(TextIndex.SuctionIsMostImportant2, 20, 280),  5},
    FlowLinesType{120,  FloLins4, false,   false,   NoseUp,       TextIndex.LiftOverTravelsFurther,  { 50, 260}, 10,   At(TextIndex.SoGoesFaster, 310, 40),            10},
    FlowLinesType{190,  FloLins0, false,   false,   Level,        TextIndex.NextToIncAOfAInStages,   { 50, 270},  2,   NoText,                                         10},
    FlowLinesType{210,  FloLins6, true,    false,   NearTheStall, TextIndex.StallAngle,              { 30, 270}, 20,   NoText,                                          2},
    FlowLinesType{212,  FloLins6, true,    false,   NearTheStall, TextIndex.StallAngle2,             { 30, 270},  2,   NoText,                                          3},
};
// clang-format on

template <std::uint16_t Frame>
void FlowLines(RunType& run) {
  constexpr const FlowLinesType& row = FrameRows::RowOf(FlowLinesRows, Frame);
  DiskText::LoadText(row.TextBlock);
  TitledPicture(run, row.Picture);
  if (row.OffsetToZero)
    OffsetToZero();
  if (row.Airframe)
    Airframe(row.WingAngle);
  Wing(row.WingAngle);
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(row.TextAt.X, row.TextAt.Y);
  LessonTexts::SecondTextOnNext(run, row.Second, row.Back, row.Next);
}

// The chord line, thick, from the leading edge to the trailing edge of the wing root, labelled.
void AnnotatedChordLine() {
  if (!ChordLineTextReadIn) {
    ChordLineLabel = DiskText::LoadString(TextIndex.ChordLine).View();
    ChordLineTextReadIn = true;
  }
  Graph::SetColor(57);
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  Graph::Line(120, 145, 327, 201);
  Graph::OutTextXY(220, 163, ChordLineLabel.View());
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
}

// The angle between the chord line, extended forwards from the trailing edge, and the horizontal
// through the trailing edge, spanned by an arrow with a head at each end.
void AngleOfAttackFigure() {
  constexpr ColorType FigureColor = 60;
  Graph::SetColor(FigureColor);
  Graph::Line(30, 201, 327, 201);
  Graph::Line(327, 201, 30, 121);
  Graph::OutTextXY(110, 183, AngleOfAttackLabel.View());
  Graphics::ThickArrowPoints(120, 145, 100, 201, FigureColor);
  Graphics::ThickArrowPoints(100, 201, 120, 145, FigureColor);
}

// The wing root's flow with the airframe at its attitude.
void WingRoot(RunType& run) {
  TitledPicture(run, FloRoot4);
  Airframe(NoseUp);
}

// The licence notice and the principles menu leave their tint and orange on slots that the wing
// root's picture and figures use; the diagram is shown again after either.
void ShowWithStandardColors(RunType& run) {
  Flip(run);
  VgaColor::RestoreVgaColors();
}

void ChordLine(RunType& run) {
  OffsetToZero();
  WingRoot(run);
  AnnotatedChordLine();
  DiskText::LoadText(TextIndex.ChordLineDefined);
  ShowWithStandardColors(run);
  TextDisp::ShowTextXY(340, 50);
  LessonFrames::Strip(run, 5, 10);
}

void AngleOfAttackDiagramOnHiddenPage(RunType& run) {
  WingRoot(run);
  AngleOfAttackFigure();
  AnnotatedChordLine();
  SharedDemonstrations::DirectionOfFlightAnnotationVerticallyShifted(0.0, 50);
}

void AngleOfAttack(RunType& run) {
  AngleOfAttackLabel = DiskText::LoadString(TextIndex.AngleOfAttack).View();
  AngleOfAttackDiagramOnHiddenPage(run);
  DiskText::LoadText(TextIndex.AngleOfAttackDefined);
  ShowWithStandardColors(run);
  TextDisp::ShowTextXY(20, 280);
  LessonTexts::SecondTextOnNext(run, At(TextIndex.HorizontalForSimplicity, 210, 50), 10, 10);
}

void PushAndSuck(RunType& run) {
  AngleOfAttackDiagramOnHiddenPage(run);
  DiskText::LoadText(TextIndex.PushAndSuckPropToAOfA);
  ShowWithStandardColors(run);
  TextDisp::ShowTextXY(370, 55);
  LessonFrames::Strip(run, 10, 10);
}

void SuctionAndVenturi(RunType& run) {
  FlowPastTheWing(run);
  ShowTextAt(At(TextIndex.SuctionVenturi, 35, 265));
  LessonTexts::SecondTextOnNext(run, At(TextIndex.VenturiBasis, 290, 60), 10, 10);
}

// The pictures' recolourings are in percent. The venturi picture is in greys, some set before it
// is shown and the rest after.
constexpr std::array<SlotColorType, 5> VenturiGreysBeforeFlip{
    {{1, 39, 39, 39}, {3, 59, 59, 59}, {4, 69, 69, 69}, {57, 75, 75, 75}, {60, 91, 91, 91}}};
constexpr std::array<SlotColorType, 4> VenturiGreysAfterFlip{
    {{2, 50, 50, 50}, {5, 80, 80, 80}, {58, 86, 86, 86}, {61, 83, 83, 83}}};

void Venturi(RunType& run) {
  DiskText::LoadText(TextIndex.Venturi);
  TitledPicture(run, Venturi1, {.Backdrop = 0});
  SharedDemonstrations::RecolourInPercent(VenturiGreysBeforeFlip);
  Flip(run);
  SharedDemonstrations::RecolourInPercent(VenturiGreysAfterFlip);
  TextDisp::ShowTextXY(210, 250);
  LessonFrames::Strip(run, 10, 10);
  VgaColor::RestoreVgaColors();
}

// A flight in the simulator, the roll frozen so that only the pitch is flown; in the first the
// nose cannot rise far enough to stall. The sail buzz sounds without pulses.
template <bool PitchLimited, std::uint16_t Back, std::uint16_t Next>
void Flight(RunType& run) {
  GlidModl::RollAllowed = false;
  Sounder::PulsesRequired = false;
  GlidModl::PitchLimitedToPreventStall = PitchLimited;
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
  GlidModl::PitchLimitedToPreventStall = false;
  GlidModl::RollAllowed = true;
  LessonFrames::Strip(run, Back, Next);
}

// The wing turned nose up in three steps, the flow animated at each, to the stall.
void TowardsTheStall(RunType& run) {
  PcxFx::FlowTransitionEffect(AirDots0, AirDots2, AirDots4, AirDots6, CombinedTitle, Hang2D::WingSideView,
                              Level, -0.15, -0.3, NearTheStall, FloLins6, run.VisualPage);
  ShowTextAt(At(TextIndex.ThisIsTheStall, 20, 275));
  LessonFrames::Strip(run, 10, 10);
}

// The carrier deck's colours, in the evening light.
constexpr std::array<SlotColorType, 10> DeckColorSettings{{{1, 61, 48, 30},
                                                           {2, 28, 39, 31},
                                                           {3, 70, 0, 0},
                                                           {4, 100, 52, 0},
                                                           {5, 70, 55, 44},
                                                           {57, 72, 67, 55},
                                                           {58, 94, 83, 39},
                                                           {60, 100, 63, 34},
                                                           {61, 95, 88, 61},
                                                           {62, 95, 91, 78}}};

void DeckColors() {
  SharedDemonstrations::RecolourInPercent(DeckColorSettings);
  VgaColor::RestoreVgaColor(59);
}

// The blues of the cloud deck above which the aircraft is drawn.
constexpr std::array<SlotColorType, 6> CloudDeckColors{{{1, 89, 89, 100},
                                                        {2, 80, 80, 100},
                                                        {3, 73, 73, 100},
                                                        {5, 61, 61, 100},
                                                        {58, 30, 30, 100},
                                                        {59, 20, 20, 100}}};

void HijackColorsForCloudDekPcx() {
  SharedDemonstrations::RecolourInPercent(CloudDeckColors);
  for (const ColorType color : std::array<ColorType, 4>{4, 57, 60, 62})
    VgaColor::RestoreVgaColor(color);
}

constexpr StrapColorsType ApproachStrap{.Text = 2, .TopEdge = 7, .BottomEdge = 59, .Backdrop = 0};
constexpr StrapColorsType DeckStrap{.Text = 59, .TopEdge = 63, .BottomEdge = 7, .Backdrop = 0};
constexpr StrapColorsType CloudDeckStrap{.Text = 59, .TopEdge = 5, .BottomEdge = 56, .Backdrop = 0};

constexpr PointType FuselageAt{120, 80};
constexpr PointType WingAt{288, 136};
constexpr PointType WingUpAt{288, 120};
constexpr PointType NoseLowAt{120, 56};
constexpr PointType BadViewAt{0, 200};
constexpr PointType GoodViewAt{0, 264};

void AircraftOverTheCloudDeck(RunType& run, ImageIdentifierType wing, PointType wingAt) {
  TitledPicture(run, CloudDek, CloudDeckStrap);
  Overlay(run, F8Fuse, FuselageAt);
  Overlay(run, wing, wingAt);
}

void CloudDeckColorsOnView() {
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(61, 89, 89, 89);
  HijackColorsForCloudDekPcx();
}

void Approach(RunType& run) {
  DiskText::LoadText(TextIndex.F8Intro);
  TitledPicture(run, F8Down, ApproachStrap);
  DeckColors();
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(59, 16, 33, 20);
  Flip(run);
  TextDisp::ShowTextXYWithBox(350, 250);
  LessonFrames::Strip(run, 10, 10);
}

void ViewOverTheNose(RunType& run) {
  DiskText::LoadText(TextIndex.F8BadView);
  TitledPicture(run, ThreeWir, DeckStrap);
  Overlay(run, BadView, BadViewAt);
  TextDisp::ShowTextXYWithBox(210, 280);
  DeckColors();
  Flip(run);
  LessonFrames::Strip(run, 10, 10);
}

// The wing level on the fuselage, then pivoted up. The second picture is made on the hidden page
// while the first is on view, so that a next request shows it at once; the strip waits on the page
// on view meanwhile.
void WingCrank(RunType& run) {
  DiskText::LoadText(TextIndex.F8NextForWingCrank);
  AircraftOverTheCloudDeck(run, F8WingOk, WingAt);
  TextDisp::ShowTextXYWithBox(350, 270);
  Flip(run);
  CloudDeckColorsOnView();
  DiskText::LoadText(TextIndex.F8WingCrank);
  AircraftOverTheCloudDeck(run, F8WingUp, WingUpAt);
  TextDisp::ShowTextXYWithBox(50, 280);
  GrWindow::RedirectOutputToPage(run.VisualPage);
  if (LessonFrames::Strip(run, 10, 0) != MeaningType::Next)
    return;
  Flip(run);
  GrWindow::RedirectOutputToPage(run.VisualPage);
  LessonFrames::Strip(run, 0, 15);
}

// The wing level again; then the whole aircraft nose low at the wing's high angle of attack; then
// the good view over the nose of the deck.
void BetterViewOfTheDeck(RunType& run) {
  AircraftOverTheCloudDeck(run, F8WingOk, WingAt);
  Flip(run);
  CloudDeckColorsOnView();
  if (LessonFrames::Strip(run, 15, 0) != MeaningType::Next)
    return;
  DiskText::LoadText(TextIndex.F8MoreHelpfulAnimation);
  TitledPicture(run, CloudDek, CloudDeckStrap);
  Overlay(run, F8NoseLo, NoseLowAt);
  TextDisp::ShowTextXYWithBox(50, 280);
  Flip(run);
  if (LessonFrames::Strip(run, 15, 0) != MeaningType::Next)
    return;
  TitledPicture(run, ThreeWir, DeckStrap);
  DiskText::LoadText(TextIndex.BetterView);
  Overlay(run, GoodView, GoodViewAt);
  TextDisp::ShowTextXYWithBox(120, 270);
  DeckColors();
  Flip(run);
  LessonFrames::Strip(run, 0, 5);
}

// The lesson's end: its own closing page, or the closing quotation once all four parts are done;
// back from either to the last page (330), on to the menu frame.
void Completion(RunType& run) {
  constexpr std::uint16_t Back = 10, Next = 10;
  if (Diagrams::ClosingQuotationOnceAllPartsDone(run, ThisPart, Back, Next))
    return;
  LessonFrames::ShowPage(run, TextIndex.LiftLast, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn);
  LessonFrames::Strip(run, Back, Next);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
constexpr std::optional<Art> AsBefore{};
constexpr Show LineByLine = Show::PageLettingUserSeeTextGoOn;

constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, TitlePicture),
    OwnFrame(30, DrawnProfile),
    OwnFrame(40, AirframeAndWing),
    OwnFrame(50, AirAcceleratedDown),
    PageFrame(60, TextIndex.BearThisInMind, Art::Whole, Show::Page, 10, 10),
    OwnFrame(70, FlowLines<70>),
    OwnFrame(75, FlowLines<75>),
    OwnFrame(80, ChordLine),
    OwnFrame(90, AngleOfAttack),
    OwnFrame(100, PushAndSuck),
    OwnFrame(110, SuctionAndVenturi),
    OwnFrame(120, FlowLines<120>),
    OwnFrame(130, Venturi),
    PageFrame(140, TextIndex.CrudeAccount, Art::Whole, Show::Page, 10, 10),
    PageFrame(150, TextIndex.LiftIsEqualAndOpposite, AsBefore, LineByLine, 10, 10),
    PageFrame(160, TextIndex.DistinguishesWing, AsBefore, LineByLine, 10, 10),
    PageFrame(170, TextIndex.LiftPropToAOfAAndSpeed, AsBefore, LineByLine, 10, 10),
    PageFrame(180, TextIndex.AOfAControlsAirspeed, Art::Whole, LineByLine, 10, 3),
    PageFrame(183, TextIndex.NextForNoStallSim1, AsBefore, LineByLine, 3, 3),
    PageFrame(186, TextIndex.NextForNoStallSim2, AsBefore, LineByLine, 3, 2),
    OwnFrame(188, Flight<true, 2, 2>),
    OwnFrame(190, FlowLines<190>),
    OwnFrame(200, TowardsTheStall),
    OwnFrame(210, FlowLines<210>),
    OwnFrame(212, FlowLines<212>),
    PageFrame(215, TextIndex.MinimumSpeedButNeverTheLess, Art::Partial, Show::Page, 3, 5),
    PageFrame(220, TextIndex.WhipStall, AsBefore, LineByLine, 5, 10),
    PageFrame(230, TextIndex.PracticeStalls, AsBefore, LineByLine, 10, 5),
    PageFrame(235, TextIndex.NextForSim, AsBefore, LineByLine, 5, 3),
    OwnFrame(238, Flight<false, 3, 2>),
    PageFrame(240, TextIndex.WhyCurvedAirfoils, Art::Partial, Show::Page, 2, 40),
    PageFrame(280, TextIndex.F8Apology, Art::VeryPartial, Show::Page, 40, 10),
    OwnFrame(290, Approach),
    OwnFrame(300, ViewOverTheNose),
    OwnFrame(310, WingCrank),
    OwnFrame(325, BetterViewOfTheDeck),
    PageFrame(330, TextIndex.TwoPointsAboutThis, Art::VeryPartial, Show::Page, 5, 10),
    OwnFrame(340, Completion),
    MenuFrame(350, -20, 10),
};

}  // namespace

constinit const LessonFrames::LessonType LiftPart{.FunctionName = "LiftPart",
                                                  .CaseName = "Lift",
                                                  .TextFileName = TextFileName,
                                                  .LocalLibrary = PcxDisp::WhichLibraryType::LiftLibrary,
                                                  .FirstFrame = 10,
                                                  .LastFrame = 350,
                                                  .StartFrame = 20,
                                                  .Start = Start,
                                                  .Frames = Frames};

}  // namespace LiftUnit
