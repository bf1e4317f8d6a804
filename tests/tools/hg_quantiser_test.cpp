#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "machine/png_file.h"
#include "manifest.h"
#include "quantiser.h"

namespace {

// The standard colours, with the flow pictures' eight phase values reserved.
Manifest::Profile FlowProfile() {
  static const std::uint8_t colours[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                              {42, 0, 0},   {42, 0, 42},  {42, 30, 0},  {42, 42, 42},
                                              {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                              {63, 21, 21}, {63, 21, 63}, {63, 63, 0},  {63, 63, 63}};
  Manifest::Profile profile{"flow", {}};
  for (std::size_t i = 0; i < 16; ++i) {
    profile.Colours[i] = {colours[i][0], colours[i][1], colours[i][2], false};
  }
  for (int phase : {1, 2, 4, 5, 7, 9, 10, 13})
    profile.Colours[static_cast<std::size_t>(phase)].Reserved = true;
  return profile;
}

// A 4 x 4 block (one whole dither pattern) of one opaque colour.
std::vector<std::uint8_t> Block(int red, int green, int blue) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 16; ++i) {
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                             static_cast<std::uint8_t>(blue), 255});
  }
  return rgba;
}

TEST(HgQuantiser, KeepsEveryFlatProfileColourAsItsOwnValueReservedOrNot) {
  const Manifest::Profile profile = FlowProfile();
  for (std::uint8_t value = 0; value < 16; ++value) {
    const Manifest::Colour& c = profile.Colours[value];
    // Written in an SVG from the 6-bit values, a channel may round either way by one.
    const int red = PngFile::EightBitChannel(c.Red), green = PngFile::EightBitChannel(c.Green);
    const int blue = PngFile::EightBitChannel(c.Blue) > 0 ? PngFile::EightBitChannel(c.Blue) - 1 : 0;
    const std::vector<std::uint8_t> pixels = Quantiser::Quantise(Block(red, green, blue), 4, 4, profile);
    EXPECT_EQ(pixels, std::vector<std::uint8_t>(16, value)) << int{value};
  }
}

TEST(HgQuantiser, NeverGivesAReservedValueToAColourItDoesNotMatch) {
  const Manifest::Profile profile = FlowProfile();
  // Edges between a marker (value 2, 0/170/0) and the backdrop (value 11, 85/255/255), and shades
  // near the reserved colours: all must land on unreserved values.
  const int shades[][3] = {{42, 212, 127}, {20, 180, 20}, {150, 150, 150}, {90, 90, 240}, {240, 80, 240}};
  for (const auto& shade : shades) {
    for (std::uint8_t value : Quantiser::Quantise(Block(shade[0], shade[1], shade[2]), 4, 4, profile)) {
      EXPECT_FALSE(profile.Colours[value].Reserved) << shade[0] << "," << shade[1] << "," << shade[2];
    }
  }
}

TEST(HgQuantiser, DithersAShadeBetweenTwoColoursWithBoth) {
  const Manifest::Profile profile = FlowProfile();
  // Half way between black (0) and dark grey (8).
  const std::vector<std::uint8_t> pixels = Quantiser::Quantise(Block(42, 42, 42), 4, 4, profile);
  EXPECT_EQ(std::set<std::uint8_t>(pixels.begin(), pixels.end()), (std::set<std::uint8_t>{0, 8}));
}

TEST(HgQuantiser, ShowsTransparencyAsBlack) {
  std::vector<std::uint8_t> rgba = Block(255, 255, 255);
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    rgba[i] = 0;
  EXPECT_EQ(Quantiser::Quantise(rgba, 4, 4, FlowProfile()), std::vector<std::uint8_t>(16, 0));
}

}  // namespace
