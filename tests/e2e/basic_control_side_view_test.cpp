// The photograph of the glider in profile that opens the basic-control lesson is painted over the
// profile that the lesson's next frames draw at the same place, so that one gives way to the other
// without a jump: shown where the lesson shows it, it covers every pixel of the drawn figure and
// reaches no further than two pixels beyond it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "control_fixture.h"
#include "glider/hang_2d.h"
#include "machine/graph.h"
#include "present/pcx_disp.h"

namespace {

using namespace ControlFixture;

constexpr int Width = 640, Height = 350;
constexpr std::uint8_t Background = 11;  // colour 59
constexpr PointType ProfileOffset{79, -43};
constexpr int Reach = 2;

// The pixels of a page that are not background.
std::vector<bool> Drawn(std::uint8_t page) {
  std::vector<bool> drawn(Width * Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x)
      drawn[static_cast<std::size_t>(y * Width + x)] = Pixel(page, x, y) != Background;
  }
  return drawn;
}

bool Near(const std::vector<bool>& drawn, int x, int y) {
  for (int dy = -Reach; dy <= Reach; ++dy) {
    for (int dx = -Reach; dx <= Reach; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && nx < Width && ny >= 0 && ny < Height &&
          drawn[static_cast<std::size_t>(ny * Width + nx)]) {
        return true;
      }
    }
  }
  return false;
}

TEST(BasicControlSideView, ThePhotographLiesOverTheDrawnProfile) {
  std::vector<bool> figure, picture;
  const Result result = Play("", [&](std::uint8_t&) {
    Graph::SetActivePage(0);
    Graph::SetFillStyle(Graph::SolidFill, 59);
    Graph::Bar(0, 0, Width - 1, Height - 1);
    Hang2D::HangGliderSideView(ProfileOffset, 0.0, 0.0, 1.0);
    figure = Drawn(0);
    PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphics(
        PcxDisp::ImageIdentifierType::SideViewToMatchProgramGenerated, 1,
        static_cast<std::int16_t>(PcxDisp::OffsetForSideViewImage.X + ProfileOffset.X + 2),
        static_cast<std::int16_t>(PcxDisp::OffsetForSideViewImage.Y + ProfileOffset.Y), 59);
    picture = Drawn(1);
  });
  ASSERT_FALSE(result.ExitCode) << result.Console << result.Errors;

  int uncovered = 0, beyond = 0, figurePixels = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const auto at = static_cast<std::size_t>(y * Width + x);
      figurePixels += figure[at];
      uncovered += figure[at] && !picture[at];
      beyond += picture[at] && !Near(figure, x, y);
    }
  }
  EXPECT_GT(figurePixels, 10000);
  EXPECT_EQ(uncovered, 0) << "figure pixels the photograph leaves showing the background";
  EXPECT_EQ(beyond, 0) << "photograph pixels more than " << Reach << " pixels beyond the figure";
}

}  // namespace
