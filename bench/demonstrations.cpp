// One picture of each kind of the lessons' direct-manipulation demonstrations (the band under the
// strap refilled and the figure drawn at the mouse's angle, on the hidden page) beside a memcpy of
// one 640x350 page measured in the same run: the counter "memcpys" gives a picture's time in page
// copies. The user sees one such picture per mouse reading.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "lessons/demonstrations.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "present/title_strap.h"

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

// The fastest of a few short runs of copies, next to the pictures, so that both see the same load.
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

// The mouse swept across the screen, 20 pixels a picture; figure draws at that position.
void Pictures(
    benchmark::State& state,
    const std::function<void(std::int16_t mouse, const GrWindow::ViewportDetailsType& viewport)>& figure) {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  TitleStrap::StartModule();
  GlidModl::StartModule();
  BhndGlid::StartModule();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  BhndGlid::AirplaneDetails.PilotRequired = true;
  BhndGlid::AirplaneDetails.WiresRequired = true;
  BhndGlid::InitAirplaneDetails(viewport, BhndGlid::AirplaneDetails);
  GrWindow::RedirectOutputToPage(1);
  TitleStrap::EmbossedTitleOnStrap(59, "Control - Basics", 63, 3);

  int picture = 0;
  const double floor = MemcpyNanoseconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto mouse = static_cast<std::int16_t>(picture * 20 % 640);
    ++picture;
    Graph::SetFillStyle(Graph::SolidFill, Demonstrations::BackgroundColor);
    Graph::Bar(0, TitleStrap::BottomOfTitle(), 639, Demonstrations::BandBottom);
    figure(mouse, viewport);
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["memcpys"] = elapsed.count() / static_cast<double>(state.iterations()) / floor;
}

constexpr PointType ProfileOffset{79, -43};

void PitchPicture(benchmark::State& state) {
  Pictures(state, [](std::int16_t mouse, const GrWindow::ViewportDetailsType&) {
    const double elevation = Demonstrations::PitchAngle(static_cast<std::int16_t>(mouse * 349 / 639));
    Hang2D::HangGliderSideView(ProfileOffset, elevation, -1.5 * elevation, 1.0);
  });
}

void RollPicture(benchmark::State& state) {
  Pictures(state, [](std::int16_t mouse, const GrWindow::ViewportDetailsType& viewport) {
    const double bank = Demonstrations::RollOrYawAngle(mouse);
    User::MouseX = mouse;
    BhndGlid::CalculateAirplaneBehindView(std::sin(bank), std::cos(bank), BhndGlid::AirplaneDetails,
                                          viewport);
    BhndGlid::DrawAirplane(BhndGlid::AirplaneDetails);
  });
}

void YawPicture(benchmark::State& state) {
  Pictures(state, [](std::int16_t mouse, const GrWindow::ViewportDetailsType&) {
    Hang2D::HangGliderTopView({0, -20}, Demonstrations::RollOrYawAngle(mouse), 1.0);
  });
}

}  // namespace

BENCHMARK(MemcpyOfOnePage);
BENCHMARK(PitchPicture);
BENCHMARK(RollPicture);
BENCHMARK(YawPicture);

BENCHMARK_MAIN();
