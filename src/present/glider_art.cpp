/*
 * Turns a fixed table of paper coordinates into screen pixels and paints the glider with them,
 * back to front, under a page title. PlottingCoords scales the table for the chosen framing and
 * returns every polygon, batten, wire and the keel; TextBackdrop then draws these in an order
 * where later shapes cover earlier ones. The drawing uses palette slot numbers, so
 * TintTextScreenBackdrop can change the tint of the page by redefining slots, without any
 * redrawing.
 */
#include "present/glider_art.h"

#include "machine/graph.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "present/title_strap.h"

namespace GliderArt {
namespace {

struct RealCoordType {
  double X = 0.0, Y = 0.0;  // paper units, x to the right, y downwards
};

// One half of the glider. The two batten arrays run in step: entry i of BattenLes and entry i of
// BattenTes are the two ends of the same batten. On both sides the last two leading ends coincide,
// so those battens fan out from one point.
struct PaperSideType {
  std::array<RealCoordType, 7> BattenLes;
  std::array<RealCoordType, 7> BattenTes;
  RealCoordType Tip;
  RealCoordType UnderSurfaceTipTe;
  RealCoordType CfCorner;
  RealCoordType SideCableEnd;
};

struct PaperCoordsType {
  RealCoordType Nose, UnderSurface, CfTop, RootTe, KeelEnd;
  std::array<PaperSideType, 2> Sides;  // by SideType
};

constexpr PaperCoordsType PaperCoords{
    .Nose = {9.23, 1.78},
    .UnderSurface = {7.9, 3.5},
    .CfTop = {7.8, 3.6},
    .RootTe = {6.73, 4.9},
    .KeelEnd = {5.5, 6.5},
    .Sides = {{
        {.BattenLes =
             {{{8.15, 1.56}, {6.8, 1.3}, {5.37, 1.0}, {4.0, 0.73}, {2.63, 0.46}, {1.5, 0.23}, {1.5, 0.23}}},
         .BattenTes =
             {{{5.72, 4.45}, {4.7, 3.9}, {3.55, 3.3}, {2.44, 2.7}, {1.35, 2.1}, {0.5, 1.5}, {0.1, 0.55}}},
         .Tip = {0.4, 0.0},
         .UnderSurfaceTipTe = {0.3, 0.2},
         .CfCorner = {7.37, 2.35},
         .SideCableEnd = {4.7, 1.0}},
        {.BattenLes = {{{9.7, 2.85},
                        {10.26, 4.15},
                        {10.85, 5.4},
                        {11.42, 6.72},
                        {12.0, 8.0},
                        {12.42, 9.1},
                        {12.42, 9.1}}},
         .BattenTes = {{{7.4, 5.75},
                        {8.23, 6.6},
                        {9.05, 7.68},
                        {9.87, 8.65},
                        {10.65, 9.65},
                        {11.4, 10.3},
                        {12.4, 10.5}}},
         .Tip = {12.89, 10.04},
         .UnderSurfaceTipTe = {12.7, 10.18},
         .CfCorner = {9.1, 3.75},
         .SideCableEnd = {11.05, 6.1}},
    }},
};

// The margins are paper units added before scaling, and Divisor is the number of paper units that
// fit the screen height, so a smaller divisor gives a larger picture. The last framing, with top
// margin -0.8 and divisor 4, shows paper y from 0.8 to 4.8 over the full height.
struct FramingType {
  double LeftMargin, TopMargin, Divisor;
};
// By WholeOrPartialGliderArtType: the whole glider, then ever closer views of its nose.
constexpr std::array<FramingType, 4> Framings{
    {{1.0, 0.5, 11.5}, {0.5, 1.0, 8.0}, {-1.5, 0.0, 6.0}, {-4.0, -0.8, 4.0}}};

constexpr std::size_t PortSide = static_cast<std::size_t>(SideType::Port);
constexpr std::size_t StarboardSide = static_cast<std::size_t>(SideType::Starboard);

// The grey levels whose tinted shades the four roles take, in the order of the roles.
constexpr std::array<std::int16_t, 4> RoleGreyLevels{61, 59, 57, 48};

void DrawLine(const WireType& line) {
  Graph::Line(line.Start.X, line.Start.Y, line.Finish.X, line.Finish.Y);
}

}  // namespace

PlottingCoordsType PlottingCoords(WholeOrPartialGliderArtType wholeOrPartialGliderArt) {
  const FramingType& framing = Framings[static_cast<std::size_t>(wholeOrPartialGliderArt)];
  const double baseScale = InitGraf::MaxY() / framing.Divisor;
  // XScale is applied to x alone; the vertical scale comes straight from the screen height.
  const double baseXScale = baseScale * InitGraf::XScale();
  // The margin is added in paper units first, then the sum is scaled and rounded. With a MaxY of
  // 479, an XScale of 1 and the first framing, the scale is 479 / 11.5 = 41.65, so the nose at
  // (9.23, 1.78) lands on pixel (426, 95).
  const auto plot = [&](RealCoordType paper) {
    return PointType{static_cast<std::int16_t>(Maths::Nearest((paper.X + framing.LeftMargin) * baseXScale)),
                     static_cast<std::int16_t>(Maths::Nearest((paper.Y + framing.TopMargin) * baseScale))};
  };
  const PaperSideType& port = PaperCoords.Sides[PortSide];
  const PaperSideType& starboard = PaperCoords.Sides[StarboardSide];
  const PointType nose = plot(PaperCoords.Nose);
  const PointType rootTe = plot(PaperCoords.RootTe);

  PlottingCoordsType coords;
  // The points run round the outline: nose, starboard tip and trailing edge, root, then port back
  // to its tip. Just the outer three trailing ends of a side are used; from [4] the edge goes
  // straight to the root.
  coords.MainWingFillPolygon = {nose,
                                plot(starboard.Tip),
                                plot(starboard.BattenTes[6]),
                                plot(starboard.BattenTes[5]),
                                plot(starboard.BattenTes[4]),
                                rootTe,
                                plot(port.BattenTes[4]),
                                plot(port.BattenTes[5]),
                                plot(port.BattenTes[6]),
                                plot(port.Tip)};
  coords.UnderSurfaceFillPolygon = {nose,
                                    plot(starboard.Tip),
                                    plot(starboard.UnderSurfaceTipTe),
                                    plot(PaperCoords.UnderSurface),
                                    plot(port.UnderSurfaceTipTe),
                                    plot(port.Tip)};
  const PointType cfTop = plot(PaperCoords.CfTop);
  // The top is repeated as the last point because DrawPoly joins successive points and does not
  // close the figure itself.
  coords.CfOutlinePolygon = {cfTop, plot(starboard.CfCorner), plot(port.CfCorner), cfTop};
  for (std::size_t side = 0; side < 2; ++side) {
    const PaperSideType& paper = PaperCoords.Sides[side];
    for (std::size_t batten = 0; batten < 7; ++batten) {
      coords.Battens[side][batten] = {plot(paper.BattenLes[batten]), plot(paper.BattenTes[batten])};
    }
    const PointType corner = plot(paper.CfCorner);
    // The order must match the fields of SideWiresType: Side, Fore, Aft. All three start at the
    // control frame corner.
    coords.Wires[side] = {{corner, plot(paper.SideCableEnd)}, {corner, nose}, {corner, rootTe}};
  }
  coords.Keel = {plot(PaperCoords.KeelEnd), nose};
  return coords;
}

void TextBackdrop(WholeOrPartialGliderArtType wholeOrPartialGliderArt, std::string_view titleString) {
  const PlottingCoordsType coords = PlottingCoords(wholeOrPartialGliderArt);

  Graph::SetFillStyle(Graph::SolidFill, HijackedColors[SkyBattensAndWires]);
  Graph::Bar(0, 0, static_cast<std::int16_t>(InitGraf::MaxX()), static_cast<std::int16_t>(InitGraf::MaxY()));

  Graphics::SetThickness(Graph::NormWidth);
  Graphics::FilledPolygon(coords.MainWingFillPolygon, 63);

  // Keel and battens go on after the wing fill, which would otherwise hide them. The battens take
  // the sky's slot, so they keep matching the sky under any tint.
  Graphics::SetThickness(Graph::ThickWidth);
  Graph::SetColor(HijackedColors[UnderSurfaceAndKeel]);
  DrawLine(coords.Keel);
  Graph::SetColor(HijackedColors[SkyBattensAndWires]);
  for (const auto& side : coords.Battens) {
    for (const BattenType& batten : side)
      DrawLine({batten.Fore, batten.Aft});
  }

  // The under surface is filled after the keel and battens so that it covers the parts of them
  // lying behind it; the control frame and wires follow because they hang in front.
  Graphics::SetThickness(Graph::NormWidth);
  Graphics::FilledPolygon(coords.UnderSurfaceFillPolygon, HijackedColors[UnderSurfaceAndKeel]);

  Graphics::SetThickness(Graph::ThickWidth);
  Graph::SetColor(HijackedColors[ControlFrameAndBaseOfStrap]);
  Graph::DrawPoly(coords.CfOutlinePolygon);

  Graphics::SetThickness(Graph::NormWidth);
  Graph::SetColor(HijackedColors[SkyBattensAndWires]);
  for (const SideWiresType& wires : coords.Wires) {
    DrawLine(wires.Side);
    DrawLine(wires.Fore);
    DrawLine(wires.Aft);
  }

  TitleStrap::TitleOnStrap(HijackedColors[TitleText], titleString, 63,
                           HijackedColors[ControlFrameAndBaseOfStrap]);
}

void TintTextScreenBackdrop(TintType tint) {
  for (std::size_t role = 0; role < HijackedColors.size(); ++role) {
    // A role starts as a neutral grey with equal red, green and blue, for example 61 for the sky
    // and 48 for the title, before the tint is applied to the three parts.
    std::int16_t red = RoleGreyLevels[role], green = red, blue = red;
    VgaColor::TintRgbs(tint, red, green, blue);
    VgaColor::RedefineVgaColor(HijackedColors[role], red, green, blue);
  }
  // Mult draws in two of these slots: its prompt flashes in 60 and a highlighted chosen mark is
  // 57.
  for (const ColorType slot : std::array<ColorType, 3>{60, 57, 20})
    VgaColor::RestoreVgaColor(slot);
}

}  // namespace GliderArt
