// One pass of the behind-view simulator (the whole pilot's-eye picture drawn into the hidden page)
// beside a memcpy of one 640x350 page, the floor, measured in the same run. The pass also reports
// its time as a multiple of the memcpy: the counter "memcpys".
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "machine/machine.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"

namespace {

constexpr std::size_t PageBytes = 640 * 350;

void CopyPage(const std::vector<std::uint8_t>& from, std::vector<std::uint8_t>& to) {
  std::memcpy(to.data(), from.data(), PageBytes);
  benchmark::DoNotOptimize(to.data());
  benchmark::ClobberMemory();
}

void MemcpyOfOnePage(benchmark::State& state) {
  std::vector<std::uint8_t> from(PageBytes, 3);
  std::vector<std::uint8_t> to(PageBytes);
  for (auto _ : state)
    CopyPage(from, to);
}

// The floor measured next to the pass, so that both see the same load on the machine: the fastest
// of a few short runs of copies.
double MemcpyNanoseconds() {
  std::vector<std::uint8_t> from(PageBytes, 3);
  std::vector<std::uint8_t> to(PageBytes);
  constexpr int Copies = 1000;
  double fastest = 0.0;
  for (int run = 0; run < 10; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int copy = 0; copy < Copies; ++copy)
      CopyPage(from, to);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const double each = elapsed.count() / Copies;
    if (run == 0 || each < fastest)
      fastest = each;
  }
  return fastest;
}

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
  const double floor = MemcpyNanoseconds();
  const auto start = std::chrono::steady_clock::now();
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
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  const double pass = elapsed.count() / static_cast<double>(state.iterations());
  state.counters["memcpys"] = pass / floor;
}

}  // namespace

BENCHMARK(MemcpyOfOnePage);
BENCHMARK(SimulatorPass);

BENCHMARK_MAIN();
