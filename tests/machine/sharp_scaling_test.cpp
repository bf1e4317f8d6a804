#include "machine/sdl/sharp_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Sample = SharpScaling::Scaler::Sample;

// What graphics hardware makes of the same screen: the screen enlarged wholeTimes with
// nearest-neighbour, then sampled linearly at each picture pixel's centre, edges clamped.
double Reference(const std::vector<double>& screen, int wholeTimes, int pictureLength, int u) {
  const int sharpLength = static_cast<int>(screen.size()) * wholeTimes;
  const double place = (u + 0.5) * sharpLength / pictureLength - 0.5;
  const double first = std::floor(place);
  const double fraction = place - first;
  const auto texel = [&](double t) {
    const int clamped = std::clamp(static_cast<int>(t), 0, sharpLength - 1);
    return screen[static_cast<std::size_t>(clamped / wholeTimes)];
  };
  return texel(first) * (1 - fraction) + texel(first + 1) * fraction;
}

TEST(SharpScaling, SamplesAsGraphicsHardwareFiltersTheWholeNumberEnlargement) {
  struct Case {
    int Screen, WholeTimes, Picture;
  };
  // The working mode's rows and columns at the usual window sizes, and small awkward ones.
  for (const Case& c : std::vector<Case>{{350, 2, 480},
                                         {640, 1, 640},
                                         {350, 3, 960},
                                         {640, 2, 1280},
                                         {640, 3, 1440},
                                         {350, 4, 1080},
                                         {480, 2, 720},
                                         {7, 3, 20},
                                         {5, 2, 7}}) {
    SCOPED_TRACE(std::to_string(c.Screen) + " x" + std::to_string(c.WholeTimes) + " -> " +
                 std::to_string(c.Picture));
    std::vector<double> screen(static_cast<std::size_t>(c.Screen));
    for (std::size_t i = 0; i < screen.size(); ++i)
      screen[i] = static_cast<double>(i * 37 % 11) * 25.0;  // neighbours differ
    const std::vector<Sample> samples = SharpScaling::Scaler::Samples(c.Screen, c.WholeTimes, c.Picture);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.Picture));
    for (int u = 0; u < c.Picture; ++u) {
      const Sample& s = samples[static_cast<std::size_t>(u)];
      ASSERT_LT(s.Weight, 256u);
      if (s.Weight != 0) {
        EXPECT_EQ(s.Second, s.First + 1) << u;
      }
      const double ours = screen[static_cast<std::size_t>(s.First)] * (256 - s.Weight) / 256.0 +
                          screen[static_cast<std::size_t>(s.Second)] * s.Weight / 256.0;
      EXPECT_NEAR(ours, Reference(screen, c.WholeTimes, c.Picture, u), 250.0 / 256) << u;
    }
  }
}

TEST(SharpScaling, MixesColoursOnlyWhereScreenPixelsMeetAndFramesThePictureInBlack) {
  // Two screen columns and rows, red, green, blue and white, in a window wider than 4:3.
  std::vector<std::uint8_t> page{0, 1, 2, 3};
  Graph::ScreenView screen;
  screen.Width = 2;
  screen.Height = 2;
  screen.Pixels = page.data();
  screen.Colours[0] = {63, 0, 0};
  screen.Colours[1] = {0, 63, 0};
  screen.Colours[2] = {0, 0, 63};
  screen.Colours[3] = {63, 63, 63};
  const WindowLayout::Size window{13, 6};  // the picture is 8x6 at x 2
  std::vector<std::uint32_t> pixels(13 * 6, 0x12345678);
  SharpScaling::Scaler scaler;
  scaler.Paint(screen, nullptr, window, pixels.data(), 13);
  const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 13 + x)] & 0xFFFFFF; };
  for (int y = 0; y < 6; ++y) {
    for (const int x : {0, 1, 10, 11, 12})
      EXPECT_EQ(at(x, y), 0u) << x << "," << y;
  }
  // Enlarged four times across and three down to 8x6 exactly: no mixing at all.
  EXPECT_EQ(at(2, 0), 0xFF0000u);
  EXPECT_EQ(at(5, 2), 0xFF0000u);
  EXPECT_EQ(at(6, 2), 0x00FF00u);
  EXPECT_EQ(at(9, 3), 0xFFFFFFu);
  EXPECT_EQ(at(2, 5), 0x0000FFu);
}

}  // namespace
