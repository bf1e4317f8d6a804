// WindowLayout: where the screen goes in the window. Whatever the mode, the picture keeps the 4:3
// shape of the monitor the original ran on (so a 640x350 pixel is 48/35 times as tall as it is
// wide), as large as the window allows, centred, with black bars around it. To stay crisp it is
// first scaled by whole numbers with nearest-neighbour and then smoothly to its size.
#pragma once

namespace WindowLayout {

struct Size {
  int Width = 0, Height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};
struct Rect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};
struct Point {
  int X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The largest 4:3 rectangle in the window, centred.
Rect PictureRect(Size window);

// The whole-number enlargement of the screen that is at least the picture's size both ways (at
// most Limit times), so that the smooth step only ever shrinks a little.
constexpr int Limit = 8;
Size SharpSize(Size screen, Rect picture);

// The screen pixel under a window point (outside the picture: beyond the screen's edges), and the
// window point at the centre of a screen pixel.
Point ScreenPixelAt(Point window, Rect picture, Size screen);
Point WindowPointOf(Point pixel, Rect picture, Size screen);

// The window for --scale N: N times 640x480; for 0, the largest such multiple within nine tenths
// of the desktop (at least 1).
Size InitialWindow(int scale, Size desktop);

}  // namespace WindowLayout
