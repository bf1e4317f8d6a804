#include "machine/graph.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "machine/graph_ellipse.h"
#include "machine/graph_image.h"
#include "machine/graph_line.h"
#include "machine/graph_polygon.h"
#include "machine/graph_surface.h"
#include "machine/graph_text.h"

namespace Graph {
namespace {

using GraphSurface::Point;

struct ModeInfo {
  int Width = 0;
  int Height = 0;
  int Pages = 0;
  std::uint16_t XAspect = 0;  // over YAspect: a pixel's width over its height
};

constexpr std::array<ModeInfo, 3> Modes{{
    {640, 200, 4, 4500},   // VGALo
    {640, 350, 2, 7750},   // VGAMed
    {640, 480, 1, 10000},  // VGAHi
}};
constexpr std::uint16_t YAspect = 10000;

constexpr std::int16_t LastBgiDriver = 10;  // drivers 1 to 10 are known, but only VGA is built in
constexpr std::uint16_t LargestTextSize = 10;

constexpr std::array<std::uint16_t, 4> LinePatterns{0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};  // solid to dashed

constexpr std::array<std::uint8_t, 16> StandardPaletteMap{0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// The EGA's 64 colours: slot bits 0-2 add blue, green and red at 42, bits 3-5 add them at 21.
constexpr std::array<Rgb, 64> EgaSlots = [] {
  std::array<Rgb, 64> slots{};
  for (unsigned slot = 0; slot < slots.size(); ++slot) {
    const auto level = [slot](unsigned strong, unsigned weak) {
      return static_cast<std::uint8_t>(42 * ((slot >> strong) & 1U) + 21 * ((slot >> weak) & 1U));
    };
    slots[slot] = {level(2, 5), level(1, 4), level(0, 3)};
  }
  return slots;
}();

// The one byte whose address is the built-in EGA/VGA driver.
constexpr std::uint8_t VgaDriver = 0;

struct State {
  bool Active = false;
  std::int16_t Mode = 0;
  ModeInfo Info;
  std::vector<std::uint8_t> Pages;
  std::uint16_t ActivePage = 0;
  std::uint16_t VisualPage = 0;
  ViewPortType ViewPort;
  GraphSurface::Surface Target;  // the active page, clipped as the viewport says
  std::uint8_t Color = 15;
  std::uint16_t FillPattern = SolidFill;
  std::uint8_t FillColor = 15;
  std::uint16_t LinePattern = GraphLine::SolidPattern;
  std::uint16_t LineThickness = NormWidth;
  std::int16_t WriteMode = CopyPut;
  Point Current;  // relative to the viewport
  std::uint16_t TextDirection = HorizDir;
  std::uint16_t TextSize = 1;
  std::uint16_t TextHorizontal = LeftText;
  std::uint16_t TextVertical = TopText;
  std::array<std::uint8_t, 16> PaletteMap = StandardPaletteMap;
  std::array<Rgb, 64> Slots = EgaSlots;
  std::int16_t Result = grOk;
  std::uint64_t Generation = 0;
};

State G;

// Starts afresh, graphics closed; the display generation only ever grows.
void Reset() {
  const std::uint64_t generation = G.Generation + 1;
  G = State{};
  G.Generation = generation;
}

std::size_t PageBytes() {
  return static_cast<std::size_t>(G.Info.Width) * static_cast<std::size_t>(G.Info.Height);
}

GraphSurface::ClipRect Screen() {
  return {0, 0, G.Info.Width - 1, G.Info.Height - 1};
}

GraphSurface::ClipRect ViewPortRect() {
  return {G.ViewPort.X1, G.ViewPort.Y1, G.ViewPort.X2, G.ViewPort.Y2};
}

void AimTarget() {
  G.Target.Pixels = G.Pages.data() + G.ActivePage * PageBytes();
  G.Target.Width = G.Info.Width;
  G.Target.Clip = G.ViewPort.Clip ? ViewPortRect() : Screen();
}

// Every call that needs graphics asks first; before InitGraph it fails as BGI-style calls do.
bool Ready() {
  if (!G.Active)
    G.Result = grNoInitGraph;
  return G.Active;
}

// A drawing call on the page on show may change what is seen.
void Drew() {
  if (G.ActivePage == G.VisualPage)
    ++G.Generation;
}

int AbsoluteX(int x) {
  return G.ViewPort.X1 + x;
}
int AbsoluteY(int y) {
  return G.ViewPort.Y1 + y;
}

std::uint8_t PixelValue(std::uint16_t color) {
  return static_cast<std::uint8_t>(color & 0x0F);
}

std::uint8_t FillValue() {
  return G.FillPattern == EmptyFill ? 0 : G.FillColor;
}

std::uint16_t AspectCorrected(std::uint16_t radius) {
  return static_cast<std::uint16_t>(std::uint32_t{radius} * G.Info.XAspect / YAspect);
}

int ClampedRadius(int radius) {
  return std::min(radius, GraphEllipse::LargestRadius);
}

// A line in the line style, absolute coordinates: a thick one is three lines side by side, one pixel
// apart across its longer axis.
void StyledLine(int x1, int y1, int x2, int y2, GraphLine::Write write) {
  const auto one = [write](int ax, int ay, int bx, int by) {
    GraphLine::Draw(G.Target, ax, ay, bx, by, G.Color, G.LinePattern, write);
  };
  if (G.LineThickness != ThickWidth) {
    one(x1, y1, x2, y2);
    return;
  }
  const bool acrossIsVertical = std::abs(x2 - x1) >= std::abs(y2 - y1);
  for (int offset = -1; offset <= 1; ++offset) {
    if (acrossIsVertical) {
      one(x1, y1 + offset, x2, y2 + offset);
    } else {
      one(x1 + offset, y1, x2 + offset, y2);
    }
  }
}

GraphLine::Write LineWrite() {
  return G.WriteMode == XORPut ? GraphLine::Write::Xor : GraphLine::Write::Copy;
}

// The outline of an ellipse, or of the part of it in the sector, in the drawing colour; a thick one
// adds the outlines one pixel inside and outside.
void CurveOutline(int centreX, int centreY, int a, int b, const GraphEllipse::Sector& sector) {
  const GraphSurface::Surface& target = G.Target;
  const std::uint8_t value = G.Color;
  const auto one = [&](int ra, int rb) {
    GraphEllipse::ForEachQuarterPoint(ra, rb, [&](int x, int y) {
      for (const auto& [sx, sy] : {std::pair{x, y}, std::pair{-x, y}, std::pair{-x, -y}, std::pair{x, -y}}) {
        if (sector.Contains(sx, sy))
          GraphSurface::PutClipped(target, centreX + sx, centreY - sy, value);
      }
    });
  };
  one(a, b);
  if (G.LineThickness == ThickWidth) {
    if (a > 0 && b > 0)
      one(a - 1, b - 1);
    one(a + 1, b + 1);
  }
}

// Pixels inside the ellipse and the sector, row by row, in the fill style.
void FillSector(int centreX, int centreY, int a, int b, const GraphEllipse::Sector& sector) {
  const GraphSurface::Surface& target = G.Target;
  const std::uint8_t value = FillValue();
  const auto fillRow = [&](int up, int halfWidth) {
    const int row = centreY - up;
    if (row < target.Clip.Top || row > target.Clip.Bottom)
      return;
    if (sector.Whole()) {
      GraphSurface::FillSpan(target, row, centreX - halfWidth, centreX + halfWidth, value);
      return;
    }
    const int first = std::max(-halfWidth, target.Clip.Left - centreX);
    const int last = std::min(halfWidth, target.Clip.Right - centreX);
    for (int x = first; x <= last; ++x) {
      if (sector.Contains(x, up))
        *target.At(centreX + x, row) = value;
    }
  };
  GraphEllipse::ForEachRowHalfWidth(a, b, [&](int y, int halfWidth) {
    fillRow(y, halfWidth);
    if (y != 0)
      fillRow(-y, halfWidth);
  });
}

// Where a box of the extent starts when the anchor is its start (0), centre (1) or end (2).
int BoxStart(int anchor, int extent, int place) {
  switch (place) {
    case 1:
      return anchor - extent / 2;
    case 2:
      return anchor - extent + 1;
    default:
      return anchor;
  }
}

}  // namespace

// Start and end.

std::int16_t RegisterBGIdriver(const void* driver) {
  if (driver == &VgaDriver)
    return VGA;
  G.Result = grInvalidDriver;
  return grInvalidDriver;
}

const void* VgaDriverToken() {
  return &VgaDriver;
}

// The driver is built in: starting needs neither its registration nor a driver file on disk.
void InitGraph(std::int16_t& graphDriver, std::int16_t& graphMode, std::string_view /*pathToDriver*/) {
  if (graphDriver == Detect) {
    graphDriver = VGA;
    graphMode = VGAHi;
  }
  std::int16_t failure = grOk;
  if (graphDriver != VGA) {
    failure = graphDriver > 0 && graphDriver <= LastBgiDriver ? grNotDetected : grInvalidDriver;
  } else if (graphMode < VGALo || graphMode > VGAHi) {
    failure = grInvalidMode;
  }
  if (failure != grOk) {
    G.Result = failure;
    graphDriver = failure;
    return;
  }
  Reset();
  G.Active = true;
  G.Mode = graphMode;
  G.Info = Modes[static_cast<std::size_t>(graphMode)];
  G.Pages.assign(PageBytes() * static_cast<std::size_t>(G.Info.Pages), 0);
  G.ViewPort = {0, 0, static_cast<std::int16_t>(G.Info.Width - 1),
                static_cast<std::int16_t>(G.Info.Height - 1), true};
  AimTarget();
}

void CloseGraph() {
  Reset();
}

std::int16_t GraphResult() {
  return std::exchange(G.Result, grOk);
}

std::string GraphErrorMsg(std::int16_t errorCode) {
  switch (errorCode) {
    case 0:
      return "No error";
    case -1:
      return "(BGI) graphics not installed";
    case -2:
      return "Graphics hardware not detected";
    case -3:
      return "Device driver file not found";
    case -4:
      return "Invalid device driver file";
    case -5:
      return "Not enough memory to load driver";
    case -6:
      return "Out of memory in scan fill";
    case -7:
      return "Out of memory in flood fill";
    case -8:
      return "Font file not found";
    case -9:
      return "Not enough memory to load font";
    case -10:
      return "Invalid graphics mode for selected driver";
    case -11:
      return "Graphics error";
    case -12:
      return "Graphics I/O error";
    case -13:
      return "Invalid font file";
    case -14:
      return "Invalid font number";
    case -15:
      return "Invalid device number";
    case -18:
      return "Invalid version number";
    default:
      return "Graphics error #" + std::to_string(errorCode);
  }
}

bool GraphicsActive() {
  return G.Active;
}

// The queries leave GraphResult alone, so that whoever polls the mode cannot disturb a caller's
// result; with graphics closed they answer 0.
std::int16_t GetMaxX() {
  return G.Active ? static_cast<std::int16_t>(G.Info.Width - 1) : 0;
}

std::int16_t GetMaxY() {
  return G.Active ? static_cast<std::int16_t>(G.Info.Height - 1) : 0;
}

std::uint16_t GetMaxColor() {
  return G.Active ? 15 : 0;
}

std::int16_t GetGraphMode() {
  return G.Active ? G.Mode : grNoInitGraph;
}

void GetAspectRatio(std::uint16_t& xAsp, std::uint16_t& yAsp) {
  xAsp = G.Active ? G.Info.XAspect : YAspect;
  yAsp = YAspect;
}

// Viewports and pages.

void SetViewPort(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, bool clip) {
  if (!Ready())
    return;
  if (x1 < 0 || y1 < 0 || x2 >= G.Info.Width || y2 >= G.Info.Height || x1 > x2 || y1 > y2) {
    G.Result = grError;
    return;
  }
  G.ViewPort = {x1, y1, x2, y2, clip};
  G.Current = {};
  AimTarget();
}

void GetViewSettings(ViewPortType& viewPort) {
  viewPort = G.ViewPort;
}

void ClearViewPort() {
  if (!Ready())
    return;
  GraphSurface::Surface area = G.Target;
  area.Clip = ViewPortRect();
  GraphSurface::FillRect(area, G.ViewPort.X1, G.ViewPort.Y1, G.ViewPort.X2, G.ViewPort.Y2, 0);
  G.Current = {};
  Drew();
}

void SetActivePage(std::uint16_t page) {
  if (!Ready())
    return;
  if (page >= G.Info.Pages) {
    G.Result = grError;
    return;
  }
  G.ActivePage = page;
  AimTarget();
}

void SetVisualPage(std::uint16_t page) {
  if (!Ready())
    return;
  if (page >= G.Info.Pages) {
    G.Result = grError;
    return;
  }
  G.VisualPage = page;
  ++G.Generation;
}

std::uint16_t GetActivePage() {
  return G.ActivePage;
}

std::uint16_t GetVisualPage() {
  return G.VisualPage;
}

// Drawing state.

void SetColor(std::uint16_t color) {
  if (Ready())
    G.Color = PixelValue(color);
}

std::uint16_t GetColor() {
  return G.Color;
}

void SetFillStyle(std::uint16_t pattern, std::uint16_t color) {
  if (!Ready())
    return;
  // Of the BGI-style fill patterns only these two are provided: the system uses no others.
  if (pattern != EmptyFill && pattern != SolidFill) {
    G.Result = grError;
    return;
  }
  G.FillPattern = pattern;
  G.FillColor = PixelValue(color);
}

void SetLineStyle(std::uint16_t lineStyle, std::uint16_t pattern, std::uint16_t thickness) {
  if (!Ready())
    return;
  if (lineStyle > UserBitLn || (thickness != NormWidth && thickness != ThickWidth)) {
    G.Result = grError;
    return;
  }
  G.LinePattern = lineStyle == UserBitLn ? pattern : LinePatterns[lineStyle];
  G.LineThickness = thickness;
}

void SetWriteMode(std::int16_t mode) {
  if (!Ready())
    return;
  if (mode != CopyPut && mode != XORPut) {
    G.Result = grError;
    return;
  }
  G.WriteMode = mode;
}

// Drawing.

void PutPixel(std::int16_t x, std::int16_t y, std::uint16_t color) {
  if (!Ready())
    return;
  GraphSurface::PutClipped(G.Target, AbsoluteX(x), AbsoluteY(y), PixelValue(color));
  Drew();
}

std::uint16_t GetPixel(std::int16_t x, std::int16_t y) {
  if (!G.Active)
    return 0;
  const int ax = AbsoluteX(x);
  const int ay = AbsoluteY(y);
  return Screen().Contains(ax, ay) ? *G.Target.At(ax, ay) : 0;
}

void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Ready())
    return;
  StyledLine(AbsoluteX(x1), AbsoluteY(y1), AbsoluteX(x2), AbsoluteY(y2), LineWrite());
  Drew();
}

void MoveTo(std::int16_t x, std::int16_t y) {
  if (Ready())
    G.Current = {x, y};
}

void LineTo(std::int16_t x, std::int16_t y) {
  if (!Ready())
    return;
  StyledLine(AbsoluteX(G.Current.X), AbsoluteY(G.Current.Y), AbsoluteX(x), AbsoluteY(y), LineWrite());
  G.Current = {x, y};
  Drew();
}

void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Ready())
    return;
  const int left = AbsoluteX(std::min(x1, x2));
  const int right = AbsoluteX(std::max(x1, x2));
  const int top = AbsoluteY(std::min(y1, y2));
  const int bottom = AbsoluteY(std::max(y1, y2));
  // The sides meet the top and bottom without overlapping, so that an XOR frame toggles each pixel
  // once; a thick frame's top and bottom reach over the sides to make square corners.
  const int reach = G.LineThickness == ThickWidth ? 1 : 0;
  const GraphLine::Write write = LineWrite();
  StyledLine(left - reach, top, right + reach, top, write);
  if (bottom > top)
    StyledLine(left - reach, bottom, right + reach, bottom, write);
  const int sideTop = top + 1 + reach;
  const int sideBottom = bottom - 1 - reach;
  if (sideTop <= sideBottom) {
    StyledLine(left, sideTop, left, sideBottom, write);
    if (right > left)
      StyledLine(right, sideTop, right, sideBottom, write);
  }
  Drew();
}

void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Ready())
    return;
  GraphSurface::FillRect(G.Target, AbsoluteX(x1), AbsoluteY(y1), AbsoluteX(x2), AbsoluteY(y2), FillValue());
  Drew();
}

void DrawPoly(std::span<const PointType> points) {
  if (!Ready())
    return;
  const GraphLine::Write write = LineWrite();
  for (std::size_t i = 1; i < points.size(); ++i) {
    StyledLine(AbsoluteX(points[i - 1].X), AbsoluteY(points[i - 1].Y), AbsoluteX(points[i].X),
               AbsoluteY(points[i].Y), write);
  }
  Drew();
}

void FillPoly(std::span<const PointType> points) {
  if (!Ready() || points.empty())
    return;
  GraphPolygon::Fill(G.Target, points, {AbsoluteX(0), AbsoluteY(0)}, FillValue());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointType& from = points[i];
    const PointType& to = points[(i + 1) % points.size()];
    StyledLine(AbsoluteX(from.X), AbsoluteY(from.Y), AbsoluteX(to.X), AbsoluteY(to.Y),
               GraphLine::Write::Copy);
  }
  Drew();
}

void Circle(std::int16_t x, std::int16_t y, std::uint16_t radius) {
  Ellipse(x, y, 0, 360, radius, AspectCorrected(radius));
}

void Arc(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
         std::uint16_t radius) {
  Ellipse(x, y, startAngle, endAngle, radius, AspectCorrected(radius));
}

void Ellipse(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
             std::uint16_t xRadius, std::uint16_t yRadius) {
  if (!Ready())
    return;
  const int a = ClampedRadius(xRadius);
  const int b = ClampedRadius(yRadius);
  CurveOutline(AbsoluteX(x), AbsoluteY(y), a, b, GraphEllipse::Sector(startAngle, endAngle, a, b));
  Drew();
}

void PieSlice(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
              std::uint16_t radius) {
  if (!Ready())
    return;
  const int centreX = AbsoluteX(x);
  const int centreY = AbsoluteY(y);
  const int a = ClampedRadius(radius);
  const int b = ClampedRadius(AspectCorrected(radius));
  const GraphEllipse::Sector sector(startAngle, endAngle, a, b);
  FillSector(centreX, centreY, a, b, sector);
  CurveOutline(centreX, centreY, a, b, sector);
  for (const Point edge : {sector.Start(), sector.End()}) {
    StyledLine(centreX, centreY, centreX + edge.X, centreY - edge.Y, GraphLine::Write::Copy);
  }
  Drew();
}

void FillEllipse(std::int16_t x, std::int16_t y, std::uint16_t xRadius, std::uint16_t yRadius) {
  if (!Ready())
    return;
  const int centreX = AbsoluteX(x);
  const int centreY = AbsoluteY(y);
  const int a = ClampedRadius(xRadius);
  const int b = ClampedRadius(yRadius);
  const GraphEllipse::Sector whole(0, 360, a, b);
  FillSector(centreX, centreY, a, b, whole);
  // A thin outline in the fill colour lies wholly inside the fill.
  if (FillValue() != G.Color || G.LineThickness == ThickWidth)
    CurveOutline(centreX, centreY, a, b, whole);
  Drew();
}

// Text.

void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t charSize) {
  if (!Ready())
    return;
  if (font != DefaultFont) {
    G.Result = grError;
    return;
  }
  if (direction != HorizDir && direction != VertDir) {
    G.Result = grError;
    return;
  }
  G.TextDirection = direction;
  G.TextSize = std::clamp<std::uint16_t>(charSize, 1, LargestTextSize);
}

void SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical) {
  if (!Ready())
    return;
  if (horizontal > RightText || vertical > TopText) {
    G.Result = grError;
    return;
  }
  G.TextHorizontal = horizontal;
  G.TextVertical = vertical;
}

std::uint16_t TextHeight(std::string_view /*text*/) {
  return static_cast<std::uint16_t>(GraphText::GlyphPixels * G.TextSize);
}

std::uint16_t TextWidth(std::string_view text) {
  return static_cast<std::uint16_t>(GraphText::GlyphPixels * G.TextSize * text.size());
}

void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  if (!Ready())
    return;
  const int along = GraphText::GlyphPixels * G.TextSize * static_cast<int>(text.size());
  const int across = GraphText::GlyphPixels * G.TextSize;
  const bool vertical = G.TextDirection == VertDir;
  // Top justification (2) puts the anchor at the start of the box, bottom (0) at its end.
  const int verticalPlace = 2 - G.TextVertical;
  const int left = BoxStart(AbsoluteX(x), vertical ? across : along, G.TextHorizontal);
  const int top = BoxStart(AbsoluteY(y), vertical ? along : across, verticalPlace);
  GraphText::Draw(G.Target, left, top, vertical, G.TextSize, text, G.Color);
  Drew();
}

// Images.

std::uint16_t ImageSize(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  const std::uint32_t size = GraphImage::Size(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  if (size > 0xFFFF) {
    G.Result = grError;
    return 0;
  }
  return static_cast<std::uint16_t>(size);
}

void GetImage(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::span<std::uint8_t> bitMap) {
  if (!Ready())
    return;
  const int width = std::abs(x2 - x1) + 1;
  const int height = std::abs(y2 - y1) + 1;
  if (bitMap.size() < GraphImage::Size(width, height)) {
    G.Result = grError;
    return;
  }
  GraphSurface::Surface page = G.Target;
  page.Clip = Screen();
  GraphImage::Get(page, AbsoluteX(std::min(x1, x2)), AbsoluteY(std::min(y1, y2)), width, height, bitMap);
}

void PutImage(std::int16_t x, std::int16_t y, std::span<const std::uint8_t> bitMap, std::int16_t operation) {
  if (!Ready())
    return;
  if (operation < CopyPut || operation > NotPut ||
      !GraphImage::Put(G.Target, AbsoluteX(x), AbsoluteY(y), bitMap,
                       static_cast<GraphImage::Operation>(operation))) {
    G.Result = grError;
    return;
  }
  Drew();
}

// Palette.

void SetPalette(std::uint16_t colorNum, std::int16_t slot) {
  if (!Ready())
    return;
  if (colorNum >= G.PaletteMap.size() || slot < 0 || slot >= static_cast<std::int16_t>(G.Slots.size())) {
    G.Result = grError;
    return;
  }
  G.PaletteMap[colorNum] = static_cast<std::uint8_t>(slot);
  ++G.Generation;
}

void SetRGBPalette(std::int16_t slot, std::int16_t red, std::int16_t green, std::int16_t blue) {
  if (!Ready())
    return;
  if (slot < 0 || slot >= static_cast<std::int16_t>(G.Slots.size())) {
    G.Result = grError;
    return;
  }
  // The DAC keeps the low six bits of each channel.
  const auto channel = [](std::int16_t value) { return static_cast<std::uint8_t>(value & 0x3F); };
  G.Slots[static_cast<std::size_t>(slot)] = {channel(red), channel(green), channel(blue)};
  ++G.Generation;
}

// What the host needs.

ScreenView VisibleScreen() {
  ScreenView view;
  for (std::size_t value = 0; value < view.Colours.size(); ++value)
    view.Colours[value] = G.Slots[G.PaletteMap[value]];
  if (!G.Active)
    return view;
  view.Width = G.Info.Width;
  view.Height = G.Info.Height;
  view.Pixels = G.Pages.data() + G.VisualPage * PageBytes();
  return view;
}

std::uint64_t DisplayGeneration() {
  return G.Generation;
}

std::span<const std::uint8_t> PagePixels(std::uint16_t page) {
  if (!G.Active || page >= G.Info.Pages)
    return {};
  return std::span<const std::uint8_t>(G.Pages).subspan(page * PageBytes(), PageBytes());
}

namespace {

// Only pixel values reach a page, whatever the block holds: eight bytes are masked at a time.
void CopyPixelValues(const std::uint8_t* source, std::uint8_t* target, std::size_t count) {
  constexpr std::uint64_t LowNibbles = 0x0F0F0F0F0F0F0F0F;
  std::size_t at = 0;
  for (; at + 8 <= count; at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, source + at, 8);
    eight &= LowNibbles;
    std::memcpy(target + at, &eight, 8);
  }
  for (; at < count; ++at)
    target[at] = static_cast<std::uint8_t>(source[at] & 0x0F);
}

}  // namespace

void PutPixelBlock(std::int16_t x, std::int16_t y, int width, int height,
                   std::span<const std::uint8_t> pixels) {
  if (!Ready())
    return;
  if (width <= 0 || height <= 0)
    return;
  if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    G.Result = grError;
    return;
  }
  const GraphSurface::ClipRect& clip = G.Target.Clip;
  const int left = AbsoluteX(x);
  const int top = AbsoluteY(y);
  const int firstColumn = std::max(left, clip.Left);
  const int lastColumn = static_cast<int>(
      std::min(static_cast<long long>(left) + width - 1, static_cast<long long>(clip.Right)));
  const int firstRow = std::max(top, clip.Top);
  const int lastRow = static_cast<int>(
      std::min(static_cast<long long>(top) + height - 1, static_cast<long long>(clip.Bottom)));
  for (int row = firstRow; row <= lastRow && firstColumn <= lastColumn; ++row) {
    const std::uint8_t* source = pixels.data() +
                                 static_cast<std::size_t>(row - top) * static_cast<std::size_t>(width) +
                                 (firstColumn - left);
    std::uint8_t* target = G.Target.At(firstColumn, row);
    CopyPixelValues(source, target, static_cast<std::size_t>(lastColumn - firstColumn + 1));
  }
  Drew();
}

}  // namespace Graph
