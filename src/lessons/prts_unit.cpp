#include "lessons/prts_unit.h"

#include <array>
#include <string_view>

#include "glider/hang_2d.h"
#include "lessons/shared_demonstrations.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace PrtsUnit {

namespace {

using GliderArt::HijackedColors;
using LessonFrames::FrameFunctionType;
using LessonFrames::RunType;
using PcxDisp::ImageIdentifierType;

constexpr ColorType Red = 4;
constexpr ColorType White = 63;
constexpr ColorType Black = 0;

// The plan view's place on the screen.
constexpr PointType SideViewOffset = {0, 30};

std::string_view Title() {
  return GlobalTexts.TheAircraft.View();
}

void Start(RunType&) {
  ScreenText.TitleString = Title();
  ScreenText.SubtitleString.Clear();
  ScreenText.Tint = TintType::GreenTint;
}

// Drawing goes on on the page just shown.
void Flip(RunType& run) {
  GrWindow::ChangeVisualPage(run.VisualPage);
  GrWindow::RedirectOutputToPage(run.VisualPage);
}

// The first line of a block alone.
TextStringType Annotation(std::uint16_t block) {
  return DiskText::LoadString(block).View();
}

void ShowLabel(const LabelType& label) {
  const auto arrows = [&label] {
    for (const PointerType& arrow : label.Pointers())
      Graphics::ThickShadowArrowPoints(arrow.Tail.X, arrow.Tail.Y, arrow.Head.X, arrow.Head.Y, White, Black);
  };
  if (label.WholeBlock) {
    DiskText::LoadText(label.Block);
  } else {
    ScreenText.StringsArray[1] = Annotation(label.Block);
  }
  if (label.ArrowsFirst)
    arrows();
  if (label.Boxed) {
    TextDisp::ShowTextXYWithBox(label.At.X, label.At.Y);
  } else {
    TextDisp::ShowTextXY(label.At.X, label.At.Y);
  }
  if (!label.ArrowsFirst)
    arrows();
}

void ShowLabels(std::span<const LabelType> labels) {
  for (const LabelType& label : labels)
    ShowLabel(label);
}

// The top view of the glider alone on the text pages' colours, under the strap.
void PlanView(RunType& run) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graph::SetFillStyle(Graph::SolidFill, HijackedColors[GliderArt::TitleText]);
  Graph::Bar(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep));
  Hang2D::HangGliderTopView(SideViewOffset, 0.0, 1.0);
  TitleStrap::EmbossedTitleOnStrap(HijackedColors[GliderArt::TitleText], Title(),
                                   HijackedColors[GliderArt::ControlFrameAndBaseOfStrap], 56);
  GliderArt::TintTextScreenBackdrop(TintType::GreenTint);
  GrWindow::ChangeVisualPage(run.VisualPage);
}

void RedArrow(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY) {
  Graphics::ThickArrowPoints(tailX, tailY, headX, headY, Red);
}

void TextAt(std::uint16_t block, std::int16_t x, std::int16_t y) {
  DiskText::LoadText(block);
  TextDisp::ShowTextXY(x, y);
}

// The span between witness lines at the tips, and the root chord beside the keel, written on end.
void SpanAndChord(RunType& run) {
  PlanView(run);
  Graph::SetFillStyle(Graph::SolidFill, HijackedColors[GliderArt::ControlFrameAndBaseOfStrap]);
  Graph::Bar(40, 237, 40, 300);
  Graph::Bar(600, 237, 600, 300);
  Graph::Bar(250, 115, 300, 115);
  Graph::Bar(250, 220, 300, 220);
  RedArrow(200, 280, 40, 280);
  RedArrow(440, 280, 600, 280);
  TextAt(TextIndex.Span, 210, 270);
  RedArrow(264, 115, 264, 220);
  RedArrow(264, 220, 264, 115);
  Graph::SetColor(Red);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::BottomText);
  // Upright text starts at its anchor's x and runs 8 pixels right: at x 251 it ends clear of the
  // arrow's shaft at x 263.
  Graph::OutTextXY(251, 200, Annotation(TextIndex.ChordAnnotation));
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  LessonFrames::Strip(run, 10, 10);
}

void EdgesAndTips(RunType& run) {
  PlanView(run);
  TextAt(TextIndex.LE, 230, 80);
  RedArrow(260, 108, 240, 137);
  RedArrow(380, 108, 400, 137);
  Graph::SetColor(Black);
  Graph::OutTextXY(280, 250, Annotation(TextIndex.TE));
  RedArrow(270, 250, 240, 230);
  RedArrow(390, 250, 420, 230);
  TextAt(TextIndex.PortTip, 5, 180);
  TextAt(TextIndex.StbdTip, 560, 160);
  TextAt(TextIndex.Root, 280, 170);
  Graph::SetColor(Black);
  Graph::OutTextXY(306, 126, Annotation(TextIndex.Nose));
  LessonFrames::Strip(run, 10, 5);
}

// The glider beside an aeroplane, its sand and khaki slots set over the plan view's green ones.
template <std::uint16_t Block, std::int16_t TextY, bool RestoreBlue, std::uint16_t Back, std::uint16_t Next>
void BesideAnAeroplane(RunType& run) {
  DiskText::LoadText(Block);
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(ImageIdentifierType::HgPlane, 58, Title(), 63,
                                                              2, run.VisualPage);
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(58, 77, 72, 39);
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(2, 70, 58, 31);
  if (RestoreBlue)
    VgaColor::RestoreVgaColor(1);
  TextDisp::ShowTextXY(23, TextY);
  LessonFrames::Strip(run, Back, Next);
}

// The pictures that carry labels, each drawn on the hidden page and shown.
template <ImageIdentifierType Picture>
void PictureUnderTitle(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(Picture, 59, Title(), 63, 3, run.VisualPage);
}

void PreflitePic(RunType& run) {
  PictureUnderTitle<ImageIdentifierType::PreFlite>(run);
  VgaColor::RestoreVgaColors();
}

void Paraglider(RunType& run) {
  PictureUnderTitle<ImageIdentifierType::Paraglid>(run);
  VgaColor::RestoreVgaColors();
}

// The glider in profile with its telltale, in the ramp's colours.
void ProneHarnessPicture(RunType& run) {
  const std::uint8_t hidden = GrWindow::ReverseOfPage(run.VisualPage);
  GrWindow::RedirectOutputToPage(hidden);
  PcxDisp::DisplayPcxFileWithoutResettingGraphics(ImageIdentifierType::IntoW500, 0, hidden);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::ITtHair1, hidden, 168,
                                                                128);
  GrWindow::ChangeVisualPage(run.VisualPage);
  SharedDemonstrations::HijackColorsForRampArea();
}

// Under the strap of a text page in its green tint.
void SupineHarnessPicture(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphicsStayHidden(
      ImageIdentifierType::SupHrnss, HijackedColors[GliderArt::TitleText], Title(),
      HijackedColors[GliderArt::ControlFrameAndBaseOfStrap], 56, 0, run.VisualPage);
  GliderArt::TintTextScreenBackdrop(TintType::GreenTint);
  Flip(run);
}

// A picture with its labels. With labels to add on Next, the first strip stays on the frame on
// Next and adds them to the picture on show; any other answer is acted on at once.
struct LabelledFrameType {
  FrameFunctionType Picture = nullptr;
  std::span<const LabelType> Labels{};
  std::span<const LabelType> OnNext{};
  std::uint16_t Back = 10, Next = 10;
};

template <const LabelledFrameType& Frame>
void Labelled(RunType& run) {
  Frame.Picture(run);
  ShowLabels(Frame.Labels);
  if (!Frame.OnNext.empty()) {
    if (LessonFrames::Strip(run, Frame.Back, 0) != MeaningType::Next)
      return;
    ShowLabels(Frame.OnNext);
  }
  LessonFrames::Strip(run, Frame.Back, Frame.Next);
}

constexpr LabelType Label(std::uint16_t block, PointType at) {
  return {.Block = block, .At = at};
}
constexpr LabelType Boxed(std::uint16_t block, PointType at) {
  return {.Block = block, .At = at, .Boxed = true};
}
constexpr LabelType Text(std::uint16_t block, PointType at) {
  return {.Block = block, .At = at, .WholeBlock = true};
}
constexpr LabelType BoxedText(std::uint16_t block, PointType at) {
  return {.Block = block, .At = at, .Boxed = true, .WholeBlock = true};
}
constexpr LabelType WithArrow(LabelType label, PointerType arrow, bool first) {
  label.Arrows[static_cast<std::size_t>(label.NumberOfArrows++)] = arrow;
  label.ArrowsFirst = first;
  return label;
}
// The arrow drawn after the label, over it, or before it, under it.
constexpr LabelType ArrowAfter(LabelType label, PointType tail, PointType head) {
  return WithArrow(label, {tail, head}, false);
}
constexpr LabelType ArrowBefore(LabelType label, PointType tail, PointType head) {
  return WithArrow(label, {tail, head}, true);
}

// The rigged glider before flight.
constexpr LabelType KeelTube = ArrowAfter(Boxed(TextIndex.KeelTube, {286, 95}), {323, 110}, {364, 142});
constexpr LabelType Sail = Boxed(TextIndex.Sail, {445, 156});
constexpr LabelType Battens = ArrowAfter(
    ArrowAfter(Boxed(TextIndex.BattensInPockets, {210, 80}), {236, 96}, {204, 136}), {254, 96}, {239, 153});
// Higher, above the keel's label, when all the labels stand together.
constexpr LabelType BattensHigher = ArrowAfter(
    ArrowAfter(Boxed(TextIndex.BattensInPockets, {210, 50}), {214, 65}, {204, 136}), {249, 65}, {239, 153});
constexpr LabelType TipStick = ArrowBefore(Boxed(TextIndex.TipStick, {30, 190}), {139, 182}, {143, 158});
constexpr LabelType SideWire = ArrowAfter(Boxed(TextIndex.SideWire, {30, 256}), {181, 262}, {236, 230});
constexpr LabelType ControlFrame = ArrowBefore(BoxedText(TextIndex.CF, {490, 255}), {466, 279}, {413, 279});
constexpr LabelType DoubleSurface =
    ArrowBefore(BoxedText(TextIndex.DoubleSurface, {30, 300}), {233, 292}, {290, 230});

// The same glider from another side.
constexpr LabelType TopRiggingLeft = ArrowAfter(
    ArrowAfter(Boxed(TextIndex.TopRigging, {83, 220}), {194, 213}, {244, 163}), {191, 228}, {265, 228});
constexpr LabelType TopRiggingRight = ArrowBefore(
    ArrowBefore(Boxed(TextIndex.TopRigging, {330, 280}), {335, 273}, {271, 226}), {388, 273}, {388, 189});
constexpr LabelType Kingpost = ArrowBefore(Boxed(TextIndex.Kingpost, {160, 230}), {255, 224}, {309, 180});
constexpr LabelType LeechLines =
    ArrowAfter(BoxedText(TextIndex.LeechLines, {295, 95}), {353, 123}, {353, 153});

// The harnesses.
constexpr LabelType ProneHarness = Boxed(TextIndex.ProneHarness, {388, 268});
constexpr LabelType ChuteContainer =
    ArrowAfter(Text(TextIndex.ChuteContainer, {162, 320}), {237, 314}, {284, 244});
constexpr LabelType MainRiser = ArrowAfter(Text(TextIndex.MainRiser, {86, 90}), {227, 121}, {353, 141});
constexpr LabelType SunBirdHarness = Text(TextIndex.SunBirdHarness, {30, 180});
constexpr LabelType NoteTheHeadRest = Label(TextIndex.NoteTheHeadRest, {460, 80});

// The paraglider; its picture has the arrows to the lines and the harness.
constexpr LabelType ParagliderTitle = Boxed(TextIndex.Paraglider, {40, 50});
constexpr LabelType Lines = Label(TextIndex.Lines, {226, 175});
constexpr LabelType Harness = Label(TextIndex.Harness, {260, 305});
constexpr LabelType Riser = Label(TextIndex.Riser, {370, 260});
constexpr LabelType Toggles = Text(TextIndex.Toggles, {30, 240});
constexpr LabelType Canopy = Label(TextIndex.Canopy, {300, 100});

constexpr std::array KeelLabels{KeelTube};
constexpr std::array SailLabels{Sail};
constexpr std::array BattenLabels{Battens};
constexpr std::array TipStickLabels{TipStick};
constexpr std::array SideWireLabels{SideWire};
constexpr std::array ControlFrameLabels{ControlFrame};
constexpr std::array DoubleSurfaceLabels{DoubleSurface};
constexpr std::array AllPreflightLabels{KeelTube, Sail, BattensHigher, TipStick, SideWire, ControlFrame};
constexpr std::array TopRiggingLabels{TopRiggingLeft};
constexpr std::array KingpostLabels{Kingpost};
constexpr std::array LeechLineLabels{LeechLines};
constexpr std::array TopRiggingAndKingpostLabels{TopRiggingRight, Kingpost};
constexpr std::array ProneHarnessLabels{ProneHarness, ChuteContainer, MainRiser};
constexpr std::array SupineHarnessLabels{SunBirdHarness};
constexpr std::array HeadRestLabels{NoteTheHeadRest};
constexpr std::array ParagliderLabels{ParagliderTitle, Lines, Harness, Riser, Toggles, Canopy};

using Picture = LabelledPictureType;
constexpr std::array<PlacedLabelType, 23> Placed{{
    {Picture::PreFlite, KeelTube},        {Picture::PreFlite, Sail},
    {Picture::PreFlite, Battens},         {Picture::PreFlite, BattensHigher},
    {Picture::PreFlite, TipStick},        {Picture::PreFlite, SideWire},
    {Picture::PreFlite, ControlFrame},    {Picture::PreFlite, DoubleSurface},
    {Picture::PreFlit2, TopRiggingLeft},  {Picture::PreFlit2, TopRiggingRight},
    {Picture::PreFlit2, Kingpost},        {Picture::PreFlit2, LeechLines},
    {Picture::IntoW500, ProneHarness},    {Picture::IntoW500, ChuteContainer},
    {Picture::IntoW500, MainRiser},       {Picture::SupHrnss, SunBirdHarness},
    {Picture::SupHrnss, NoteTheHeadRest}, {Picture::Paraglid, ParagliderTitle},
    {Picture::Paraglid, Lines},           {Picture::Paraglid, Harness},
    {Picture::Paraglid, Riser},           {Picture::Paraglid, Toggles},
    {Picture::Paraglid, Canopy},
}};

void PreFlit2(RunType& run) {
  PictureUnderTitle<ImageIdentifierType::PreFlit2>(run);
}

constexpr LabelledFrameType Keel{.Picture = PreflitePic, .Labels = KeelLabels, .Back = 3};
constexpr LabelledFrameType SailFrame{.Picture = PreflitePic, .Labels = SailLabels};
constexpr LabelledFrameType BattensFrame{.Picture = PreflitePic, .Labels = BattenLabels};
constexpr LabelledFrameType TipStickFrame{.Picture = PreflitePic, .Labels = TipStickLabels};
constexpr LabelledFrameType SideWireFrame{.Picture = PreflitePic, .Labels = SideWireLabels};
constexpr LabelledFrameType ControlFrameFrame{.Picture = PreflitePic, .Labels = ControlFrameLabels};
constexpr LabelledFrameType DoubleSurfaceAndAll{
    .Picture = PreflitePic, .Labels = DoubleSurfaceLabels, .OnNext = AllPreflightLabels};
constexpr LabelledFrameType PreflightUnlabelled{.Picture = PreflitePic};
constexpr LabelledFrameType TopRiggingFrame{.Picture = PreFlit2, .OnNext = TopRiggingLabels};
constexpr LabelledFrameType KingpostFrame{.Picture = PreFlit2, .Labels = KingpostLabels};
constexpr LabelledFrameType LeechLinesAndRigging{
    .Picture = PreFlit2, .Labels = LeechLineLabels, .OnNext = TopRiggingAndKingpostLabels, .Next = 20};
constexpr LabelledFrameType ProneHarnessFrame{
    .Picture = ProneHarnessPicture, .Labels = ProneHarnessLabels, .Back = 20};
constexpr LabelledFrameType SupineHarnessFrame{
    .Picture = SupineHarnessPicture, .Labels = SupineHarnessLabels, .OnNext = HeadRestLabels};
constexpr LabelledFrameType ParagliderFrame{.Picture = Paraglider, .Labels = ParagliderLabels};

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;

// Frame 150 does not exist: 140 leads on to 160 and 160 back to 140.
constexpr std::array Frames{
    MenuFrame(10, 10, -10),
    OwnFrame(20, SpanAndChord),
    OwnFrame(30, EdgesAndTips),
    OwnFrame(35, BesideAnAeroplane<TextIndex.ComparedWithAirplane, 270, true, 5, 1>),
    OwnFrame(36, BesideAnAeroplane<TextIndex.MostWeightIsPilot, 260, false, 1, 1>),
    OwnFrame(37, BesideAnAeroplane<TextIndex.SoLowerWingLoading, 280, false, 1, 3>),
    OwnFrame(40, Labelled<Keel>),
    OwnFrame(50, Labelled<SailFrame>),
    OwnFrame(60, Labelled<BattensFrame>),
    OwnFrame(70, Labelled<TipStickFrame>),
    OwnFrame(80, Labelled<SideWireFrame>),
    OwnFrame(90, Labelled<ControlFrameFrame>),
    OwnFrame(100, Labelled<DoubleSurfaceAndAll>),
    OwnFrame(110, Labelled<PreflightUnlabelled>),
    OwnFrame(120, Labelled<TopRiggingFrame>),
    OwnFrame(130, Labelled<KingpostFrame>),
    OwnFrame(140, Labelled<LeechLinesAndRigging>),
    OwnFrame(160, Labelled<ProneHarnessFrame>),
    OwnFrame(170, Labelled<SupineHarnessFrame>),
    OwnFrame(180, Labelled<ParagliderFrame>),
    PageFrame(190, TextIndex.Last, WholeOrPartialGliderArtType::ZoomedRightIn,
              LessonFrames::TextShowType::PageLettingUserSeeTextGoOn, 10, 10),
    MenuFrame(200, -10, 10),
};

}  // namespace

std::span<const PlacedLabelType> AllLabels() {
  return Placed;
}

constinit const LessonFrames::LessonType PartsSection{.FunctionName = "PartsSection",
                                                      .CaseName = "Parts",
                                                      .TextFileName = TextFileName,
                                                      .FirstFrame = 10,
                                                      .LastFrame = 200,
                                                      .StartFrame = 20,
                                                      .Start = Start,
                                                      .Frames = Frames};

}  // namespace PrtsUnit
