#include "lessons/axes_unit.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "glider/simulate.h"
#include "lessons/demonstrations.h"
#include "lessons/sections.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/user.h"
#include "platform/vga_color.h"
#include "present/disk_text.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace AxesUnit {

namespace {

using BhndGlid::AirplaneDetails;
using Demonstrations::BackgroundColor;
using GliderArt::HijackedColors;
using LessonFrames::RunType;
using PcxDisp::ImageIdentifierType;
using Art = WholeOrPartialGliderArtType;
using Show = LessonFrames::TextShowType;

constexpr Sections::PartNumberType ThisPart = 1;

Demonstrations::CombinedTitleType CombinedTitle;

void FillScreen(const GrWindow::ViewportDetailsType& viewport, ColorType color) {
  Graphics::FilledRectangle(0, 0, ToCoord(viewport.PixelsWide), ToCoord(viewport.PixelsDeep), color);
}

void PictureOnHiddenPage(ImageIdentifierType picture, const RunType& run, std::int16_t x, std::int16_t y) {
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(
      picture, GrWindow::ReverseOfPage(run.VisualPage), x, y);
}

void MouseLeftRightPicture(const RunType& run) {
  PictureOnHiddenPage(ImageIdentifierType::ArrowMouseLeftRight, run, PcxDisp::ArrowMouseLeftRightX,
                      PcxDisp::ArrowMouseLeftRightY);
}

void MouseUpDownPicture(const RunType& run) {
  PictureOnHiddenPage(ImageIdentifierType::ArrowMouseUpDown, run, PcxDisp::ArrowMouseUpDownX,
                      PcxDisp::ArrowMouseUpDownY);
}

// The block's lines, kept for a demonstration that writes them on both pages.
QuestionArrayType LinesOf(std::uint16_t block) {
  DiskText::LoadText(block);
  return ScreenText.StringsArray;
}

void BankTo(double angle) {
  GlidModl::Bank = angle;
  GlidModl::SinBank = std::sin(angle);
  GlidModl::CosBank = std::cos(angle);
}

// The glider seen from behind, sized for the screen, wings level, the pilot's weight in the middle.
void PoseBehindView(const GrWindow::ViewportDetailsType& viewport, bool pilot) {
  AirplaneDetails.WiresRequired = true;
  AirplaneDetails.PilotRequired = pilot;
  BhndGlid::InitAirplaneDetails(viewport, AirplaneDetails);
  Demonstrations::MouseToMiddleColumn();
  BankTo(0.0);
  BhndGlid::CalculateAirplaneBehindView(GlidModl::SinBank, GlidModl::CosBank, AirplaneDetails, viewport);
}

void DrawBehindView(const GrWindow::ViewportDetailsType& viewport) {
  BhndGlid::CalculateAirplaneBehindView(GlidModl::SinBank, GlidModl::CosBank, AirplaneDetails, viewport);
  BhndGlid::DrawAirplane(AirplaneDetails);
}

// The user banks the glider seen from behind; the bank is written straight into the flight state,
// and, as the model is not run, a right bank stays negative.
void RollWithTheMouse(RunType& run) {
  Demonstrations::Demonstrate(run.Viewport, run.VisualPage, BackgroundColor, [&run] {
    BankTo(Demonstrations::RollOrYawAngle(User::MouseX));
    DrawBehindView(run.Viewport);
  });
}

// The text that says what the user saw, at the foot of the screen.
void ShowResult(const RunType& run, ColorType background, std::uint16_t block, std::int16_t x,
                std::int16_t y) {
  DiskText::LoadText(block);
  Demonstrations::ClearFootForResult(run.Viewport, background);
  TextDisp::ShowTextXY(x, y);
}

void Start(RunType&) {
  ScreenText.TitleString = Sections::Control.CommonTexts.SectionTitle;
  ScreenText.SubtitleString = GlobalTexts.Basics;
  CombinedTitle = Demonstrations::CombinedTitle(ScreenText.TitleString, ScreenText.SubtitleString);
  ScreenText.Tint = TintType::BrownTint;
}

// The photograph of the glider in profile, where the drawn profile of the frames that follow lies.
void TitlePicture(RunType& run) {
  PointType& offset = Sections::Control.SideViewOffset;
  offset = Demonstrations::ProfileOffset(run.Viewport);
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
      ImageIdentifierType::SideViewToMatchProgramGenerated, GrWindow::ReverseOfPage(run.VisualPage),
      ToCoord(PcxDisp::OffsetForSideViewImage.X + offset.X + 2),
      ToCoord(PcxDisp::OffsetForSideViewImage.Y + offset.Y), BackgroundColor);
  Demonstrations::Strap(CombinedTitle);
  GrWindow::ChangeVisualPage(run.VisualPage);
  VgaColor::RestoreVgaColors();
  LessonFrames::Strip(run, 5, 5);
}

// A profile that the user pitches: drawn level on both pages, then at the angle the mouse gives.
void PitchWithTheMouse(RunType& run, std::uint16_t instructions,
                       const std::function<void(PointType offset, double elevation)>& drawProfile) {
  const QuestionArrayType lines = LinesOf(instructions);
  PointType& offset = Sections::Control.SideViewOffset;
  offset = Demonstrations::ProfileOffset(run.Viewport);
  Demonstrations::OnBothPages(
      run.VisualPage,
      [&] {
        FillScreen(run.Viewport, BackgroundColor);
        drawProfile(offset, 0.0);
        Demonstrations::Strap(CombinedTitle);
        Demonstrations::ShowLinesXY(lines, 30, 275);
        MouseUpDownPicture(run);
      },
      VgaColor::RestoreVgaColors);
  Demonstrations::MouseToMiddleRow();
  Demonstrations::Demonstrate(run.Viewport, run.VisualPage, BackgroundColor,
                              [&] { drawProfile(offset, Demonstrations::PitchAngle(User::MouseY)); });
}

void PitchDemonstration(RunType& run) {
  PitchWithTheMouse(run, TextIndex.MouseForPitch, [](PointType offset, double elevation) {
    Hang2D::AirframeSideView(offset, elevation, 1.0);
    Hang2D::WingSideView(offset, elevation, 1.0);
  });
  ShowResult(run, BackgroundColor, TextIndex.ThatWasPitch, 65, 285);
  LessonFrames::Strip(run, 5, 10);
}

void RollDemonstration(RunType& run) {
  const QuestionArrayType lines = LinesOf(TextIndex.MouseForRoll);
  PoseBehindView(run.Viewport, false);
  Demonstrations::OnBothPages(
      run.VisualPage,
      [&] {
        FillScreen(run.Viewport, BackgroundColor);
        Demonstrations::Strap(CombinedTitle);
        BhndGlid::DrawAirplane(AirplaneDetails);
        Demonstrations::ShowLinesXY(lines, 30, 275);
        MouseLeftRightPicture(run);
      },
      VgaColor::RestoreVgaColors);
  RollWithTheMouse(run);
  ShowResult(run, BackgroundColor, TextIndex.ThatWasRoll, 65, 285);
  LessonFrames::Strip(run, 10, 10);
}

// A colour of the standard palette recast in the tint, as the text pages' greys are.
void RecastInTint(ColorType slot, std::int16_t greyLevel, TintType tint) {
  std::int16_t red = greyLevel, green = greyLevel, blue = greyLevel;
  VgaColor::TintRgbs(tint, red, green, blue);
  VgaColor::RedefineVgaColor(slot, red, green, blue);
}

// The glider from above on the colours of a text page: the mouse picture's light cyan becomes the
// page's background and its cyan the page's title colour.
void YawDemonstration(RunType& run) {
  const QuestionArrayType lines = LinesOf(TextIndex.MouseForYaw);
  PointType& offset = Sections::Control.SideViewOffset;
  offset = {0, -20};
  const ColorType background = HijackedColors[GliderArt::ControlFrameAndBaseOfStrap];
  Demonstrations::OnBothPages(run.VisualPage, [&] {
    FillScreen(run.Viewport, background);
    Hang2D::HangGliderTopView(offset, 0.0, 1.0);
    TitleStrap::EmbossedTitleOnStrap(background, CombinedTitle, HijackedColors[GliderArt::SkyBattensAndWires],
                                     HijackedColors[GliderArt::TitleText]);
    Demonstrations::ShowLinesXY(lines, 30, 275);
    MouseLeftRightPicture(run);
    GliderArt::TintTextScreenBackdrop(TintType::BrownTint);
    RecastInTint(59, 57, TintType::BrownTint);
    RecastInTint(3, 48, TintType::BrownTint);
  });
  Demonstrations::MouseToMiddleColumn();
  Demonstrations::Demonstrate(run.Viewport, run.VisualPage, background, [&] {
    GlidModl::Heading = Demonstrations::RollOrYawAngle(User::MouseX);
    Hang2D::HangGliderTopView(offset, GlidModl::Heading, 1.0);
  });
  ShowResult(run, background, TextIndex.ThatWasYaw, 65, 285);
  LessonFrames::Strip(run, 10, 10);
}

// The pilot swings the opposite way to the glider, one and a half times as far: pushing the bar
// out raises the nose.
void PitchByWeightShift(RunType& run) {
  PitchWithTheMouse(run, TextIndex.MouseForPitchShift, [](PointType offset, double elevation) {
    Hang2D::HangGliderSideView(offset, elevation, -1.5 * elevation, 1.0);
  });
  ShowResult(run, BackgroundColor, TextIndex.ThatWasWSPitchControl, 30, 265);
  LessonFrames::Strip(run, 3, 10);
}

// As the roll demonstration, with the pilot, who swings with the mouse too.
void RollByWeightShift(RunType& run) {
  const QuestionArrayType lines = LinesOf(TextIndex.MouseForRollShift);
  PoseBehindView(run.Viewport, true);
  Demonstrations::OnBothPages(run.VisualPage, [&] {
    FillScreen(run.Viewport, BackgroundColor);
    Demonstrations::Strap(CombinedTitle);
    Demonstrations::ShowLinesXY(lines, 30, 275);
    MouseLeftRightPicture(run);
    BhndGlid::DrawAirplane(AirplaneDetails);
  });
  RollWithTheMouse(run);
  DiskText::LoadText(TextIndex.RollWasSimplified);
  Demonstrations::ClearFootForResult(run.Viewport, BackgroundColor);
  TextDisp::ShowTextXYWithBox(30, 275);
  LessonFrames::Strip(run, 10, 10);
}

// The paraglider in flight, with the text on the left. The picture needs the standard colours,
// also after a text page such as the licence notice.
template <std::uint16_t Block, std::uint16_t Back, std::uint16_t Next>
void ParagliderPicture(RunType& run) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(ImageIdentifierType::Paraglid, BackgroundColor,
                                                              CombinedTitle, 63, 3, run.VisualPage);
  VgaColor::RestoreVgaColors();
  DiskText::LoadText(Block);
  TextDisp::ShowTextXY(30, 190);
  LessonFrames::Strip(run, Back, Next);
}

// The paraglider's brakes: above, the wing in plan view with the drag of the pulled brake; below,
// the wing from behind with its trailing edge pulled down on that side.
constexpr std::int16_t MaxBrakesDeflection = 5;
constexpr std::int16_t DragArrowPixelsPerDeflection = 6;
constexpr std::int16_t CenterX = 450;

// The canopy from behind, points 1-14: the outer edge from the left end over the top to the right
// end, then the inner edge back.
constexpr std::array<PointType, 14> FrontViewBasePoints{{{310, 230},
                                                         {310, 215},
                                                         {360, 194},
                                                         {450, 184},
                                                         {540, 194},
                                                         {590, 215},
                                                         {590, 230},
                                                         {586, 230},
                                                         {586, 215},
                                                         {535, 203},
                                                         {450, 198},
                                                         {365, 203},
                                                         {314, 215},
                                                         {314, 230}}};

constexpr PointType FrontView(int point) {
  return FrontViewBasePoints[static_cast<std::size_t>(point - 1)];
}

PointType Moved(PointType point, int dx, int dy) {
  return {ToCoord(point.X + dx), ToCoord(point.Y + dy)};
}

void ThickLines(std::uint16_t lineStyle) {
  Graph::SetLineStyle(lineStyle, 0, Graph::ThickWidth);
}

void ThinSolidLines() {
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
}

void ParaglidersStaticComoponents() {
  Graph::SetColor(60);
  Graphics::Triangle(380, 100, 520, 100, 450, 106, 60);
  Graphics::FilledRectangle(308, 60, 592, 54, 62);
  Graph::SetColor(60);
  ThickLines(Graph::DashedLn);
  Graph::Line(363, 57, 537, 57);
  ThinSolidLines();
  Graph::SetColor(62);
  Graph::Bar(310, 60, 308, 97);
  Graph::Bar(590, 60, 592, 97);
  Graphics::CenterOfMassSymbol(CenterX, 304, 10);
}

// Mouse left of the middle pulls the left (port) brake, right of it the right one.
void ParaglidersDynamicParts() {
  const int middle = InitGraf::MaxX() / 2;
  const auto brakesDeflection =
      ToCoord(Maths::Nearest(static_cast<double>((middle - User::MouseX) * MaxBrakesDeflection) / middle));
  const std::int16_t port = brakesDeflection > 0 ? brakesDeflection : std::int16_t{0};
  const std::int16_t starboard = brakesDeflection > 0 ? std::int16_t{0} : brakesDeflection;
  const auto dragArrowX = ToCoord(CenterX - brakesDeflection * DragArrowPixelsPerDeflection);

  // Above: the drag arrow and its label slide to the pulled side.
  Graphics::FilledRectangle(310, 60, 590, 100, 60);
  Graphics::ThickShadowArrowPoints(dragArrowX, 70, dragArrowX, 90, 63, 5);
  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graphics::FilledRectangle(310, 110, 590, 130, 59);
  Graph::SetColor(5);
  Graph::OutTextXY(dragArrowX, 120, GlobalTexts.Drag);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graphics::CenterOfMassSymbol(CenterX, 80, 10);

  // Below: the canopy and the two brake flaps.
  Graphics::FilledRectangle(FrontView(1).X, FrontView(1).Y, FrontView(7).X, FrontView(4).Y, 59);
  Graphics::FilledPolygon(FrontViewBasePoints, 62);
  Graph::SetColor(60);
  ThickLines(Graph::SolidLn);
  const std::array<PointType, 5> innerEdge{FrontView(13), FrontView(12), FrontView(11), FrontView(10),
                                           FrontView(9)};
  Graph::DrawPoly(innerEdge);
  ThickLines(Graph::DashedLn);
  const std::array<PointType, 3> dashes{{{363, 199}, {450, 194}, {537, 199}}};
  Graph::DrawPoly(dashes);
  ThinSolidLines();

  const std::array<PointType, 6> portFlap{FrontView(14),
                                          FrontView(13),
                                          FrontView(12),
                                          PointType{ToCoord(338 + port), ToCoord(209 + port)},
                                          Moved(FrontView(13), port, port),
                                          Moved(FrontView(14), port, 0)};
  Graphics::FilledPolygon(portFlap, 60);
  const std::array<PointType, 6> starboardFlap{FrontView(8),
                                               FrontView(9),
                                               FrontView(10),
                                               PointType{ToCoord(560 + starboard), ToCoord(209 - starboard)},
                                               Moved(FrontView(9), starboard, -starboard),
                                               Moved(FrontView(8), starboard, 0)};
  Graphics::FilledPolygon(starboardFlap, 60);
}

void ParagliderBrakes(RunType& run) {
  const QuestionArrayType lines = LinesOf(TextIndex.MouseForBrake);
  const BoundedString<20> undersideView = DiskText::LoadString(TextIndex.UndersideView).View();
  const BoundedString<20> frontView = DiskText::LoadString(TextIndex.FrontView).View();
  User::MouseX = ToCoord(InitGraf::MaxX() / 2);
  const GrWindow::ViewportDetailsType& viewport = run.Viewport;
  Demonstrations::OnBothPages(
      run.VisualPage,
      [&] {
        FillScreen(viewport, BackgroundColor);
        // A text column on the left; an upper and a lower picture on the right.
        Graphics::FilledRectangle(234, 0, 237, ToCoord(viewport.PixelsDeep), 0);
        Graphics::FilledRectangle(234, ToCoord(viewport.HalfPixelsDeep - 1), ToCoord(viewport.PixelsWide),
                                  ToCoord(viewport.HalfPixelsDeep + 1), 0);
        Graph::SetColor(3);
        Graph::OutTextXY(252, 150, undersideView);
        Graph::OutTextXY(252, 310, frontView);
        Demonstrations::Strap(CombinedTitle);
        Demonstrations::ShowLinesXY(lines, 10, 80);
        ParaglidersStaticComoponents();
        ParaglidersDynamicParts();
        MouseLeftRightPicture(run);
      },
      VgaColor::RestoreVgaColors);
  DiskText::LoadText(TextIndex.YawResults);
  User::MoveMouse(User::MouseX, User::MouseY);
  Demonstrations::UntilPressed(run.VisualPage, [] {
    ParaglidersStaticComoponents();
    ParaglidersDynamicParts();
  });
  Graphics::FilledRectangle(0, TitleStrap::BottomOfTitle(), 234, ToCoord(viewport.PixelsDeep),
                            BackgroundColor);
  Graphics::FilledRectangle(PcxDisp::ArrowMouseClearX, PcxDisp::ArrowMouseClearY,
                            ToCoord(viewport.PixelsWide), ToCoord(viewport.PixelsDeep), BackgroundColor);
  TextDisp::ShowTextXY(5, 60);
  LessonFrames::Strip(run, 10, 10);
}

// The glider from behind, the pilot's weight in the middle, with or without the centre of mass.
template <std::uint16_t Block, bool CentreOfMass>
void WeightShiftScene(RunType& run) {
  DiskText::LoadText(Block);
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  AirplaneDetails.CofMSymbol.Required = CentreOfMass;
  PoseBehindView(run.Viewport, true);
  FillScreen(run.Viewport, BackgroundColor);
  Demonstrations::Strap(CombinedTitle);
  BhndGlid::DrawAirplane(AirplaneDetails);
  GrWindow::ChangeVisualPage(run.VisualPage);
  TextDisp::ShowTextXY(30, 255);
  LessonFrames::Strip(run, 10, 10);
}

// Wings held level while the pilot, and with him the centre of mass, swings with the mouse.
void CentreOfMassDemonstration(RunType& run) {
  const QuestionArrayType lines = LinesOf(TextIndex.MouseForCG);
  AirplaneDetails.CofMSymbol.Required = true;
  PoseBehindView(run.Viewport, true);
  Demonstrations::OnBothPages(
      run.VisualPage,
      [&] {
        FillScreen(run.Viewport, BackgroundColor);
        Demonstrations::Strap(CombinedTitle);
        Demonstrations::ShowLinesXY(lines, 30, 275);
        BhndGlid::DrawAirplane(AirplaneDetails);
        MouseLeftRightPicture(run);
      },
      VgaColor::RestoreVgaColors);
  Demonstrations::Demonstrate(run.Viewport, run.VisualPage, BackgroundColor,
                              [&run] { DrawBehindView(run.Viewport); });
  AirplaneDetails.CofMSymbol.Required = false;
  ShowResult(run, BackgroundColor, TextIndex.RollResults, 30, 285);
  LessonFrames::Strip(run, 10, 10);
}

// A flight with the nose held level, the exercise's switches set for it and put back after it.
void Fly(RunType& run, std::initializer_list<bool*> exerciseSwitches, std::uint16_t back,
         std::uint16_t next) {
  GlidModl::PitchAllowed = false;
  for (bool* exerciseSwitch : exerciseSwitches)
    *exerciseSwitch = true;
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
  for (bool* exerciseSwitch : exerciseSwitches)
    *exerciseSwitch = false;
  GlidModl::PitchAllowed = true;
  LessonFrames::Strip(run, back, next);
}

void NormalSimulation(RunType& run) {
  Fly(run, {}, 10, 10);
}

// A heavy glider: ten times the roll inertia and twice the damping.
void AtlasSimulation(RunType& run) {
  Fly(run, {&GlidModl::HighRollResistForAtlas, &GlidModl::SluggishRollForControlSectionDemo}, 10, 10);
}

// Half the roll damping.
void InertiaSimulation(RunType& run) {
  Fly(run, {&GlidModl::NoResistForControlSectionDemo}, 4, 4);
}

void Closing(RunType& run) {
  Sections::LoadControlClosingText(ThisPart, TextIndex.Last);
  ScreenText.WholeOrPartialGliderArt = Art::ZoomedRightIn;
  TextDisp::ShowTextLettingUserSeeTextGoOn(run.VisualPage);
  LessonFrames::Strip(run, 2, 10);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
constexpr std::optional<Art> AsBefore{};

constexpr std::array Frames{
    MenuFrame(10, 5, -10),
    OwnFrame(15, TitlePicture),
    OwnFrame(20, PitchDemonstration),
    OwnFrame(30, RollDemonstration),
    OwnFrame(40, YawDemonstration),
    PageFrame(50, TextIndex.ThreeAxesAre, Art::Whole, Show::Page, 10, 4),
    PageFrame(54, TextIndex.WSControl, Art::Whole, Show::PageLettingUserSeeTextGoOn, 4, 3),
    PageFrame(57, TextIndex.YawAutomatic, Art::Whole, Show::PageLettingUserSeeTextGoOn, 3, 3),
    OwnFrame(60, PitchByWeightShift),
    OwnFrame(70, RollByWeightShift),
    OwnFrame(80, ParagliderPicture<TextIndex.PGSpeedControl, 10, 10>),
    OwnFrame(90, ParagliderPicture<TextIndex.BrakesForSpeedControl, 10, 10>),
    OwnFrame(100, ParagliderPicture<TextIndex.PGRollControl, 10, 5>),
    OwnFrame(105, ParagliderPicture<TextIndex.ReverseAileron1, 5, 2>),
    OwnFrame(107, ParagliderPicture<TextIndex.ReverseAileron2, 2, 3>),
    PageFrame(110, TextIndex.SteadyFlight, Art::Partial, Show::Page, 3, 10),
    PageFrame(120, TextIndex.HowRotationBroughtAbout, Art::Partial, Show::PageLettingUserSeeTextGoOn, 10, 5),
    PageFrame(125, TextIndex.Conventional, Art::Partial, Show::PageLettingUserSeeTextGoOn, 5, 5),
    PageFrame(130, TextIndex.ConventionalAndPG, Art::Partial, Show::PageLettingUserSeeTextGoOn, 5, 10),
    OwnFrame(140, ParagliderBrakes),
    OwnFrame(150, WeightShiftScene<TextIndex.WSShiftsCG, false>),
    OwnFrame(160, WeightShiftScene<TextIndex.PilotWeighsMost, true>),
    OwnFrame(170, CentreOfMassDemonstration),
    PageFrame(180, TextIndex.CBarFixed, Art::VeryPartial, Show::Page, 10, 10),
    PageFrame(190, TextIndex.RotationInertia, Art::ZoomedRightIn, Show::Page, 10, 10),
    PageFrame(200, TextIndex.RollInertia, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn, 10, 5),
    PageFrame(205, TextIndex.Resistance, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn, 5, 5),
    PageFrame(210, TextIndex.NormalSimFollows, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn, 5, 10),
    OwnFrame(220, NormalSimulation),
    PageFrame(230, TextIndex.Damping, Art::ZoomedRightIn, Show::Page, 10, 10),
    PageFrame(240, TextIndex.NextForAtlasSim, Art::ZoomedRightIn, Show::PageLettingUserSeeTextGoOn, 10, 10),
    OwnFrame(250, AtlasSimulation),
    PageFrame(260, TextIndex.NextForInertiaSim, Art::ZoomedRightIn, Show::Page, 10, 4),
    OwnFrame(264, InertiaSimulation),
    PageFrame(268, TextIndex.IfYouHadDifficulty, AsBefore, Show::Page, 4, 2),
    OwnFrame(270, Closing),
    MenuFrame(280, -10, 10),
};

}  // namespace

constinit const LessonFrames::LessonType BasicControlPart{.FunctionName = "BasicControlPart",
                                                          .CaseName = "Control, Basics (AxesUnit)",
                                                          .TextFileName = TextFileName,
                                                          .FirstFrame = 10,
                                                          .LastFrame = 280,
                                                          .StartFrame = 15,
                                                          .Start = Start,
                                                          .Frames = Frames};

}  // namespace AxesUnit
