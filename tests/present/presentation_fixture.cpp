/*
 * Brings the machine and the presentation modules to a known start for each test, and lets a test
 * look at the outcome as pixels of a page or lines of the trace. The machine is powered on before
 * the modules start, and the graphics mode is chosen before the viewport is read. The trace is
 * connected last, so lines from the start-up are not in it. Scripted input comes from a headless
 * host that stays installed as long as its guard object lives.
 */
#include "presentation_fixture.h"

#include <memory>

#include "machine/graph.h"
#include "machine/headless/headless_host.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/trace.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/mult.h"
#include "present/strip.h"
#include "present/text_types.h"
#include "present/title_strap.h"

// Members are built in the order they are declared and destroyed in reverse, so Runner exists
// before Installed takes it and is still there when Installed goes. Swapping the two would break
// that.
struct PresentationTest::HostGuard {
  HostGuard(const std::string& script, const std::filesystem::path& shots)
      : Runner(ScriptOptions(script, shots)), Installed(Runner) {}
  static Headless::Options ScriptOptions(const std::string& script, const std::filesystem::path& shots) {
    Headless::Options options;
    options.ScriptText = script;
    options.ShotsDirectory = shots;
    return options;
  }
  Headless::HeadlessHost Runner;
  Host::Installation Installed;
};

void PresentationTest::SetUp() {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  Sounder::StartModule();
  TitleStrap::StartModule();
  Strip::StartModule();
  Mult::StartModule();
  ScreenText = {};
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  // When this assertion fails, SetUp returns at once and gtest skips the test body.
  ASSERT_TRUE(User::MouseInstalled());
  GrWindow::InitializeViewportInfo(Viewport);
  VisualPage = 0;
  Trace::SetTarget(&TraceStream);
}

void PresentationTest::TearDown() {
  // The stream is a member and dies with the fixture, so the trace must let go of it first.
  Trace::SetTarget(nullptr);
}

std::uint8_t PresentationTest::PixelAt(int x, int y, std::uint16_t page) {
  const auto pixels = Graph::PagePixels(page);
  // Pixels lie row by row and GetMaxX is the last column, hence the + 1: at 640 across, (5, 2) is
  // index 2 * 640 + 5 = 1285.
  return pixels[static_cast<std::size_t>(y * (Graph::GetMaxX() + 1) + x)];
}

std::uint8_t PresentationTest::ActivePixelAt(int x, int y) {
  return PixelAt(x, y, Graph::GetActivePage());
}

void PresentationTest::ClearActivePage(std::uint16_t color) {
  Graph::SetFillStyle(Graph::SolidFill, color);
  Graph::Bar(0, 0, Graph::GetMaxX(), Graph::GetMaxY());
}

std::vector<bool> PresentationTest::PixelsOfValue(std::uint8_t value) {
  const auto pixels = Graph::PagePixels(Graph::GetActivePage());
  std::vector<bool> found(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i)
    found[i] = pixels[i] == value;
  return found;
}

int PresentationTest::TraceCount(const std::string& line) const {
  // Whole lines are compared, so a search for "tone 6" does not count "tone 60".
  std::istringstream lines(TraceStream.str());
  int count = 0;
  for (std::string each; std::getline(lines, each);)
    count += each == line ? 1 : 0;
  return count;
}

std::shared_ptr<PresentationTest::HostGuard> PresentationTest::MakeHost(const std::string& script,
                                                                        const std::filesystem::path& shots) {
  // A wait ends on a press, so the release of a script's last click may still be to come when its host
  // goes: each script starts with the buttons up, as a person's hand would be.
  MouseDriver::HostSetButtons(0);
  // A shared_ptr remembers how to delete its object from the moment it is made, so the template in
  // the header can drop a HostGuard it knows only by declaration.
  return std::make_shared<HostGuard>(script, shots);
}
