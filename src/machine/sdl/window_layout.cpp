#include "machine/sdl/window_layout.h"

#include <algorithm>

#include "machine/rounded_division.h"

namespace WindowLayout {
namespace {

constexpr int ShapeWidth = 4;
constexpr int ShapeHeight = 3;

// Rounds towards minus infinity, so that points left of or above the picture stay outside it. The
// products on the way need more than an int; the quotient does not.
int FloorToInt(long long numerator, long long denominator) {
  return static_cast<int>(RoundedDivision::FloorDivide(numerator, denominator));
}

using RoundedDivision::CeilDivide;

}  // namespace

Rect PictureRect(Size window) {
  Rect picture;
  if (window.Width <= 0 || window.Height <= 0) {
    return picture;
  }
  if (window.Width * ShapeHeight > window.Height * ShapeWidth) {
    picture.Height = window.Height;
    picture.Width = window.Height * ShapeWidth / ShapeHeight;
  } else {
    picture.Width = window.Width;
    picture.Height = window.Width * ShapeHeight / ShapeWidth;
  }
  picture.X = (window.Width - picture.Width) / 2;
  picture.Y = (window.Height - picture.Height) / 2;
  return picture;
}

Size SharpSize(Size screen, Rect picture) {
  if (screen.Width <= 0 || screen.Height <= 0) {
    return {};
  }
  const int across = std::clamp(CeilDivide(picture.Width, screen.Width), 1, Limit);
  const int down = std::clamp(CeilDivide(picture.Height, screen.Height), 1, Limit);
  return {screen.Width * across, screen.Height * down};
}

Point ScreenPixelAt(Point window, Rect picture, Size screen) {
  if (picture.Width <= 0 || picture.Height <= 0) {
    return {};
  }
  return {FloorToInt(static_cast<long long>(window.X - picture.X) * screen.Width, picture.Width),
          FloorToInt(static_cast<long long>(window.Y - picture.Y) * screen.Height, picture.Height)};
}

Point WindowPointOf(Point pixel, Rect picture, Size screen) {
  if (screen.Width <= 0 || screen.Height <= 0) {
    return {};
  }
  return {picture.X + FloorToInt((2LL * pixel.X + 1) * picture.Width, 2LL * screen.Width),
          picture.Y + FloorToInt((2LL * pixel.Y + 1) * picture.Height, 2LL * screen.Height)};
}

Size InitialWindow(int scale, Size desktop) {
  constexpr Size Unit{640, 480};
  if (scale <= 0) {
    scale = std::max(1, std::min(desktop.Width * 9 / 10 / Unit.Width, desktop.Height * 9 / 10 / Unit.Height));
  }
  return {Unit.Width * scale, Unit.Height * scale};
}

}  // namespace WindowLayout
