#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "machine/graph.h"
#include "present/glider_art.h"
#include "presentation_fixture.h"

namespace {

using GliderArtTest = PresentationTest;

constexpr auto Port = static_cast<std::size_t>(SideType::Port);
constexpr auto Starboard = static_cast<std::size_t>(SideType::Starboard);

TEST_F(GliderArtTest, TheWholeGliderLiesWhereThePaperPutsIt) {
  const GliderArt::PlottingCoordsType whole = GliderArt::PlottingCoords(WholeOrPartialGliderArtType::Whole);
  EXPECT_EQ(whole.Keel.Finish, (PointType{421, 69})) << "the nose";
  EXPECT_EQ(whole.Keel.Start, (PointType{267, 212}));
  EXPECT_EQ(whole.MainWingFillPolygon[1], (PointType{571, 320})) << "the starboard tip";
  EXPECT_EQ(whole.CfOutlinePolygon[0], (PointType{362, 124}));
  EXPECT_EQ(whole.CfOutlinePolygon[3], whole.CfOutlinePolygon[0]) << "the frame's outline is closed";
  // Port battens 6 and 7 share their leading end; both are kept.
  EXPECT_EQ(whole.Battens[Port][5].Fore, whole.Battens[Port][6].Fore);
  EXPECT_NE(whole.Battens[Port][5].Aft, whole.Battens[Port][6].Aft);
  EXPECT_EQ(whole.Wires[Starboard].Fore.Finish, whole.Keel.Finish) << "the fore wires end at the nose";

  const GliderArt::PlottingCoordsType zoomed =
      GliderArt::PlottingCoords(WholeOrPartialGliderArtType::ZoomedRightIn);
  EXPECT_EQ(zoomed.MainWingFillPolygon[9], (PointType{-426, -70})) << "the port tip, far off the screen";
}

// Even-odd test, as the polygon filler fills.
bool Inside(std::span<const PointType> polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double xi = polygon[i].X, yi = polygon[i].Y, xj = polygon[j].X, yj = polygon[j].Y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
      inside = !inside;
  }
  return inside;
}

double DistanceToSegment(double x, double y, PointType a, PointType b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy));
}

// Every sample point well away from any drawn edge or line shows the colour of the area it lies in:
// the undersurface over the wing over the sky. A polygon that wrapped at the screen edge, or a fill
// that lost a vertex off the screen, shows up as a wrong colour somewhere on the grid.
void ExpectAreasFilledAsThePolygonsSay(WholeOrPartialGliderArtType framing) {
  const GliderArt::PlottingCoordsType coords = GliderArt::PlottingCoords(framing);
  std::vector<std::pair<PointType, PointType>> lines;
  const auto addPolygon = [&](std::span<const PointType> polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
      lines.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
  };
  addPolygon(coords.MainWingFillPolygon);
  addPolygon(coords.UnderSurfaceFillPolygon);
  addPolygon(coords.CfOutlinePolygon);
  lines.push_back({coords.Keel.Start, coords.Keel.Finish});
  for (std::size_t side = 0; side < 2; ++side) {
    for (const auto& batten : coords.Battens[side])
      lines.push_back({batten.Fore, batten.Aft});
    for (const auto& wire : {coords.Wires[side].Side, coords.Wires[side].Fore, coords.Wires[side].Aft}) {
      lines.push_back({wire.Start, wire.Finish});
    }
  }
  int checked = 0;
  for (int y = 40; y <= 349; y += 7) {
    for (int x = 0; x <= 639; x += 7) {
      bool nearLine = false;
      for (const auto& [a, b] : lines)
        nearLine = nearLine || DistanceToSegment(x, y, a, b) < 4.0;
      if (nearLine)
        continue;
      const std::uint8_t expected = Inside(coords.UnderSurfaceFillPolygon, x, y) ? 61 & 15
                                    : Inside(coords.MainWingFillPolygon, x, y)   ? 63 & 15
                                                                                 : 5;
      ASSERT_EQ(PresentationTest::ActivePixelAt(x, y), expected) << "at " << x << ", " << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

TEST_F(GliderArtTest, EveryFramingFillsTheScreenAsItsPolygonsSay) {
  for (const auto framing :
       {WholeOrPartialGliderArtType::Whole, WholeOrPartialGliderArtType::Partial,
        WholeOrPartialGliderArtType::VeryPartial, WholeOrPartialGliderArtType::ZoomedRightIn}) {
    SCOPED_TRACE(static_cast<int>(framing));
    ClearActivePage(0);
    GliderArt::TextBackdrop(framing, "");
    ExpectAreasFilledAsThePolygonsSay(framing);
  }
}

TEST_F(GliderArtTest, TheBackdropDrawsItsFigureInTheRoleColours) {
  ClearActivePage(0);
  GliderArt::TextBackdrop(WholeOrPartialGliderArtType::Whole, "Turns");
  const GliderArt::PlottingCoordsType whole = GliderArt::PlottingCoords(WholeOrPartialGliderArtType::Whole);
  // The keel's middle, the frame's top edge, a batten's middle and a wire's middle.
  const auto middle = [](PointType a, PointType b) {
    return PointType{static_cast<std::int16_t>((a.X + b.X) / 2), static_cast<std::int16_t>((a.Y + b.Y) / 2)};
  };
  const auto& batten = whole.Battens[Port][2];
  const std::vector<std::tuple<PointType, std::uint8_t, const char*>> points{
      {middle(whole.Keel.Start, whole.Keel.Finish), 61 & 15, "keel"},
      {middle(whole.CfOutlinePolygon[1], whole.CfOutlinePolygon[2]), 58 & 15, "control frame"},
      {middle(batten.Fore, batten.Aft), 5, "batten"},
      {{5, 1}, 63 & 15, "strap's top edge"},
      {{5, 29}, 58 & 15, "strap's bottom edge"}};
  for (const auto& [point, value, what] : points)
    EXPECT_EQ(ActivePixelAt(point.X, point.Y), value) << what;
}

TEST_F(GliderArtTest, EachTintCastsTheFourRoleSlotsAndPutsBackTheSlotsOthersRecolour) {
  using Rgb = Graph::Rgb;
  struct Case {
    TintType Tint;
    Rgb Sky, UnderSurface, Frame, Title;
  };
  const std::vector<Case> cases{
      {TintType::GrayTint, {59, 59, 59}, {55, 55, 55}, {52, 52, 52}, {37, 37, 37}},
      {TintType::BlueTint, {59, 59, 63}, {55, 55, 63}, {52, 52, 63}, {37, 37, 63}},
      {TintType::GreenTint, {59, 61, 59}, {55, 59, 55}, {52, 58, 52}, {37, 52, 37}},
      {TintType::CyanTint, {57, 60, 60}, {52, 58, 58}, {46, 56, 56}, {25, 48, 48}},
      {TintType::RedTint, {63, 59, 59}, {63, 55, 55}, {63, 52, 52}, {63, 37, 37}},
      {TintType::MagentaTint, {63, 59, 63}, {63, 55, 63}, {63, 52, 63}, {63, 37, 63}},
      {TintType::BrownTint, {63, 59, 57}, {63, 55, 52}, {63, 52, 46}, {63, 37, 25}}};
  for (const Case& c : cases) {
    for (const std::int16_t slot : std::array<std::int16_t, 3>{60, 57, 20})
      Graph::SetRGBPalette(slot, 1, 2, 3);
    GliderArt::TintTextScreenBackdrop(c.Tint);
    const auto colours = Graph::VisibleScreen().Colours;  // by pixel value: 5, 13, 10 and 2 show the roles
    const int tint = static_cast<int>(c.Tint);
    EXPECT_EQ(colours[5], c.Sky) << tint;
    EXPECT_EQ(colours[13], c.UnderSurface) << tint;
    EXPECT_EQ(colours[10], c.Frame) << tint;
    EXPECT_EQ(colours[2], c.Title) << tint;
    EXPECT_EQ(colours[12], (Rgb{63, 21, 21})) << tint;
    EXPECT_EQ(colours[9], (Rgb{21, 21, 63})) << tint;
    EXPECT_EQ(colours[4], (Rgb{42, 0, 0})) << "pixel 4 shows slot 4, not 20";
    EXPECT_EQ(colours[6], (Rgb{42, 30, 0})) << tint;
  }
}

}  // namespace
