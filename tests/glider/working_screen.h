// A fixture for the glider's tests: the working graphics mode (640x350, two pages) freshly started,
// every module at its start values, drawing to page 0 in the full screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"

// Powers the machine on with every module a flight uses at its start values, in the working mode
// with the mouse found, on whatever host is installed.
inline void StartTheFlightModules() {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  Sounder::StartModule();
  GlidModl::StartModule();
  BhndGlid::StartModule();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  User::MouseInstalled();
}

class WorkingScreen : public testing::Test {
 protected:
  void SetUp() override {
    StartTheFlightModules();
    GrWindow::InitViewports(GrWindow::SimulatorViewports());
  }

  static const GrWindow::ViewportDetailsType& PilotEye() {
    return GrWindow::SimulatorViewports()[GrWindow::PilotEyeViewport];
  }

  static std::uint8_t PixelAt(int x, int y, std::uint16_t page = 0) {
    return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
  }
};
