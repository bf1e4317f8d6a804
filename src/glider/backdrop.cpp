#include "glider/backdrop.h"

#include <array>
#include <cstdint>

#include "glider/glid_modl.h"
#include "machine/graph.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/vga_color.h"

namespace Backdrop {

namespace {

using HandType::Left;
using HandType::Right;

// The band colours from the sky down. On VGA each is also the colour register that the simulator
// retints, so the haze and the ground can be shaded more finely than the standard colours allow.
constexpr std::array<ColorType, MaxBackdropBands> VgaBandColors = {59, 61, 58, 57, 5, 3, 2, 1};
constexpr std::array<ColorType, MaxBackdropBands> OtherBandColors = {11, 7, 3, 2, 6, 14, 15, 10};

struct PercentRgbType {
  std::int16_t Red = 0, Green = 0, Blue = 0;
};
constexpr ColorType CloudColor = 62;  // also the pilot's helmet
// Bands 2-8: from haze at the horizon to green in the foreground.
constexpr std::array<PercentRgbType, MaxBackdropBands - 1> GroundPercentRgbs = {
    {{0, 92, 97}, {0, 92, 89}, {0, 92, 81}, {16, 92, 73}, {32, 92, 68}, {48, 92, 60}, {63, 92, 52}}};
constexpr PercentRgbType CloudPercentRgb = {100, 95, 97};

enum class FeatureDepthType : std::uint8_t { Shallow, Hanging, Raised };
enum class FeatureBaseType : std::uint8_t { MiddleGround, Horizon, AboveHorizon };
struct FeatureDesignType {
  int ApexXOffsetDivisor;  // of the viewport's width
  FeatureDepthType Depth;
  int ColorOfBand;  // 0: the cloud colour
  FeatureBaseType Base;
};
// One feature every 60 degrees from north: a flat sky-coloured triangle in the middle ground, three
// hanging below the horizon in the colour of the band around them, a light cloud above the horizon
// and a shallow sky-coloured notch.
constexpr std::array<FeatureDesignType, MaxNumberOfHorizonFeatures> FeatureDesigns = {{
    {10, FeatureDepthType::Shallow, 1, FeatureBaseType::MiddleGround},
    {20, FeatureDepthType::Hanging, 2, FeatureBaseType::Horizon},
    {10, FeatureDepthType::Raised, 0, FeatureBaseType::AboveHorizon},
    {20, FeatureDepthType::Hanging, 2, FeatureBaseType::Horizon},
    {20, FeatureDepthType::Shallow, 1, FeatureBaseType::Horizon},
    {20, FeatureDepthType::Hanging, 2, FeatureBaseType::Horizon},
}};

AreaDetailsType BaseAreas;
AreaDetailsType Areas;
HorizonFeaturesArrayType Features;
int FeatureCount = MaxNumberOfHorizonFeatures;
HorizonPolygonsArrayType Polygons;
ByHandType<double> EdgesAzimuth;

std::int16_t Pixel(double value) {
  return static_cast<std::int16_t>(Maths::Nearest(value));
}

std::int16_t TopOfBand(int band) {
  return Areas[band].Points[Left].Y;
}

std::int16_t FeatureDepth(FeatureDepthType depth, int deep) {
  switch (depth) {
    case FeatureDepthType::Shallow:
      return static_cast<std::int16_t>(deep / 100);
    case FeatureDepthType::Hanging:
      return static_cast<std::int16_t>(deep / 40 + 1);
    case FeatureDepthType::Raised:
      return static_cast<std::int16_t>(-(deep / 80));
  }
  return 0;
}

std::int16_t FeatureBaseY(FeatureBaseType base, int deep) {
  switch (base) {
    case FeatureBaseType::MiddleGround:
      return static_cast<std::int16_t>(TopOfBand(5) + (TopOfBand(6) - TopOfBand(5)) / 2);
    case FeatureBaseType::Horizon:
      return TopOfBand(2);
    case FeatureBaseType::AboveHorizon:
      return static_cast<std::int16_t>(TopOfBand(2) - deep / 20);
  }
  return 0;
}

// Decides which copy of the feature, the near one or the one a full turn on, lies towards the
// screen. A feature that overlaps neither range keeps the choice made for the one before it.
void ChooseCopyOfFeatureInView(const HorizonFeatureInfoType& info, bool& superCopyOfFeatureIsInView) {
  const auto overlaps = [](const ByHandType<double>& range) {
    return !(EdgesAzimuth[Left] > range[Right]) && !(range[Left] > EdgesAzimuth[Right]);
  };
  if (overlaps(info.Azimuth)) {
    superCopyOfFeatureIsInView = false;
  } else if (overlaps(info.SuperAzimuth)) {
    superCopyOfFeatureIsInView = true;
  }
}

void CalculatePolygonPointsOfFeatureInView(const HorizonFeatureInfoType& info,
                                           bool superCopyOfFeatureIsInView,
                                           const GrWindow::ViewportDetailsType& viewport,
                                           HorizonFeatureTriangleType& polygon) {
  const double leftmostPointAngleFromLeftScreenEdge =
      EdgesAzimuth[Right] - (superCopyOfFeatureIsInView ? info.SuperAzimuth[Left] : info.Azimuth[Left]);
  const std::int16_t x1 =
      Pixel(leftmostPointAngleFromLeftScreenEdge / GrWindow::ViewAngle() * viewport.PixelsWide);
  polygon[1].X = x1;
  polygon[2].X = static_cast<std::int16_t>(x1 + info.ApexXOffset);
  polygon[3].X = static_cast<std::int16_t>(x1 + info.Width);
}

}  // namespace

void InitAreaColors() {
  const auto& colors = InitGraf::GraphDriver() == Graph::VGA ? VgaBandColors : OtherBandColors;
  for (int band = 1; band <= MaxBackdropBands; ++band) {
    BaseAreas[band].Color = colors[static_cast<std::size_t>(band - 1)];
  }
}

void InitAreaPoints(const GrWindow::ViewportDetailsType& viewport) {
  const auto wide = static_cast<std::int16_t>(viewport.PixelsWide);
  const int halfDeep = viewport.PixelsDeep / 2;
  const int bandDepth = halfDeep / (MaxBackdropBands - 1);
  int top = 0;
  int bottom = halfDeep;
  for (int band = 1; band <= MaxBackdropBands; ++band) {
    if (band > 1) {
      top = bottom + 1;
      bottom = top + bandDepth;
    }
    BaseAreas[band].Points[Left] = {0, static_cast<std::int16_t>(top)};
    BaseAreas[band].Points[Right] = {wide, static_cast<std::int16_t>(bottom)};
  }
  Areas = BaseAreas;
}

void InitBackdropDetails(const GrWindow::ViewportDetailsType& viewport) {
  const int wide = viewport.PixelsWide;
  const int deep = viewport.PixelsDeep;
  FeatureCount = Maths::Nearest(Maths::TwoPi / GrWindow::ViewAngle());
  if (FeatureCount > MaxNumberOfHorizonFeatures)
    FeatureCount = MaxNumberOfHorizonFeatures;
  const double angleBetweenFeatures = Maths::TwoPi / FeatureCount;
  double azimuth = 0.0;
  for (int k = 1; k <= FeatureCount; ++k) {
    const FeatureDesignType& design = FeatureDesigns[static_cast<std::size_t>(k - 1)];
    HorizonFeatureInfoType& info = Features[k].Info;
    if (k > 1)
      azimuth += angleBetweenFeatures;
    info.Azimuth[Left] = azimuth;
    info.SuperAzimuth[Left] = azimuth + Maths::TwoPi;
    info.AngularWidth = angleBetweenFeatures / 3.0;
    info.Azimuth[Right] = info.Azimuth[Left] + info.AngularWidth;
    info.SuperAzimuth[Right] = info.SuperAzimuth[Left] + info.AngularWidth;
    info.Width = static_cast<std::int16_t>(Maths::Nearest(info.AngularWidth / GrWindow::ViewAngle() * wide));
    info.ApexXOffset = static_cast<std::int16_t>(wide / design.ApexXOffsetDivisor);
    info.Depth = FeatureDepth(design.Depth, deep);
    info.Color = design.ColorOfBand == 0 ? CloudColor : Areas[design.ColorOfBand].Color;

    HorizonFeatureTriangleType& triangle = Features[k].Triangle;
    triangle[1].Y = triangle[3].Y = FeatureBaseY(design.Base, deep);
    triangle[2].Y = static_cast<std::int16_t>(triangle[1].Y + info.Depth);
  }
}

void HijackColorsNow() {
  VgaColor::RestoreVgaColor(Areas[1].Color);
  for (int band = 2; band <= MaxBackdropBands; ++band) {
    const PercentRgbType& rgb = GroundPercentRgbs[static_cast<std::size_t>(band - 2)];
    VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(Areas[band].Color, rgb.Red, rgb.Green, rgb.Blue);
  }
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(CloudColor, CloudPercentRgb.Red,
                                                          CloudPercentRgb.Green, CloudPercentRgb.Blue);
}

void AlterBackgroundToRepresentPitchMotion(double elevationAngle, double verticalViewAngle,
                                           const GrWindow::ViewportDetailsType& viewport) {
  // Nose up moves the ground down.
  const int groundVerticalShiftInPixels =
      Maths::Nearest(viewport.PixelsDeep * elevationAngle / verticalViewAngle);
  const auto shifted = [groundVerticalShiftInPixels](std::int16_t y) {
    return static_cast<std::int16_t>(y + groundVerticalShiftInPixels);
  };
  for (int band = 1; band <= MaxBackdropBands; ++band) {
    for (const HandType hand : {Left, Right}) {
      Areas[band].Points[hand].Y = shifted(BaseAreas[band].Points[hand].Y);
    }
  }
  Areas[1].Points[Left].Y = 0;
  Areas[MaxBackdropBands].Points[Right].Y = static_cast<std::int16_t>(viewport.PixelsDeep);
  for (int k = 1; k <= FeatureCount; ++k) {
    for (int p = 1; p <= 3; ++p)
      Polygons[k][p].Y = shifted(Features[k].Triangle[p].Y);
  }
}

void DrawBackground() {
  for (int band = 1; band <= MaxBackdropBands; ++band) {
    const AreaType& area = Areas[band];
    Graph::SetFillStyle(Graph::SolidFill, area.Color);
    Graph::Bar(area.Points[Left].X, area.Points[Left].Y, area.Points[Right].X, area.Points[Right].Y);
  }
}

void DrawHorizonFeaturesInView(const GrWindow::ViewportDetailsType& viewport) {
  double& heading = GlidModl::Heading;
  EdgesAzimuth[Left] = heading - GrWindow::HalfViewAngle();
  EdgesAzimuth[Right] = heading + GrWindow::HalfViewAngle();
  double turn = 0.0;
  if (EdgesAzimuth[Left] >= Maths::TwoPi) {
    turn = -Maths::TwoPi;
  } else if (EdgesAzimuth[Left] < 0.0) {
    turn = Maths::TwoPi;
  }
  EdgesAzimuth[Left] += turn;
  EdgesAzimuth[Right] += turn;
  heading += turn;

  // The first feature takes its copy from none before it. It overlaps neither of its ranges only
  // while it passes the left edge of the screen, on a heading just short of a full turn, where the
  // copy a full turn on is the one in view.
  bool superCopyOfFeatureIsInView = true;
  for (int k = 1; k <= FeatureCount; ++k) {
    const HorizonFeatureInfoType& info = Features[k].Info;
    ChooseCopyOfFeatureInView(info, superCopyOfFeatureIsInView);
    CalculatePolygonPointsOfFeatureInView(info, superCopyOfFeatureIsInView, viewport, Polygons[k]);
    Graphics::FilledPolygon(Polygons[k].Items, info.Color);
  }
}

const AreaDetailsType& BaseAreaDetails() {
  return BaseAreas;
}
const AreaDetailsType& AreaDetails() {
  return Areas;
}
const HorizonFeaturesArrayType& HorizonFeaturesArray() {
  return Features;
}
int NumberOfHorizonFeatures() {
  return FeatureCount;
}
const HorizonPolygonsArrayType& HorizonPolygonsArray() {
  return Polygons;
}
const ByHandType<double>& ScreenEdgesAzimuth() {
  return EdgesAzimuth;
}

}  // namespace Backdrop
