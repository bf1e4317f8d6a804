#include "machine/sdl/screen_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Width = 21, Height = 20, Pitch = 24;  // an odd width: pixels go two at a time

struct Fixture {
  std::vector<std::uint8_t> Page = std::vector<std::uint8_t>(Width * Height, 9);
  Graph::ScreenView View;
  std::vector<std::uint32_t> Out = std::vector<std::uint32_t>(Pitch * Height, 0xDEADBEEF);
  Fixture() {
    View.Width = Width;
    View.Height = Height;
    View.Pixels = Page.data();
    View.Colours[0] = {0, 0, 0};
    View.Colours[6] = {63, 0, 0};
    View.Colours[9] = {21, 21, 63};
    View.Colours[15] = {63, 63, 63};
  }
  std::uint32_t At(int x, int y) const { return Out[static_cast<std::size_t>(y * Pitch + x)]; }
};

constexpr std::uint32_t Black = 0xFF000000, White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF5555FF;

TEST(ScreenPictureTest, PaintsThroughThePaletteIntoRowsOfThePitch) {
  Fixture f;
  f.Page[5 * Width + 7] = 6;
  ScreenPicture::Paint(f.View, nullptr, f.Out.data(), Pitch);
  EXPECT_EQ(f.At(0, 0), Blue);
  EXPECT_EQ(f.At(7, 5), Red);
  EXPECT_EQ(f.At(20, 19), Blue);
  EXPECT_EQ(f.At(21, 0), 0xDEADBEEF) << "the pitch's spare pixels are not touched";
}

TEST(ScreenPictureTest, TheCursorAndsThenXorsPixelValuesAroundItsHotSpot) {
  Fixture f;
  f.Page[0] = 6;  // under the cursor's transparent corner
  MouseDriver::CursorView cursor;
  cursor.Visible = true;
  cursor.X = 2;  // hot spot (1, 1) at (2, 1): the cursor's corner is at (1, 0)
  cursor.Y = 1;
  cursor.HotSpotX = 1;
  cursor.HotSpotY = 1;
  cursor.Masks.fill(0xFFFF);  // screen mask: keep everything ...
  cursor.Masks[0] = 0x3FFF;   // ... but the two leftmost pixels of row 0 (made black)
  for (std::size_t row = 16; row < 32; ++row) {
    cursor.Masks[row] = 0;
  }
  cursor.Masks[16 + 1] = 0x8000;  // row 1, leftmost: inverted
  cursor.Masks[16 + 2] = 0x4000;  // row 2, second: inverted after blackening below
  cursor.Masks[2] = 0xBFFF;
  ScreenPicture::Paint(f.View, &cursor, f.Out.data(), Pitch);
  EXPECT_EQ(f.At(0, 0), Red) << "left of the cursor";
  EXPECT_EQ(f.At(1, 0), Black);
  EXPECT_EQ(f.At(2, 0), Black);
  EXPECT_EQ(f.At(3, 0), Blue);
  EXPECT_EQ(f.At(1, 1), Red) << "9 xor 15 is 6";
  EXPECT_EQ(f.At(2, 2), White) << "0 xor 15";
}

TEST(ScreenPictureTest, TheCursorIsClippedAtTheEdges) {
  Fixture f;
  MouseDriver::CursorView cursor;
  cursor.Visible = true;
  cursor.X = Width - 1;
  cursor.Y = Height - 1;
  cursor.Masks.fill(0);  // all black
  ScreenPicture::Paint(f.View, &cursor, f.Out.data(), Pitch);
  EXPECT_EQ(f.At(20, 19), Black);
  EXPECT_EQ(f.At(21, 19), 0xDEADBEEF);
  cursor.X = -10;
  cursor.Y = -10;
  ScreenPicture::Paint(f.View, &cursor, f.Out.data(), Pitch);
  EXPECT_EQ(f.At(5, 5), Black);
  EXPECT_EQ(f.At(6, 6), Blue);
}

}  // namespace
