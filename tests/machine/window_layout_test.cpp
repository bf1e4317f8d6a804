/*
 * Checks the window arithmetic with plain numbers and no window: the 4:3 picture within a window,
 * the whole-number enlargement before the final scaling, the mapping between window points and
 * screen pixels, and the size of the first window.
 */
#include "machine/sdl/window_layout.h"

#include <gtest/gtest.h>

namespace {

using WindowLayout::Point;
using WindowLayout::Rect;
using WindowLayout::Size;

TEST(WindowLayoutTest, ThePictureIsTheLargestCentredFourByThree) {
  // For 1920x1080 the height decides: 1080 * 4 / 3 = 1440 wide, and the 480 left over is split
  // into bars of 240. A window without width gives an empty picture.
  const struct {
    Size Window;
    Rect Picture;
  } cases[] = {
      {{640, 480}, {0, 0, 640, 480}},        // exact
      {{1920, 1080}, {240, 0, 1440, 1080}},  // bars left and right
      {{800, 1000}, {0, 200, 800, 600}},     // bars above and below
      {{641, 480}, {0, 0, 640, 480}},        // odd pixel to spare
      {{0, 480}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowLayout::PictureRect(c.Window), c.Picture) << c.Window.Width << "x" << c.Window.Height;
  }
}

TEST(WindowLayoutTest, TheSharpStepEnlargesByWholeNumbersToAtLeastThePicture) {
  // Each direction rounds up on its own: 1440 / 640 = 2.25 becomes 3, and 1080 / 350 = 3.09
  // becomes 4, giving 1920x1400. The factor stays between 1 and Limit.
  const struct {
    Size Screen;
    Rect Picture;
    Size Sharp;
  } cases[] = {
      {{640, 350}, {0, 0, 640, 480}, {640, 700}},  // rows doubled, then eased down to 480
      {{640, 350}, {240, 0, 1440, 1080}, {1920, 1400}},
      {{640, 480}, {0, 0, 640, 480}, {640, 480}},  // square pixels: nothing to do
      {{640, 200}, {0, 0, 640, 480}, {640, 600}},
      {{640, 350}, {0, 0, 320, 240}, {640, 350}},  // never below the screen itself
      {{640, 350}, {0, 0, 40000, 30000}, {640 * WindowLayout::Limit, 350 * WindowLayout::Limit}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowLayout::SharpSize(c.Screen, c.Picture), c.Sharp) << c.Picture.Width;
  }
}

TEST(WindowLayoutTest, PointsAndPixelsMapBothWays) {
  const Rect picture{240, 0, 1440, 1080};  // a 1920x1080 window
  const Size screen{640, 350};
  EXPECT_EQ(WindowLayout::ScreenPixelAt({240, 0}, picture, screen), (Point{0, 0}));
  EXPECT_EQ(WindowLayout::ScreenPixelAt({1679, 1079}, picture, screen), (Point{639, 349}));
  // One pixel left of the picture is -1 * 640 / 1440 = -0.44, which must round down to -1. Cutting
  // it off to 0 would put the bar on the screen.
  EXPECT_EQ(WindowLayout::ScreenPixelAt({239, 0}, picture, screen), (Point{-1, 0}))
      << "the bar is off the screen";
  // Points past the right edge are not clamped: 1460 * 640 / 1440 = 648, beyond the last column
  // 639.
  EXPECT_EQ(WindowLayout::ScreenPixelAt({1700, 0}, picture, screen).X, 648);
  for (const Point pixel : {Point{0, 0}, Point{639, 349}, Point{320, 175}, Point{13, 301}}) {
    // The picture is larger than the screen both ways, so each pixel has a window point that leads
    // back to it.
    const Point window = WindowLayout::WindowPointOf(pixel, picture, screen);
    EXPECT_EQ(WindowLayout::ScreenPixelAt(window, picture, screen), pixel) << pixel.X << "," << pixel.Y;
  }
  // The window test's arithmetic: a 640x480 window, y scaled by 350/480.
  EXPECT_EQ(WindowLayout::ScreenPixelAt({300, 200}, {0, 0, 640, 480}, screen), (Point{300, 145}));
}

TEST(WindowLayoutTest, TheFirstWindowIsAMultipleOf640x480) {
  EXPECT_EQ(WindowLayout::InitialWindow(2, {800, 600}), (Size{1280, 960})) << "asked for, even if large";
  EXPECT_EQ(WindowLayout::InitialWindow(0, {1024, 768}), (Size{640, 480}));
  // Three times 480 would be exactly the desktop's 1440 rows, yet two is chosen. On 2160 rows four
  // times fits with room to spare.
  EXPECT_EQ(WindowLayout::InitialWindow(0, {2560, 1440}), (Size{1280, 960}));
  EXPECT_EQ(WindowLayout::InitialWindow(0, {3840, 2160}), (Size{2560, 1920}));
  EXPECT_EQ(WindowLayout::InitialWindow(0, {600, 400}), (Size{640, 480})) << "never smaller than one";
}

}  // namespace
