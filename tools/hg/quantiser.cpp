/*
 * Turns 8-bit RGBA pixels into the pixel values of a palette profile. Quantise widens the
 * profile's colours once with Palette8, then takes each pixel by itself: FlatMatch looks for a
 * near-exact colour, and only when it finds none is the pixel dithered to the closest unreserved
 * colour. No error is carried to neighbouring pixels, so a pixel's value depends only on its
 * colour, its position and the profile.
 */
#include "quantiser.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "machine/png_file.h"

namespace Quantiser {

namespace {

// Channels closer than this to a profile colour count as that colour: SVG colours written from the
// 6-bit values may round either way.
constexpr int FlatTolerance = 3;
// How far the ordered pattern pushes a colour, in 8-bit steps; about the spacing of 16 colours.
constexpr double DitherSpread = 48.0;

// Each of 0-15 stands here once, so the pushes derived from it are evenly spaced and cancel out
// over a 4 x 4 tile.
constexpr std::array<std::array<int, 4>, 4> Bayer = {
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

struct Rgb {
  int Red, Green, Blue;
};

// Weighted like the eye: green counts most, blue least but more than nothing.
double Distance(double r, double g, double b, const Pcx::Rgb8& c) {
  const double dr = r - c.Red, dg = g - c.Green, db = b - c.Blue;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Returns -1 when no colour is within the tolerance on all three channels. Among several, the
// smallest sum of differences wins, and on a tie the lower pixel value.
int FlatMatch(const Rgb& pixel, const Pcx::Palette16& colours) {
  int best = -1;
  int bestSum = std::numeric_limits<int>::max();
  for (int i = 0; i < 16; ++i) {
    const Pcx::Rgb8& c = colours[static_cast<std::size_t>(i)];
    const int dr = std::abs(pixel.Red - c.Red), dg = std::abs(pixel.Green - c.Green),
              db = std::abs(pixel.Blue - c.Blue);
    if (dr <= FlatTolerance && dg <= FlatTolerance && db <= FlatTolerance && dr + dg + db < bestSum) {
      best = i;
      bestSum = dr + dg + db;
    }
  }
  return best;
}

}  // namespace

Pcx::Palette16 Palette8(const Manifest::Profile& profile) {
  Pcx::Palette16 palette;
  for (std::size_t i = 0; i < 16; ++i) {
    const Manifest::Colour& c = profile.Colours[i];
    palette[i] = {PngFile::EightBitChannel(c.Red), PngFile::EightBitChannel(c.Green),
                  PngFile::EightBitChannel(c.Blue)};
  }
  return palette;
}

std::vector<std::uint8_t> Quantise(std::span<const std::uint8_t> rgba, int width, int height,
                                   const Manifest::Profile& profile) {
  const Pcx::Palette16 colours = Palette8(profile);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      const std::uint8_t* p = rgba.data() + 4 * at;
      // Blends over black: a channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100. The bytes
      // are promoted to int, so the product cannot wrap.
      const Rgb pixel = {p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255};
      int value = FlatMatch(pixel, colours);
      if (value < 0) {
        // Runs from (0.5 / 16 - 0.5) * 48 = -22.5 to 22.5. All three channels get the same push,
        // so the pattern varies brightness and not one channel against another.
        const double push =
            ((Bayer[static_cast<std::size_t>(y % 4)][static_cast<std::size_t>(x % 4)] + 0.5) / 16 - 0.5) *
            DitherSpread;
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < 16; ++i) {
          if (profile.Colours[static_cast<std::size_t>(i)].Reserved)
            continue;
          const double d = Distance(pixel.Red + push, pixel.Green + push, pixel.Blue + push,
                                    colours[static_cast<std::size_t>(i)]);
          if (d < best) {
            best = d;
            value = i;
          }
        }
      }
      pixels[at] = static_cast<std::uint8_t>(value);
    }
  }
  return pixels;
}

}  // namespace Quantiser
