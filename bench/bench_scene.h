// The benchmark scene: one pass of a simulator-like picture in the 640x350 mode, drawn with the
// graphics library into the active page. Frame f sets the horizon at 142 + (f mod 16).
#pragma once

#include <array>
#include <cstdint>

#include "machine/graph.h"

namespace BenchScene {

inline void Draw(int frame) {
  using namespace Graph;
  const auto h = static_cast<std::int16_t>(142 + frame % 16);
  const auto at = [h](int offset) { return static_cast<std::int16_t>(h + offset); };

  // Sky and ground bands.
  const std::array<std::int16_t, 9> bandTops{0, 40, 80, 115, h, at(40), at(80), at(130), 350};
  const std::array<std::uint16_t, 8> bandColours{1, 9, 11, 3, 2, 10, 6, 14};
  for (std::size_t band = 0; band < bandColours.size(); ++band) {
    SetFillStyle(SolidFill, bandColours[band]);
    Bar(0, bandTops[band], 639, static_cast<std::int16_t>(bandTops[band + 1] - 1));
  }

  // Hills on the horizon.
  SetColor(8);
  SetFillStyle(SolidFill, 7);
  for (int i = 0; i < 6; ++i) {
    const auto x = static_cast<std::int16_t>(10 + 105 * i);
    const std::array<PointType, 3> hill{{{x, h},
                                         {static_cast<std::int16_t>(x + 50), at(-45 + 15 * (i % 2))},
                                         {static_cast<std::int16_t>(x + 100), h}}};
    FillPoly(hill);
  }

  // The glider: sail, two small triangles, pilot.
  SetColor(15);
  SetFillStyle(SolidFill, 4);
  const std::array<PointType, 6> sail{
      {{220, 250}, {320, 230}, {420, 250}, {400, 270}, {320, 262}, {240, 270}}};
  FillPoly(sail);
  SetFillStyle(SolidFill, 12);
  const std::array<PointType, 3> lower{{{300, 280}, {340, 280}, {320, 300}}};
  const std::array<PointType, 3> upper{{{560, 30}, {600, 50}, {560, 70}}};
  FillPoly(lower);
  FillPoly(upper);
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  FillEllipse(100, 60, 9, 7);
  FillEllipse(560, 300, 5, 4);

  // Rigging and horizon lines.
  SetColor(0);
  for (int i = 0; i < 6; ++i)
    Line(320, h, static_cast<std::int16_t>(128 * i), 349);
  Line(0, h, 639, h);
  Line(0, 0, 639, 0);

  // Control frame, thick.
  SetColor(15);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(320, 262, 300, 330);
  Line(320, 262, 340, 330);
  Line(40, 320, 70, 290);
  Line(600, 320, 580, 285);
  SetLineStyle(SolidLn, 0, NormWidth);
}

}  // namespace BenchScene
