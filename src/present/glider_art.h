// GliderArt: the backdrop of every text page, a large hang glider seen from below at a slant on a
// sky-coloured screen, drawn from a table of paper coordinates in one of four framings, with the
// page title on its strap; and the recolouring that gives each page its pale tint.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/screen_types.h"
#include "platform/vga_color.h"
#include "present/text_types.h"

namespace GliderArt {

// The four roles whose slots the tint recolours; other screens draw in them to match a text page.
enum HijackedColorIndexType : std::uint8_t {
  SkyBattensAndWires = 0,
  UnderSurfaceAndKeel = 1,
  ControlFrameAndBaseOfStrap = 2,
  TitleText = 3
};
constexpr std::array<ColorType, 4> HijackedColors = VgaColor::TextBackdropSlots;

// Draws the backdrop over the whole screen on the drawing page. The tint comes from the palette
// (TintTextScreenBackdrop), not from the drawing.
void TextBackdrop(WholeOrPartialGliderArtType wholeOrPartialGliderArt, std::string_view titleString);

// Sets the four role slots to the page's tinted greys and puts back three slots that other screens
// recolour (60, 57 and 20).
void TintTextScreenBackdrop(TintType tint);

// The figure in screen pixels for a framing; points may lie far off the screen.
struct WireType {
  PointType Start, Finish;
};
struct SideWiresType {
  WireType Side, Fore, Aft;
};
struct BattenType {
  PointType Fore, Aft;  // leading end, trailing end
};
struct PlottingCoordsType {
  std::array<PointType, 10> MainWingFillPolygon{};
  std::array<PointType, 6> UnderSurfaceFillPolygon{};
  std::array<PointType, 4> CfOutlinePolygon{};
  std::array<std::array<BattenType, 7>, 2> Battens{};  // by SideType, then battens 1-7 as [0]-[6]
  std::array<SideWiresType, 2> Wires{};                // by SideType
  WireType Keel;
};
PlottingCoordsType PlottingCoords(WholeOrPartialGliderArtType wholeOrPartialGliderArt);

}  // namespace GliderArt
