#include "lessons/perf_unit.h"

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
#include "present/strip.h"
#include "present/text_disp.h"

namespace PerfUnit {

namespace {

using Demonstrations::BackgroundColor;
using FrameRows::RowOf;
using LessonFrames::RunType;
using LessonFrames::ShowPage;
using LessonTexts::TextPlaceType;
using SharedDemonstrations::CurveType;
using SharedDemonstrations::SlotColorType;
using Art = WholeOrPartialGliderArtType;
using Image = PcxDisp::ImageIdentifierType;
using Show = LessonFrames::TextShowType;
namespace Diagrams = PrinciplesDiagrams;

constexpr Sections::PartNumberType ThisPart = 4;
constexpr TintType LessonTint = TintType::BrownTint;

constexpr std::uint16_t SkipOfferFrame = 370;
constexpr std::uint16_t LastPictureFrame = 513;
constexpr std::uint16_t CompletionFrame = 515;
constexpr std::uint16_t FinalMenuFrame = 520;

// Where the glider in profile stands in the frames about a flatter glide: right of the text.
constexpr PointType ProfileOffset{150, -50};

Demonstrations::CombinedTitleType CombinedTitle;
// Set when the user skipped the history, so that going back from the lesson's end returns to the
// offer rather than to the last picture of the history.
bool SkipOn = false;

PointType& SideViewOffset() {
  return Sections::Principles.SideViewOffset;
}

void Start(RunType&) {
  CombinedTitle = Demonstrations::CombinedTitle(GlobalTexts.AerodynamicsAndEngines,
                                                Sections::Principles.CommonTexts.Performance);
  ScreenText.TitleString = GlobalTexts.AerodynamicsAndEngines;
  ScreenText.SubtitleString = Sections::Principles.CommonTexts.Performance;
  ScreenText.Tint = LessonTint;
  SkipOn = false;
}

void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
}

using GlideType = void (*)(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage);

// The glide that the screen announces plays on the next request only, the frame counter already on
// the frame after it; back, the licence and the menu leave it unplayed.
void StripThenGlide(RunType& run, std::uint16_t back, std::uint16_t next, GlideType glide,
                    std::uint8_t glideRatio) {
  if (LessonFrames::Strip(run, back, next) == MeaningType::Next)
    glide(glideRatio, false, run.VisualPage);
}

// The glide-ratio diagram, with a text and then a second one beside it.
struct GlideRatioDiagramType {
  std::uint16_t Frame = 0;
  TextPlaceType First, Second;
};

// clang-format off
constexpr std::array GlideRatioDiagramRows{
    GlideRatioDiagramType{10, {TextIndex.Parallelogram,    14, 220}, {TextIndex.GlideRatioDefined,   14, 80}},
    GlideRatioDiagramType{20, {TextIndex.GrIsLD,           14,  80}, {TextIndex.IndicatesEfficiency, 20, 275}},
    GlideRatioDiagramType{30, {TextIndex.CantIncreaseLift, 20,  60}, {TextIndex.MustReduceDrag,      20, 277}},
};
// clang-format on

template <std::uint16_t Frame>
void GlideRatioDiagram(RunType& run) {
  constexpr const GlideRatioDiagramType& row = RowOf(GlideRatioDiagramRows, Frame);
  DiskText::LoadText(row.First.Block);
  Diagrams::GlideRatioVectorDiagramWithAerodynamicInsteadOfVertical(run.VisualPage);
  LessonTexts::ShowLoadedTextAt(row.First);
  LessonTexts::SecondTextOnNext(run, row.Second, 10, 10);
}

// Mountains ahead, seen past the glider's own sail; the glide at ratio 6 on the next request.
void FlightAhead(RunType& run) {
  DiskText::LoadText(TextIndex.NextForFlightTest);
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(Image::Mntns1, 59, CombinedTitle, 63,
                                                                        3, 0, run.VisualPage);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(
      Image::SailTop, GrWindow::ReverseOfPage(run.VisualPage), 0, 200);
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(70, 60);
  StripThenGlide(run, 10, 10, Diagrams::AnimatedGlide, 6);
}

// What the glide showed; the glide at ratio 12 on the next request.
void GlideAnalysed(RunType& run) {
  ShowPage(run, TextIndex.AnalyseAndNextForMore, Art::ZoomedRightIn, Show::Page);
  StripThenGlide(run, 10, 10, Diagrams::AnimatedGlide, 12);
}

// The photograph of the glider in profile, right of the text.
void FlatterGlide(RunType& run) {
  DiskText::LoadText(TextIndex.Flatter);
  SideViewOffset() = ProfileOffset;
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      Image::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      ToCoord(PcxDisp::OffsetForSideViewImage.X + ProfileOffset.X + 2),
      ToCoord(PcxDisp::OffsetForSideViewImage.Y + ProfileOffset.Y), BackgroundColor);
  Demonstrations::Strap(CombinedTitle);
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(20, 270);
  LessonFrames::Strip(run, 10, 10);
}

// The same glider drawn by the program, whose every part makes drag. Its colours are the standard
// ones also when the user comes back from a text page, whose tint recolours some of them.
void LeastDrag(RunType& run) {
  DiskText::LoadText(TextIndex.SoMinimise);
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graphics::FilledRectangle(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep),
                            BackgroundColor);
  SideViewOffset() = ProfileOffset;
  Hang2D::HangGliderSideView(SideViewOffset(), 0.0, 0.0, 1.0);
  Demonstrations::Strap(CombinedTitle);
  Flip(run);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXY(30, 175);
  LessonFrames::Strip(run, 10, 10);
}

// Pages whose subtitle changes: the lesson's name, or none.
struct SubtitledPageType {
  std::uint16_t Frame = 0;
  bool PerformanceSubtitle = true;
  std::uint16_t TextBlock = 0;
  std::optional<Art> Framing{};
  Show Display = Show::Page;
  std::uint16_t Back = 0, Next = 0;
};

constexpr std::optional<Art> AsBefore{};
constexpr bool Named = true, Unnamed = false;

// clang-format off
constexpr std::array SubtitledPageRows{
    SubtitledPageType{100, Named,   TextIndex.LDWas9,              Art::Partial, Show::Page,                        10, 10},
    SubtitledPageType{110, Unnamed, TextIndex.AirspeedLDTable,     AsBefore,     Show::PageLettingUserSeeTextGoOn,  10, 10},
    SubtitledPageType{120, Named,   TextIndex.DragComputed,        Art::Partial, Show::PageLettingUserSeeTextGoOn,  10, 10},
    SubtitledPageType{345, Named,   TextIndex.SinkPropToLoading,   AsBefore,     Show::PageLettingUserSeeTextGoOn,   5,  5},
    SubtitledPageType{350, Unnamed, TextIndex.BewareTooLowLoading, AsBefore,     Show::PageLettingUserSeeTextGoOn,   5, 10},
    SubtitledPageType{360, Named,   TextIndex.FollowMFRSAdvice,    AsBefore,     Show::PageLettingUserSeeTextGoOn,  10,  5},
};
// clang-format on

template <std::uint16_t Frame>
void SubtitledPage(RunType& run) {
  constexpr const SubtitledPageType& row = RowOf(SubtitledPageRows, Frame);
  if (row.PerformanceSubtitle) {
    ScreenText.SubtitleString = Sections::Principles.CommonTexts.Performance;
  } else {
    ScreenText.SubtitleString = std::string_view{};
  }
  ShowPage(run, row.TextBlock, row.Framing, row.Display);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// The drag chart of the flight test with the chosen curves, and the text beside them.
struct ChartType {
  std::uint16_t Frame = 0;
  CurveType Curve = CurveType::NoCurves;
  TextPlaceType Text;
  std::uint16_t Back = 0, Next = 0;
};

constexpr bool Boxed = true;

// clang-format off
constexpr std::array ChartRows{
    ChartType{130, CurveType::TotalDrag,              {TextIndex.TotalDragGraph,       125, 184},        10, 10},
    ChartType{160, CurveType::ProfileDrag,            {TextIndex.ProfileGraph,          60,  66},        10, 10},
    ChartType{170, CurveType::NoCurves,               {TextIndex.CalculatingInduced,   130, 150},        10, 10},
    ChartType{180, CurveType::InducedDrag,            {TextIndex.InducedGraph,         160, 110},        10, 10},
    ChartType{190, CurveType::ProfileAndInducedDrags, {TextIndex.ProfileAndInduced,     90,  60},        10, 10},
    ChartType{200, CurveType::AllDrags,               {TextIndex.CurvesCross,           80, 260},        10,  5},
    ChartType{205, CurveType::AllDrags,               {TextIndex.BestLDSpeed,           80, 260},         5,  5},
    ChartType{210, CurveType::AllDrags,               {TextIndex.ProfileEqualsInduced,  60, 260, Boxed},  5, 10},
};
// clang-format on

template <std::uint16_t Frame>
void Chart(RunType& run) {
  constexpr const ChartType& row = RowOf(ChartRows, Frame);
  DiskText::LoadText(row.Text.Block);
  SharedDemonstrations::DragChart(run.Viewport, CombinedTitle, LessonTint, row.Curve, run.VisualPage);
  LessonTexts::ShowLoadedTextAt(row.Text);
  LessonFrames::Strip(run, row.Back, row.Next);
}

// Two gliders of different wing loading; the glide at ratio 12 on the next request.
void WingLoading(RunType& run) {
  DiskText::LoadText(TextIndex.WingLoadingDefined);
  PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(Image::TwoUp, run.VisualPage);
  VgaColor::RestoreVgaColors();
  TextDisp::ShowTextXYWithBox(200, 20);
  StripThenGlide(run, 65, 15, Diagrams::AnimatedGlide, 12);
}

// The same glide ratio at twice the wing loading: the same glide, faster.
void DoubledWingLoading(RunType& run) {
  ShowPage(run, TextIndex.NextForDoubleWingLoading, Art::Whole, Show::Page);
  StripThenGlide(run, 15, 5, Diagrams::FastAnimatedGlide, 12);
}

// The offer to skip the history of designs, on a strip that has the skip item too.
void SkipOffer(RunType& run) {
  ShowPage(run, TextIndex.EvoFollowsOrSkip, AsBefore, Show::PageLettingUserSeeTextGoOn);
  SkipOn = false;
  for (MeaningType item : {MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence,
                           MeaningType::Skip, MeaningType::Next})
    Strip::ItemsActivatedArray[item] = true;
  const MeaningType request = Strip::Control(run.Viewport);
  if (request == MeaningType::Skip) {
    run.UsersStripRequest = request;
    run.Frame = CompletionFrame;
    SkipOn = true;
    return;
  }
  run.UsersStripRequest = LessonFrames::Process(run, 5, 10, request);
}

// The palettes of the history's pictures, each set over the standard colours, so that a picture
// shows the same whichever way the user comes to it (after the licence's tinted page or the menu's
// orange, or back from a recoloured picture).

// The Comet on its mountain, in percentages: pale haze, greens, warm rock and sky.
constexpr std::array<SlotColorType, 6> CometMountainPercents{{{61, 75, 89, 80},
                                                              {58, 75, 86, 72},
                                                              {59, 78, 95, 92},
                                                              {60, 100, 88, 56},
                                                              {4, 100, 58, 39},
                                                              {62, 100, 100, 80}}};
// Light greys, given as 8-bit values of which the palette keeps the low six bits.
constexpr std::array<SlotColorType, 1> SeagullGreys{{{61, 245, 245, 245}}};
constexpr std::array<SlotColorType, 3> IcarusGreys{
    {{61, 245, 250, 250}, {5, 245, 248, 248}, {58, 225, 225, 225}}};

void CometMountainColors() {
  SharedDemonstrations::RecolourInPercent(CometMountainPercents);
}
void SeagullColors() {
  SharedDemonstrations::Recolour(SeagullGreys);
}
void IcarusColors() {
  SharedDemonstrations::Recolour(IcarusGreys);
}

// A picture's own recolouring; none for the standard colours.
using PaletteType = void (*)();
constexpr PaletteType StandardColors = nullptr;

void HistoryColors(PaletteType palette) {
  VgaColor::RestoreVgaColors();
  if (palette != nullptr)
    palette();
}

// A pterodactyl's cry for the wing that looks like one: a long rising warble, then a falling one.
constexpr SharedDemonstrations::WingedCreatureCallDataType PteroCallData{
    {{{33, 10, +1, 30}, {0, 0, 0, 1}, {40, 10, -1, 20}}}};

void PteroCall() {
  SharedDemonstrations::WingedCreatureCall(PteroCallData);
}

// A picture of the history: under the title strap in the colours given, or swapped in without the
// strap; its palette; its text, and on some a second one or the pterodactyl's cry.
struct StrapColorsType {
  ColorType Text = 0, Top = 0, Bottom = 0;
};
constexpr std::optional<StrapColorsType> Swapped{};

struct HistoryType {
  std::uint16_t Frame = 0;
  Image Picture = Image::NoImage;
  std::optional<StrapColorsType> Strap{};
  PaletteType Palette = StandardColors;
  TextPlaceType Text;
  std::uint16_t Back = 0, Next = 0;
  TextPlaceType Second{};
  bool Call = false;
};

constexpr StrapColorsType Cyan{3, 59, 56}, Light{59, 63, 3}, Blue{57, 3, 1};
constexpr StrapColorsType White{63, 63, 61}, Grey{61, 63, 5};
constexpr TextPlaceType NoSecondText{};
constexpr bool WithCall = true;

// clang-format off
constexpr std::array HistoryRows{
    HistoryType{380, Image::BogRog,   Cyan,    StandardColors,      {TextIndex.Standard,         360,  60},        10, 5},
    HistoryType{385, Image::Flexi,    Light,   StandardColors,      {TextIndex.FlexiFlyer,       360, 280, Boxed},  5, 5},
    HistoryType{390, Image::BogRog,   Cyan,    StandardColors,      {TextIndex.StandardLD,       360, 100},         5, 10},
    HistoryType{400, Image::SwallowT, Cyan,    StandardColors,      {TextIndex.SwallowT,         360,  60},        10, 3},
    HistoryType{403, Image::StlBySea, Cyan,    StandardColors,      {TextIndex.WWSwallowT,        50, 280},         3, 4},
    HistoryType{407, Image::CBase,    Swapped, StandardColors,      {TextIndex.HiwayCBase,       385, 280},         4, 3},
    HistoryType{410, Image::SwallowT, Cyan,    StandardColors,      {TextIndex.RadialTipBattens, 360,  60},         3, 10},
    HistoryType{420, Image::Sst,      Cyan,    StandardColors,      {TextIndex.Sst,              330,  60},        10, 10},
    HistoryType{430, Image::Sst,      Cyan,    StandardColors,      {TextIndex.AirfoilKeels,     330,  60},        10, 10},
    HistoryType{440, Image::Phoenix,  Cyan,    StandardColors,      {TextIndex.Phoenix,          360,  60},        10, 10},
    HistoryType{450, Image::Phoenix,  Cyan,    StandardColors,      {TextIndex.StandUpKeels,     360,  60},        10, 10},
    HistoryType{460, Image::Comet,    Cyan,    StandardColors,      {TextIndex.Comet,            360,  60},        10, 5},
    HistoryType{465, Image::CometMnt, Light,   CometMountainColors, {TextIndex.KeelShift,         15, 170},         5, 5},
    HistoryType{470, Image::SDown,    Blue,    StandardColors,      {TextIndex.Lightning,         30,  70},         5, 10},
    HistoryType{480, Image::Comet,    Cyan,    StandardColors,      {TextIndex.NoDeflexors,      360,  60},        10, 10},
    HistoryType{490, Image::Modern,   Cyan,    StandardColors,      {TextIndex.Modern,           360,  60},        10, 5},
    HistoryType{495, Image::Cb240,    Blue,    StandardColors,      {TextIndex.Cb240,            360,  60},         5, 5,
                {TextIndex.SeagullAircraft, 30, 270}},
    HistoryType{500, Image::Quicksil, Swapped, StandardColors,      {TextIndex.Quicksilver,      360, 170},         5, 5},
    HistoryType{505, Image::Seagull5, White,   SeagullColors,       {TextIndex.Seagull5,          55,  45},         5, 3,
                NoSecondText, WithCall},
    HistoryType{508, Image::Seagull5, White,   SeagullColors,       {TextIndex.YouMayLaugh,       55,  45},         3, 2},
    HistoryType{510, Image::Icarus5,  Grey,    IcarusColors,        {TextIndex.Icarus5,           40, 280},         2, 1},
    HistoryType{511, Image::SwiftLin, Swapped, SharedDemonstrations::HijackColorsForTreescape,
                {TextIndex.SwiftPerfEluded, 30, 55}, 1, 1},
    HistoryType{512, Image::Swift,    Swapped, SharedDemonstrations::HijackColorsForTreescape,
                {TextIndex.SwiftCombined,   30, 55}, 1, 1},
};
// clang-format on

template <std::uint16_t Frame>
void HistoryPicture(RunType& run) {
  constexpr const HistoryType& row = RowOf(HistoryRows, Frame);
  DiskText::LoadText(row.Text.Block);
  if (row.Strap) {
    PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(
        row.Picture, row.Strap->Text, CombinedTitle, row.Strap->Top, row.Strap->Bottom, run.VisualPage);
  } else {
    PcxDisp::DisplayPcxFileUsingPageSwapWithoutResettingGraphics(row.Picture, run.VisualPage);
  }
  HistoryColors(row.Palette);
  LessonTexts::ShowLoadedTextAt(row.Text);
  if (row.Call)
    PteroCall();
  LessonTexts::SecondTextOnNext(run, row.Second, row.Back, row.Next);
}

// Drawing a picture takes no time to speak of; the pause lets the first one be seen before the
// glider moves on.
constexpr std::uint32_t SwiftFlightPauseMs = 500;

void TreescapeWithSwift(Image swift, std::int16_t x, std::uint8_t visualPage) {
  const std::uint8_t hiddenPage = GrWindow::ReverseOfPage(visualPage);
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(Image::TreeScap, 0, hiddenPage);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(swift, hiddenPage, x, 0);
}

// The Swift flying over the treescape: shown, then 40 pixels further on with the text.
void SwiftFlying(RunType& run) {
  TreescapeWithSwift(Image::Swift1, 72, run.VisualPage);
  Flip(run);
  HistoryColors(SharedDemonstrations::HijackColorsForTreescape);
  Clock::Delay(SwiftFlightPauseMs);
  TreescapeWithSwift(Image::Swift2, 112, run.VisualPage);
  DiskText::LoadText(TextIndex.SwiftIsReal);
  TextDisp::ShowTextXY(30, 55);
  Flip(run);
  // The lesson's end after this picture is reached through the history, not by a skip.
  SkipOn = false;
  LessonFrames::Strip(run, 1, 2);
}

// The lesson's end: its own closing page, or the closing quotation once all four parts are done.
// Back from either goes to the last picture, or to the skip offer if the user skipped the history.
void Completion(RunType& run) {
  constexpr std::uint16_t Back = CompletionFrame - LastPictureFrame, Next = FinalMenuFrame - CompletionFrame;
  if (!Diagrams::ClosingQuotationOnceAllPartsDone(run, ThisPart, Back, Next)) {
    ShowPage(run, TextIndex.Last, AsBefore, Show::PageLettingUserSeeTextGoOn);
    LessonFrames::Strip(run, Back, Next);
  }
  if (SkipOn && run.UsersStripRequest == MeaningType::GoBack)
    run.Frame = SkipOfferFrame;
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;

constexpr std::array Frames{
    MenuFrame(0, 10, -10),
    OwnFrame(10, GlideRatioDiagram<10>),
    OwnFrame(20, GlideRatioDiagram<20>),
    OwnFrame(30, GlideRatioDiagram<30>),
    OwnFrame(40, FlightAhead),
    OwnFrame(50, GlideAnalysed),
    OwnFrame(60, FlatterGlide),
    OwnFrame(70, LeastDrag),
    // How a flight test is flown, before its results.
    PageFrame(80, TextIndex.TestInCalm, Art::Whole, Show::Page, 10, 10),
    PageFrame(90, TextIndex.AssumeTestDone, Art::Whole, Show::PageLettingUserSeeTextGoOn, 10, 10),
    OwnFrame(100, SubtitledPage<100>),
    OwnFrame(110, SubtitledPage<110>),
    OwnFrame(120, SubtitledPage<120>),
    OwnFrame(130, Chart<130>),
    PageFrame(140, TextIndex.WindTunnel, Art::VeryPartial, Show::Page, 10, 10),
    PageFrame(150, TextIndex.ProfileTable, Art::VeryPartial, Show::PageLettingUserSeeTextGoOn, 10, 10),
    OwnFrame(160, Chart<160>),
    OwnFrame(170, Chart<170>),
    OwnFrame(180, Chart<180>),
    OwnFrame(190, Chart<190>),
    OwnFrame(200, Chart<200>),
    OwnFrame(205, Chart<205>),
    OwnFrame(210, Chart<210>),
    PageFrame(220, TextIndex.ThisExample25Mph, Art::ZoomedRightIn, Show::Page, 10, 5),
    PageFrame(225, TextIndex.FlattestToo, AsBefore, Show::Page, 5, 5),
    PageFrame(230, TextIndex.SinkRateDefined, AsBefore, Show::PageLettingUserSeeTextGoOn, 5, 10),
    PageFrame(240, TextIndex.SinkTable, AsBefore, Show::PageLettingUserSeeTextGoOn, 10, 10),
    PageFrame(250, TextIndex.LowerThanMaxGlideSpeed, AsBefore, Show::PageLettingUserSeeTextGoOn, 10, 5),
    PageFrame(255, TextIndex.PGToo, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn, 5, 65),
    OwnFrame(320, WingLoading),
    OwnFrame(335, DoubledWingLoading),
    PageFrame(340, TextIndex.SquareLaw, AsBefore, Show::PageLettingUserSeeTextGoOn, 5, 5),
    OwnFrame(345, SubtitledPage<345>),
    OwnFrame(350, SubtitledPage<350>),
    OwnFrame(360, SubtitledPage<360>),
    PageFrame(365, TextIndex.OkToIncreaseLoading, AsBefore, Show::PageLettingUserSeeTextGoOn, 5, 5),
    OwnFrame(SkipOfferFrame, SkipOffer),
    OwnFrame(380, HistoryPicture<380>),
    OwnFrame(385, HistoryPicture<385>),
    OwnFrame(390, HistoryPicture<390>),
    OwnFrame(400, HistoryPicture<400>),
    OwnFrame(403, HistoryPicture<403>),
    OwnFrame(407, HistoryPicture<407>),
    OwnFrame(410, HistoryPicture<410>),
    OwnFrame(420, HistoryPicture<420>),
    OwnFrame(430, HistoryPicture<430>),
    OwnFrame(440, HistoryPicture<440>),
    OwnFrame(450, HistoryPicture<450>),
    OwnFrame(460, HistoryPicture<460>),
    OwnFrame(465, HistoryPicture<465>),
    OwnFrame(470, HistoryPicture<470>),
    OwnFrame(480, HistoryPicture<480>),
    OwnFrame(490, HistoryPicture<490>),
    OwnFrame(495, HistoryPicture<495>),
    OwnFrame(500, HistoryPicture<500>),
    OwnFrame(505, HistoryPicture<505>),
    OwnFrame(508, HistoryPicture<508>),
    OwnFrame(510, HistoryPicture<510>),
    OwnFrame(511, HistoryPicture<511>),
    OwnFrame(512, HistoryPicture<512>),
    OwnFrame(LastPictureFrame, SwiftFlying),
    OwnFrame(CompletionFrame, Completion),
    MenuFrame(FinalMenuFrame, -15, 10),
};

}  // namespace

constinit const LessonFrames::LessonType PerformancePart{.FunctionName = "PerformancePart",
                                                         .CaseName = "Performance",
                                                         .TextFileName = TextFileName,
                                                         .FirstFrame = 0,
                                                         .LastFrame = FinalMenuFrame,
                                                         .StartFrame = 10,
                                                         .Start = Start,
                                                         .Frames = Frames};

}  // namespace PerfUnit
