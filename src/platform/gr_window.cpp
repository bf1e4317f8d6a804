#include "platform/gr_window.h"

#include <cmath>

#include "machine/graph.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/user.h"

namespace GrWindow {
namespace {

constexpr double ViewAngleRadians = Maths::ThirdPi;

struct GrWindowState {
  SimulatorViewportsType SimulatorViewports{};
};
GrWindowState Module;

// One area from its corner and extent: the halves, the far corner and the scales. YScale follows
// from the depth the area would have with the screen's proportions.
ViewportDetailsType Area(int left, int top, int wide, int deep, std::uint16_t borderColor) {
  ViewportDetailsType area;
  area.PixelsWide = static_cast<std::uint16_t>(wide);
  area.PixelsDeep = static_cast<std::uint16_t>(deep);
  area.HalfPixelsWide = static_cast<std::uint16_t>(wide / 2);
  area.HalfPixelsDeep = static_cast<std::uint16_t>(deep / 2);
  area.TopLeft = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top)};
  area.BottomRight = {static_cast<std::int16_t>(left + wide), static_cast<std::int16_t>(top + deep)};
  area.XScale = wide / ScreenWidth;
  const std::int32_t maxX = InitGraf::MaxX();
  const std::int32_t effectivePixelsDeep = maxX == 0 ? 0 : std::int32_t{wide} * InitGraf::MaxY() / maxX;
  area.YScale = effectivePixelsDeep / ScreenDepth;
  area.BorderColor = borderColor;
  return area;
}

}  // namespace

double ViewAngle() {
  return ViewAngleRadians;
}
double HalfViewAngle() {
  return ViewAngleRadians / 2;
}
double ScreenDiagonalDistance() {
  return std::hypot(ScreenDepth, ScreenWidth);
}
double ViewInchesPerRadian() {
  return ScreenDiagonalDistance() / ViewAngleRadians;
}

SimulatorViewportsType& SimulatorViewports() {
  return Module.SimulatorViewports;
}

void InitializeViewportInfo(ViewportDetailsType& viewport) {
  viewport.PixelsWide = InitGraf::MaxX();
  viewport.PixelsDeep = InitGraf::MaxY();
  viewport.HalfPixelsWide = static_cast<std::uint16_t>(viewport.PixelsWide / 2);
  viewport.HalfPixelsDeep = static_cast<std::uint16_t>(viewport.PixelsDeep / 2);
  viewport.TopLeft = {0, 0};
  viewport.BottomRight = {static_cast<std::int16_t>(viewport.PixelsWide),
                          static_cast<std::int16_t>(viewport.PixelsDeep)};
}

void InitViewports(SimulatorViewportsType& simulatorViewports) {
  const int maxX = InitGraf::MaxX();
  const int maxY = InitGraf::MaxY();
  const int barDepth = Graph::TextHeight("M") + 2;

  ViewportDetailsType& topBar = simulatorViewports[TopBarViewport];
  ViewportDetailsType& bottomBar = simulatorViewports[BottomBarViewport];
  ViewportDetailsType& asi = simulatorViewports[AsiViewport];
  ViewportDetailsType& vario = simulatorViewports[VarioViewport];
  ViewportDetailsType& glider = simulatorViewports[GliderViewport];
  ViewportDetailsType& pilotEye = simulatorViewports[PilotEyeViewport];

  topBar = Area(0, 0, maxX, barDepth, 13);
  bottomBar = Area(0, maxY - barDepth, maxX, barDepth, 3);
  const int asiTop = topBar.BottomRight.Y + 1;
  asi = Area(2, asiTop, maxX / 5, (bottomBar.TopLeft.Y - topBar.BottomRight.Y) / 2 - 2, 0);
  const int varioTop = asi.BottomRight.Y + 1;
  vario = Area(asi.TopLeft.X, varioTop, asi.PixelsWide, bottomBar.TopLeft.Y - 1 - varioTop, 0);
  const int gliderLeft = asi.BottomRight.X + 2;
  glider = Area(gliderLeft, 0, maxX - gliderLeft, bottomBar.TopLeft.Y - 1, 12);
  pilotEye = Area(0, 0, maxX, bottomBar.TopLeft.Y, 12);
  pilotEye.YScale = pilotEye.PixelsDeep / ScreenDepth;
}

void SetSimulatorViewport(const ViewportDetailsType& viewportDetails) {
  Graph::SetViewPort(viewportDetails.TopLeft.X, viewportDetails.TopLeft.Y, viewportDetails.BottomRight.X,
                     viewportDetails.BottomRight.Y, true);
}

std::uint8_t ReverseOfPage(std::uint8_t page) {
  return InitGraf::PagingOk() ? static_cast<std::uint8_t>(1 - page) : page;
}

void RedirectOutputToPage(std::uint8_t page) {
  if (InitGraf::PagingOk())
    Graph::SetActivePage(page);
}

void ChangeVisualPage(std::uint8_t& page) {
  if (!InitGraf::PagingOk())
    return;
  page = ReverseOfPage(page);
  Graph::SetVisualPage(page);
  User::SetCursorDisplayPage(page);
}

}  // namespace GrWindow
