#include "lessons/shared_demonstrations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/speaker.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/strip.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace SharedDemonstrations {

namespace {

constexpr std::array AllAirspeeds{AirspeedsType::Fifteen, AirspeedsType::Twenty, AirspeedsType::TwentyFive,
                                  AirspeedsType::Thirty};

std::int16_t Nearest(double value) {
  return static_cast<std::int16_t>(std::lround(value));
}

struct GraphAreaType {
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  double VerticalForceScale = 0.0;    // pixels per pound
  double HorizontalSpeedScale = 0.0;  // pixels per mph
};

// One curve through the four speeds, with a large X on each point.
void DrawCurve(const GraphAreaType& area, const ValuesArrayType& drags, ColorType color,
               std::int16_t halfCharWidth, std::int16_t halfCharDepth) {
  std::array<Graph::PointType, 4> points{};
  for (std::size_t i = 0; i < AllAirspeeds.size(); ++i) {
    const AirspeedsType speed = AllAirspeeds[i];
    points[i].X = ToCoord(area.Left + Nearest((Airspeeds[speed] - Airspeeds[AirspeedsType::Fifteen]) *
                                              area.HorizontalSpeedScale));
    points[i].Y = ToCoord(area.Bottom - Nearest(drags[speed] * area.VerticalForceScale));
  }
  Graph::SetColor(color);
  Graph::DrawPoly(points);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  for (const Graph::PointType& point : points) {
    Graph::OutTextXY(ToCoord(point.X - halfCharWidth), ToCoord(point.Y - halfCharDepth), "X");
  }
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
}

void DrawAxes(const GraphAreaType& area, std::int16_t halfCharWidth, std::int16_t halfCharDepth,
              double largestTotalDrag) {
  using GliderArt::HijackedColors;
  Graph::SetFillStyle(Graph::SolidFill, HijackedColors[GliderArt::TitleText]);
  Graph::Bar(area.Left, area.Bottom, area.Right, area.Bottom);
  const auto captionY = ToCoord(area.Bottom + halfCharDepth);
  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graph::OutTextXY(ToCoord(area.Left + (area.Right - area.Left) / 2), captionY, GlobalTexts.AirspeedMph);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::OutTextXY(area.Left, captionY,
                   InitGraf::IntegerToString(Nearest(Airspeeds[AirspeedsType::Fifteen])));
  Graph::OutTextXY(area.Right, captionY,
                   InitGraf::IntegerToString(Nearest(Airspeeds[AirspeedsType::Thirty])));

  Graph::SetFillStyle(Graph::SolidFill, 20);
  Graph::Bar(area.Left, area.Top, area.Left, area.Bottom);
  const auto forceCaptionX = ToCoord(area.Left - halfCharWidth * 3 / 2);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::VertDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::CenterText);
  Graph::OutTextXY(forceCaptionX, ToCoord(area.Top + (area.Bottom - area.Top) / 2), GlobalTexts.DragForceLb);
  Graph::SetTextJustify(Graph::LeftText, Graph::BottomText);
  Graph::OutTextXY(forceCaptionX, area.Bottom, "0");
  Graph::OutTextXY(forceCaptionX, area.Top, InitGraf::IntegerToString(Nearest(largestTotalDrag)));
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
}

bool Shows(CurveType curve, std::initializer_list<CurveType> showing) {
  for (CurveType each : showing) {
    if (curve == each)
      return true;
  }
  return false;
}

constexpr ColorType WeightColor = 0;
constexpr ColorType DirectionOfFlightColor = 2;
constexpr PointType DirectionOfFlightTail{110, 165};
constexpr PointType DirectionOfFlightHead{30, 165};

// The looping picture's sky, cloud and sun.
constexpr std::array<SlotColorType, 3> LoopColors{{{61, 42, 37, 21}, {5, 63, 58, 40}, {62, 63, 32, 0}}};

// Values above 63 are given as they stand; the palette keeps their low six bits, which are the
// colours the ramp pictures are painted for.
constexpr std::array<SlotColorType, 3> RampColors{
    {{59, 240, 250, 255}, {2, 216, 230, 216}, {61, 210, 224, 210}}};
constexpr int PaletteSlots = 64;

constexpr WingedCreatureCallDataType HawkCallData{{{{33, 20, +1, 10}, {0, 100, 0, 1}, {40, 10, -1, 20}}}};

constexpr std::array<SlotColorType, 9> TreescapeColors{{{1, 0, 33, 28},
                                                        {2, 34, 23, 19},
                                                        {3, 34, 38, 27},
                                                        {5, 34, 53, 41},
                                                        {57, 0, 77, 100},
                                                        {58, 34, 75, 72},
                                                        {59, 34, 89, 100},
                                                        {61, 70, 92, 100},
                                                        {62, 100, 100, 0}}};

}  // namespace

void WeightVectorAnnotation() {
  Graphics::ThickArrow(WeightVectorTail, WeightVectorHead, WeightColor);
  Graph::SetColor(WeightColor);
  Graph::OutTextXY(ToCoord(WeightVectorHead.X + 14), ToCoord(WeightVectorHead.Y - 5), GlobalTexts.Weight);
}

void DirectionOfFlightAnnotationVerticallyShifted(double angle, std::int16_t yShift) {
  const PointType tail{DirectionOfFlightTail.X, ToCoord(DirectionOfFlightTail.Y + yShift)};
  PointType head{DirectionOfFlightHead.X, ToCoord(DirectionOfFlightHead.Y + yShift)};
  Maths::RotatePointAboutAxis(tail, angle, head);
  Graphics::ThickArrow(tail, head, DirectionOfFlightColor);
  QuestionArrayType label;
  label[1] = GlobalTexts.DirectionOfFlight[1].View();
  label[2] = GlobalTexts.DirectionOfFlight[2].View();
  Graph::SetColor(DirectionOfFlightColor);
  TextDisp::ShowAnnotationXY(ToCoord(head.X + 14), ToCoord(head.Y + 5), label);
}

void DirectionOfFlightAnnotation(double angle) {
  DirectionOfFlightAnnotationVerticallyShifted(angle, 0);
}

void LoopingSigma(std::string_view titleString, std::uint8_t& visualPage) {
  PcxDisp::DisplayPcxFileWithTitleBarWithoutResettingGraphics(PcxDisp::ImageIdentifierType::Loop, 59,
                                                              titleString, 63, 3, visualPage);
  Recolour(LoopColors);
}

DragValuesType DragValues() {
  DragValuesType drags;
  for (AirspeedsType speed : AllAirspeeds)
    drags.Total[speed] = AllUpWeight / GlideRatios[speed];
  const double profileAtBestGlide = drags.Total[AirspeedsType::Twenty] / 2;
  for (AirspeedsType speed : AllAirspeeds) {
    const double speedRatio = Airspeeds[speed] / Airspeeds[AirspeedsType::Twenty];
    drags.Profile[speed] = speedRatio * speedRatio * profileAtBestGlide;
    drags.Induced[speed] = drags.Total[speed] - drags.Profile[speed];
  }
  return drags;
}

void DragChart(const GrWindow::ViewportDetailsType& viewport, std::string_view titleString, TintType tint,
               CurveType curve, std::uint8_t& visualPage) {
  using GliderArt::HijackedColors;
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  const auto halfCharWidth = static_cast<std::int16_t>(Graph::TextWidth("X") / 2);
  const auto halfCharDepth = static_cast<std::int16_t>(Graph::TextHeight("X") / 2);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  const DragValuesType drags = DragValues();

  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Graph::SetFillStyle(Graph::SolidFill, HijackedColors[GliderArt::SkyBattensAndWires]);
  Graph::Bar(0, 0, ToCoord(viewport.PixelsWide), ToCoord(viewport.PixelsDeep));
  TitleStrap::EmbossedTitleOnStrap(HijackedColors[GliderArt::TitleText], titleString, 63,
                                   HijackedColors[GliderArt::ControlFrameAndBaseOfStrap]);

  GraphAreaType area;
  area.Left = ToCoord(viewport.PixelsWide / 15);
  area.Top = ToCoord(TitleStrap::BottomOfTitle() + viewport.PixelsDeep / 10);
  area.Right = ToCoord(viewport.PixelsWide - area.Left);
  area.Bottom = ToCoord(Strip::StripInfo.CommonInfo.TopY - viewport.PixelsDeep / 10);
  area.VerticalForceScale = (area.Bottom - area.Top) / drags.Total[AirspeedsType::Thirty];
  area.HorizontalSpeedScale =
      (area.Right - area.Left) / (Airspeeds[AirspeedsType::Thirty] - Airspeeds[AirspeedsType::Fifteen]);
  DrawAxes(area, halfCharWidth, halfCharDepth, drags.Total[AirspeedsType::Thirty]);

  using enum CurveType;
  if (Shows(curve, {TotalDrag, AllDrags})) {
    Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
    DrawCurve(area, drags.Total, 4, halfCharWidth, halfCharDepth);
    Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
  }
  if (Shows(curve, {ProfileDrag, ProfileAndInducedDrags, AllDrags})) {
    DrawCurve(area, drags.Profile, 4, halfCharWidth, halfCharDepth);
  }
  if (Shows(curve, {InducedDrag, ProfileAndInducedDrags, AllDrags})) {
    DrawCurve(area, drags.Induced, 60, halfCharWidth, halfCharDepth);
    if (Shows(curve, {ProfileAndInducedDrags, AllDrags})) {
      Graph::SetColor(60);
      Graph::OutTextXY(450, 220, GlobalTexts.InducedDragText);
      Graph::SetColor(4);
      Graph::OutTextXY(450, 165, GlobalTexts.ProfileDragText);
      if (curve == AllDrags) {
        Graph::OutTextXY(450, 60, GlobalTexts.TotalDragText);
        Graph::OutTextXY(449, 60, GlobalTexts.TotalDragText);
      }
    }
  }

  GliderArt::TintTextScreenBackdrop(tint);
  GrWindow::ChangeVisualPage(visualPage);
  GrWindow::RedirectOutputToPage(visualPage);
}

void WingedCreatureCall(const WingedCreatureCallDataType& data) {
  const Speaker::Silencer silentAtTheEnd;
  for (const WingedCreatureCallPhaseType& phase : data.Items) {
    std::uint16_t frequency = phase.BaseFrequency;
    for (int repetition = 1; repetition <= phase.Repetitions; ++repetition) {
      if (frequency == 0) {
        Speaker::NoSound();
      } else {
        Speaker::Sound(repetition % 2 == 1 ? frequency : static_cast<std::uint16_t>(3 * frequency));
      }
      Clock::Delay(phase.Duration);
      frequency = static_cast<std::uint16_t>(frequency + phase.FreqIncrement);
    }
  }
}

void HawkCall() {
  WingedCreatureCall(HawkCallData);
}

void RecolourInPercent(std::span<const SlotColorType> colors) {
  for (const SlotColorType& color : colors)
    VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(color.Slot, color.Red, color.Green, color.Blue);
}

void Recolour(std::span<const SlotColorType> colors) {
  for (const SlotColorType& color : colors)
    VgaColor::RedefineVgaColor(color.Slot, color.Red, color.Green, color.Blue);
}

void HijackColorsForRampArea() {
  Recolour(RampColors);
  for (int slot = 0; slot < PaletteSlots; ++slot) {
    const bool recoloured =
        std::ranges::any_of(RampColors, [slot](const SlotColorType& color) { return color.Slot == slot; });
    if (!recoloured)
      VgaColor::RestoreVgaColor(static_cast<ColorType>(slot));
  }
}

void HijackColorsForTreescape() {
  RecolourInPercent(TreescapeColors);
}

}  // namespace SharedDemonstrations
