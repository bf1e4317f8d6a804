#include "platform/graphics.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/init_graf.h"
#include "platform/maths.h"

namespace Graphics {
namespace {

constexpr int XDivisions = 25;
constexpr int YDivisions = 20;
// The dissolve is paced so that it is seen block by block, as on the PC it was made for.
constexpr std::uint64_t DissolveMilliseconds = 500;
constexpr PointType ShadowOffset = {8, 4};

PointType Offset(PointType point, PointType by) {
  return {static_cast<std::int16_t>(point.X + by.X), static_cast<std::int16_t>(point.Y + by.Y)};
}

// The darker edge of a raised box for each main colour; any other colour gets light grey.
ColorType EdgeColor(ColorType mainColor) {
  constexpr std::array<std::pair<ColorType, ColorType>, 13> Edges = {{
      {7, 56},
      {9, 1},
      {57, 1},
      {10, 2},
      {58, 2},
      {11, 3},
      {59, 3},
      {12, 4},
      {60, 4},
      {13, 5},
      {61, 5},
      {14, 20},
      {62, 20},
  }};
  for (const auto& [main, edge] : Edges) {
    if (main == mainColor)
      return edge;
  }
  return 7;
}

}  // namespace

std::vector<PointType> DissolveBlockOrder() {
  const int blockWidth = InitGraf::MaxX() / XDivisions;
  const int blockDepth = InitGraf::MaxY() / YDivisions;
  std::vector<PointType> remaining;
  if (blockWidth <= 0 || blockDepth <= 0)
    return remaining;
  for (int y = 0; y <= InitGraf::MaxY(); y += blockDepth) {
    for (int x = 0; x <= InitGraf::MaxX(); x += blockWidth)
      remaining.push_back({ToCoord(x), ToCoord(y)});
  }
  std::vector<PointType> order;
  order.reserve(remaining.size());
  while (!remaining.empty()) {
    const std::size_t pick = static_cast<std::size_t>(std::rand()) % remaining.size();
    order.push_back(remaining[pick]);
    remaining[pick] = remaining.back();
    remaining.pop_back();
  }
  return order;
}

void Dissolve(std::uint8_t colorToArriveAt) {
  const int blockWidth = InitGraf::MaxX() / XDivisions;
  const int blockDepth = InitGraf::MaxY() / YDivisions;
  const std::vector<PointType> order = DissolveBlockOrder();
  const std::uint64_t start = Clock::MillisecondsSinceStart();
  Graph::SetFillStyle(Graph::SolidFill, colorToArriveAt);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PointType corner = order[i];
    Graph::Bar(corner.X, corner.Y, ToCoord(corner.X + blockWidth), ToCoord(corner.Y + blockDepth));
    const std::uint64_t due = start + (i + 1) * DissolveMilliseconds / order.size();
    const std::uint64_t now = Clock::MillisecondsSinceStart();
    if (due > now)
      Clock::Delay(static_cast<std::uint32_t>(due - now));
  }
}

void FilledRectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, ColorType color) {
  Graph::SetColor(color);
  Graph::SetFillStyle(Graph::SolidFill, color);
  Graph::Bar(x1, y1, x2, y2);
}

void FilledPolygon(std::span<const PointType> points, ColorType color) {
  Graph::SetColor(color);
  Graph::SetFillStyle(Graph::SolidFill, color);
  Graph::FillPoly(points);
}

void Line(PointType from, PointType to) {
  Graph::Line(from.X, from.Y, to.X, to.Y);
}

void SetThickness(std::uint16_t thickness) {
  Graph::SetLineStyle(Graph::SolidLn, 0, thickness);
}

void Triangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t x3,
              std::int16_t y3, ColorType color) {
  const std::array<PointType, 3> corners = {{{x1, y1}, {x2, y2}, {x3, y3}}};
  Graph::SetFillStyle(Graph::SolidFill, color);
  Graph::FillPoly(corners);
}

ArrowHeadType ArrowHead(PointType tail, PointType head) {
  const int headX = Maths::Nearest((head.X - tail.X) / static_cast<double>(HeadToShaftRatio));
  const int headY = Maths::Nearest((head.Y - tail.Y) / static_cast<double>(HeadToShaftRatio));
  const PointType base = {ToCoord(head.X - headX), ToCoord(head.Y - headY)};
  return {base,
          {ToCoord(base.X + headY), ToCoord(base.Y - headX)},
          {ToCoord(base.X - headY), ToCoord(base.Y + headX)}};
}

void ThickArrow(PointType tail, PointType head, ColorType mainColor) {
  const ArrowHeadType arrowHead = ArrowHead(tail, head);
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::ThickWidth);
  Graph::SetColor(mainColor);
  Graph::Line(tail.X, tail.Y, arrowHead.HeadBase.X, arrowHead.HeadBase.Y);
  Graph::SetFillStyle(Graph::SolidFill, mainColor);
  const std::array<PointType, 3> corners = {head, arrowHead.Side1, arrowHead.Side2};
  Graph::FillPoly(corners);
  Graph::SetColor(0);
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
}

void ThickArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                      ColorType mainColor) {
  ThickArrow({tailX, tailY}, {headX, headY}, mainColor);
}

void ThickShadowArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                            ColorType mainColor, ColorType shadowColor) {
  ThickArrow(Offset({tailX, tailY}, ShadowOffset), Offset({headX, headY}, ShadowOffset), shadowColor);
  ThickArrow({tailX, tailY}, {headX, headY}, mainColor);
}

void ThinArrow(PointType tail, PointType head, ColorType mainColor) {
  const ArrowHeadType arrowHead = ArrowHead(tail, head);
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
  Graph::SetColor(mainColor);
  Graph::Line(tail.X, tail.Y, head.X, head.Y);
  const std::array<PointType, 3> barbs = {arrowHead.Side1, head, arrowHead.Side2};
  Graph::DrawPoly(barbs);
  Graph::SetColor(0);
}

void ThinArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                     ColorType mainColor) {
  ThinArrow({tailX, tailY}, {headX, headY}, mainColor);
}

void ShadowBoxWithRaisedEdge(ColorType mainColor, ColorType shadowColor, std::int16_t x1, std::int16_t y1,
                             std::int16_t x2, std::int16_t y2) {
  const int shadowX = InitGraf::MaxX() / 100;
  const int shadowY = InitGraf::MaxY() / 50;
  Graph::SetFillStyle(Graph::SolidFill, shadowColor);
  Graph::Bar(ToCoord(x1 + shadowX), ToCoord(y1 + shadowY), ToCoord(x2 + shadowX), ToCoord(y2 + shadowY));
  Graph::SetFillStyle(Graph::SolidFill, mainColor);
  Graph::Bar(x1, y1, x2, y2);
  // An inner line along the left and top, an outer line along the right and bottom.
  Graph::SetFillStyle(Graph::SolidFill, EdgeColor(mainColor));
  Graph::Bar(ToCoord(x1 + 1), ToCoord(y1 + 1), ToCoord(x1 + 1), ToCoord(y2 - 2));
  Graph::Bar(ToCoord(x1 + 1), ToCoord(y1 + 1), ToCoord(x2 - 2), ToCoord(y1 + 1));
  Graph::Bar(x2, y1, x2, y2);
  Graph::Bar(x1, y2, x2, y2);
}

// A white disc with its upper right and lower left quarters black; its vertical radius is corrected
// for the pixels' shape so that it looks round.
void CenterOfMassSymbol(std::int16_t centerX, std::int16_t centerY, std::int16_t radius) {
  constexpr ColorType White = 63;
  const auto r = static_cast<std::uint16_t>(radius);
  Graph::SetColor(White);
  Graph::SetFillStyle(Graph::SolidFill, White);
  Graph::FillEllipse(centerX, centerY, r,
                     static_cast<std::uint16_t>(Maths::Nearest(radius / InitGraf::XScale())));
  Graph::SetColor(0);
  Graph::SetFillStyle(Graph::SolidFill, 0);
  Graph::PieSlice(centerX, centerY, 0, 90, r);
  Graph::PieSlice(centerX, centerY, 180, 270, r);
}

}  // namespace Graphics
