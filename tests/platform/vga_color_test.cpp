#include "platform/vga_color.h"

#include "platform_fixture.h"

namespace {

using VgaColor::RgbType;

// The colour a pixel value shows through the palette in force.
RgbType Shown(int pixel) {
  const Graph::Rgb rgb = Graph::VisibleScreen().Colours[static_cast<std::size_t>(pixel)];
  return {rgb.Red, rgb.Green, rgb.Blue};
}

// The slot that each pixel value shows.
constexpr std::array<ColorType, 16> SlotOfPixel = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

class VgaColorTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    StartGraphics();
  }
};

TEST(TintRgbs, TintsTheBackdropGreys) {
  struct Case {
    TintType Tint;
    RgbType From, To;
  };
  const Case cases[] = {
      {TintType::GrayTint, {57, 57, 57}, {52, 52, 52}},    {TintType::CyanTint, {48, 48, 48}, {25, 48, 48}},
      {TintType::RedTint, {61, 61, 61}, {63, 59, 59}},     {TintType::BrownTint, {48, 48, 48}, {63, 37, 25}},
      {TintType::BlueTint, {57, 57, 57}, {52, 52, 63}},    {TintType::GreenTint, {57, 57, 57}, {52, 58, 52}},
      {TintType::MagentaTint, {57, 57, 57}, {63, 52, 63}}, {TintType::GrayTint, {63, 63, 63}, {63, 63, 63}},
      {TintType::CyanTint, {5, 5, 5}, {0, 57, 57}},  // kept within 0-63
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Tint));
    RgbType rgb = c.From;
    VgaColor::TintRgbs(c.Tint, rgb.Red, rgb.Green, rgb.Blue);
    EXPECT_EQ(rgb, c.To);
  }
}

TEST_F(VgaColorTest, RestoringPutsBackTheStandardColours) {
  for (ColorType slot : SlotOfPixel)
    VgaColor::RedefineVgaColor(slot, 1, 2, 3);
  VgaColor::RestoreVgaColorsExceptTextBackdrop();
  for (int pixel = 0; pixel < 16; ++pixel) {
    SCOPED_TRACE(pixel);
    const bool backdrop = pixel == 2 || pixel == 5 || pixel == 10 || pixel == 13;
    RgbType standard;
    ASSERT_TRUE(VgaColor::StandardSlotColor(SlotOfPixel[static_cast<std::size_t>(pixel)], standard));
    EXPECT_EQ(Shown(pixel), backdrop ? RgbType({1, 2, 3}) : standard);
  }
  VgaColor::RestoreVgaColors();
  const RgbType expected[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                {42, 0, 0},   {42, 0, 42},  {42, 30, 0},  {42, 42, 42},
                                {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                {63, 21, 21}, {63, 21, 63}, {63, 63, 0},  {63, 63, 63}};
  for (int pixel = 0; pixel < 16; ++pixel)
    EXPECT_EQ(Shown(pixel), expected[pixel]) << pixel;
}

TEST_F(VgaColorTest, SlotSixIsNotOneOfTheSixteen) {
  VgaColor::RedefineVgaColor(20, 1, 2, 3);
  const Graph::ScreenView before = Graph::VisibleScreen();
  VgaColor::RestoreVgaColor(6);
  EXPECT_EQ(Graph::VisibleScreen().Colours, before.Colours);
  EXPECT_EQ(Shown(6), (RgbType{1, 2, 3}));
  RgbType rgb;
  EXPECT_FALSE(VgaColor::StandardSlotColor(6, rgb));
}

TEST_F(VgaColorTest, PercentagesBecomeSixBitIntensities) {
  VgaColor::RedefineVgaColor(20, 0, 0, 0);
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(20, 67, 47, 0);
  EXPECT_EQ(Shown(6), (RgbType{42, 30, 0}));
  VgaColor::RedefineVgaColorUsingDeluxePaintPercentValues(1, 50, 100, 1);
  EXPECT_EQ(Shown(1), (RgbType{32, 63, 1}));
}

}  // namespace
