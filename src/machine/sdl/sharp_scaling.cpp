/*
 * Scales the screen to the window as if it were first enlarged a whole number of times with hard
 * edges and then smoothly resampled to the picture's size. Paint blackens the window, has
 * ScreenPicture colour the screen and cursor at screen size, then blends across and down using
 * tables from Samples. The tables and buffers stay in the Scaler between calls and are rebuilt
 * only when the screen or window size changes.
 */
#include "machine/sdl/sharp_scaling.h"

#include <algorithm>
#include <cstring>

#include "machine/rounded_division.h"
#include "machine/sdl/screen_picture.h"

namespace SharpScaling {
namespace {

constexpr std::uint32_t Black = 0xFF000000U;

// Weight 256ths of b, the rest of a; each channel on its own.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  // Red and blue share one multiplication: the weights add up to 256, so the sum is at most
  // 0xFF00FF00 and fits 32 bits. The mask drops the fraction that red leaves above blue.
  const std::uint32_t redBlue = ((a & 0xFF00FFU) * keep + (b & 0xFF00FFU) * weight) >> 8 & 0xFF00FFU;
  const std::uint32_t green = ((a & 0x00FF00U) * keep + (b & 0x00FF00U) * weight) >> 8 & 0x00FF00U;
  return Black | redBlue | green;
}

void MixRows(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t weight, std::uint32_t* to,
             int width) {
  if (weight == 0) {
    std::memcpy(to, first, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    return;
  }
  for (int x = 0; x < width; ++x)
    to[x] = Mix(first[x], second[x], weight);
}

}  // namespace

// For each picture pixel, finds the two screen pixels it lies between and the second one's weight.
// With 2 screen pixels, 2 times and 5 picture pixels, u = 2 gives place 15, texel 1 and fraction 5
// of 10, so pixels 0 and 1 mix at weight 128; the other four take one pixel unmixed.
std::vector<Scaler::Sample> Scaler::Samples(int screenLength, int wholeTimes, int pictureLength) {
  std::vector<Sample> samples(static_cast<std::size_t>(std::max(pictureLength, 0)));
  const long long sharpLength = static_cast<long long>(screenLength) * wholeTimes;
  const long long twice = 2LL * pictureLength;
  for (int u = 0; u < pictureLength; ++u) {
    // The sample's place in the enlarged picture, in halves of a picture pixel: the centre of
    // picture pixel u, less half a texel.
    const long long place = (2LL * u + 1) * sharpLength - pictureLength;
    // The place is negative at the left edge (-1 for u = 0 in that example), so the division has
    // to round down to keep the fraction from going negative.
    const long long texel = RoundedDivision::FloorDivide(place, twice);
    const long long fraction = place - texel * twice;
    const auto clamped = [&](long long t) {
      return static_cast<int>(std::clamp<long long>(t, 0, sharpLength - 1) / wholeTimes);
    };
    Sample& sample = samples[static_cast<std::size_t>(u)];
    sample.First = clamped(texel);
    sample.Second = clamped(texel + 1);
    sample.Weight = sample.First == sample.Second
                        ? 0
                        : static_cast<std::uint32_t>((fraction * 256 + pictureLength) / twice);
    // Rounding can reach 256, as with a fraction of 2044 out of 2048. Turning that into the second
    // pixel at weight 0 lets Paint take its plain copy path.
    if (sample.Weight == 256) {
      sample.First = sample.Second;
      sample.Weight = 0;
    }
  }
  return samples;
}

void Scaler::Paint(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor,
                   WindowLayout::Size window, std::uint32_t* pixels, int pitch) {
  // Covers the bars around the picture, and the whole window when there is no picture to draw.
  for (int y = 0; y < window.Height; ++y)
    std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * pitch, window.Width, Black);
  const WindowLayout::Rect picture = WindowLayout::PictureRect(window);
  if (screen.Pixels == nullptr || screen.Width <= 0 || screen.Height <= 0 || picture.Width <= 0 ||
      picture.Height <= 0) {
    return;
  }
  const WindowLayout::Size size{screen.Width, screen.Height};
  if (size != Screen || window != Window) {
    const WindowLayout::Size sharp = WindowLayout::SharpSize(size, picture);
    // Samples divides by this quotient, so the sharp size must be at least the screen's size in
    // both directions.
    Across = Samples(size.Width, sharp.Width / size.Width, picture.Width);
    Down = Samples(size.Height, sharp.Height / size.Height, picture.Height);
    Coloured.assign(static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height), 0);
    Rows.assign(2 * static_cast<std::size_t>(picture.Width), 0);
    Screen = size;
    Window = window;
  }
  ScreenPicture::Paint(screen, cursor, Coloured.data(), size.Width);

  // The stretched rows belong to the previous call's pixels, so each call starts with both slots
  // empty.
  RowIn[0] = RowIn[1] = -1;
  // A screen row stretched across, kept in one of the two rows in turn; the picture uses its screen
  // rows in order, so two are enough.
  const auto stretched = [&](int row) -> const std::uint32_t* {
    for (int slot = 0; slot < 2; ++slot) {
      if (RowIn[slot] == row)
        return Rows.data() + static_cast<std::ptrdiff_t>(slot) * picture.Width;
    }
    // Replaces the lower row number, which is no longer needed. This also keeps the row that first
    // points to intact while second is fetched.
    const int slot = RowIn[0] < RowIn[1] ? 0 : 1;
    RowIn[slot] = row;
    std::uint32_t* to = Rows.data() + static_cast<std::ptrdiff_t>(slot) * picture.Width;
    const std::uint32_t* from = Coloured.data() + static_cast<std::ptrdiff_t>(row) * size.Width;
    for (int x = 0; x < picture.Width; ++x) {
      const Sample& sample = Across[static_cast<std::size_t>(x)];
      to[x] = sample.Weight == 0 ? from[sample.First]
                                 : Mix(from[sample.First], from[sample.Second], sample.Weight);
    }
    return to;
  };
  for (int y = 0; y < picture.Height; ++y) {
    const Sample& sample = Down[static_cast<std::size_t>(y)];
    const std::uint32_t* first = stretched(sample.First);
    const std::uint32_t* second = sample.Weight == 0 ? first : stretched(sample.Second);
    MixRows(first, second, sample.Weight,
            pixels + static_cast<std::ptrdiff_t>(picture.Y + y) * pitch + picture.X, picture.Width);
  }
}

}  // namespace SharpScaling
