// GrWindow: drawing areas (viewports) with their size, centre and scale, the areas of the flight
// simulator screen, and the two display pages behind three small operations. Every page operation
// does nothing (or gives the page itself) in a mode with one page.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen_types.h"

namespace GrWindow {

struct ViewportDetailsType {
  std::uint16_t PixelsWide = 0;
  std::uint16_t PixelsDeep = 0;
  std::uint16_t HalfPixelsWide = 0;
  std::uint16_t HalfPixelsDeep = 0;
  double XScale = 0.0;
  double YScale = 0.0;
  PointType TopLeft;
  PointType BottomRight;
  std::uint16_t BorderColor = 0;
};

enum SimulatorViewportIndex : std::uint8_t {
  PilotEyeViewport = 0,
  GliderViewport,
  VarioViewport,
  AsiViewport,
  TopBarViewport,
  BottomBarViewport
};
using SimulatorViewportsType = std::array<ViewportDetailsType, 6>;

constexpr double ScreenWidth = 25.0;
constexpr double ScreenDepth = 17.5;

double ViewAngle();      // pi / 3
double HalfViewAngle();  // ViewAngle / 2
double ScreenDiagonalDistance();
double ViewInchesPerRadian();

// The six simulator areas, recomputed each time the behind-view simulator starts.
SimulatorViewportsType& SimulatorViewports();

void InitializeViewportInfo(ViewportDetailsType& viewport);
void InitViewports(SimulatorViewportsType& simulatorViewports);
void SetSimulatorViewport(const ViewportDetailsType& viewportDetails);

std::uint8_t ReverseOfPage(std::uint8_t page);
void RedirectOutputToPage(std::uint8_t page);
void ChangeVisualPage(std::uint8_t& page);

}  // namespace GrWindow
