// One pass of the behind-view simulator (the whole pilot's-eye picture drawn into the hidden page)
// beside a memcpy of one 640x350 page, the floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "machine/machine.h"
#include "page_copy.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"

namespace {

struct PoseType {
  double Bank, Elevation, Heading;
  std::int16_t MouseX;
};

// A turn from a right bank to a left one with the nose going down and up: every pass differs, the
// features slide through the view and the pilot swings.
std::array<PoseType, 16> Poses() {
  std::array<PoseType, 16> poses{};
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(poses.size());
    poses[i] = {Maths::QuarterPi * std::sin(Maths::TwoPi * t), 0.25 * std::cos(Maths::TwoPi * t) - 0.1,
                Maths::TwoPi * t, static_cast<std::int16_t>(120 + 400 * t)};
  }
  return poses;
}

void SimulatorPass(benchmark::State& state) {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  Sounder::StartModule();
  GlidModl::StartModule();
  BhndGlid::StartModule();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  GrWindow::InitViewports(GrWindow::SimulatorViewports());
  const GrWindow::ViewportDetailsType& pilotEye = GrWindow::SimulatorViewports()[GrWindow::PilotEyeViewport];
  Simulate::StandardBehindViewInitialisations(pilotEye);
  GrWindow::RedirectOutputToPage(1);
  GrWindow::SetSimulatorViewport(pilotEye);

  const std::array<PoseType, 16> poses = Poses();
  std::size_t next = 0;
  for (auto _ : state) {
    const PoseType& pose = poses[next];
    next = (next + 1) % poses.size();
    GlidModl::Bank = pose.Bank < 0 ? pose.Bank + Maths::TwoPi : pose.Bank;
    GlidModl::SinBank = std::sin(pose.Bank);
    GlidModl::CosBank = std::cos(pose.Bank);
    GlidModl::Elevation = pose.Elevation;
    GlidModl::Heading = pose.Heading;
    User::MouseX = pose.MouseX;
    BhndGlid::ScreenUpdate(GlidModl::SinBank, GlidModl::CosBank, pilotEye);
    benchmark::ClobberMemory();
  }
}

}  // namespace

using PageCopyFloor::PageCopy;
BENCHMARK(PageCopy);
BENCHMARK(SimulatorPass);

int main(int argc, char** argv) {
  return PageCopyFloor::RunBenchmarks(argc, argv);
}
