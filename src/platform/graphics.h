// Graphics: the small drawing operations that diagrams and screens share: the block dissolve,
// filled rectangles and triangles, thick and thin arrows, the raised box and the centre-of-mass
// symbol. All draw on the current drawing page in the current viewport.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/screen_types.h"

namespace Graphics {

constexpr int HeadToShaftRatio = 10;

void Dissolve(std::uint8_t colorToArriveAt);
// The corners of the dissolve's blocks in the random order in which it fills them, each once.
std::vector<PointType> DissolveBlockOrder();
void FilledRectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, ColorType color);
void FilledPolygon(std::span<const PointType> points, ColorType color);
void Line(PointType from, PointType to);     // in the current colour and line style
void SetThickness(std::uint16_t thickness);  // solid lines of the given width
void Triangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t x3,
              std::int16_t y3, ColorType color);
void ThickArrow(PointType tail, PointType head, ColorType mainColor);
void ThickArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                      ColorType mainColor);
void ThickShadowArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                            ColorType mainColor, ColorType shadowColor);
void ThinArrow(PointType tail, PointType head, ColorType mainColor);
void ThinArrowPoints(std::int16_t tailX, std::int16_t tailY, std::int16_t headX, std::int16_t headY,
                     ColorType mainColor);
void ShadowBoxWithRaisedEdge(ColorType mainColor, ColorType shadowColor, std::int16_t x1, std::int16_t y1,
                             std::int16_t x2, std::int16_t y2);
void CenterOfMassSymbol(std::int16_t centerX, std::int16_t centerY, std::int16_t radius);

// The geometry of an arrow's head, shared by both kinds.
struct ArrowHeadType {
  PointType HeadBase;
  PointType Side1;
  PointType Side2;
};
ArrowHeadType ArrowHead(PointType tail, PointType head);

}  // namespace Graphics
