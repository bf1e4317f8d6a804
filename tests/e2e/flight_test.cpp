// Flights in the behind-view simulator, played by headless scripts in virtual time: the program
// starts graphics and hands the glider to the script's mouse until a button ends the flight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "glider/backdrop.h"
#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "glider/working_screen.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/headless/headless_host.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/global_texts.h"
#include "support/text_lines.h"

namespace {

// What a flight left behind when it ended.
struct FlightRecord {
  std::vector<std::string> Trace;
  double Bank = 0.0;
  double Elevation = 0.0;
  double Heading = 0.0;
  bool Stalled = false;
  int FeatureOneX = 0;
  std::uint64_t EndedAtMs = 0;  // virtual time since the run began
  GrWindow::ViewportDetailsType Viewport;
  std::uint8_t VisualPage = 0;
  std::optional<int> ExitCode;  // set when the flight ended the program
  std::string Errors;
};

// The tones the speaker played, in order: their frequencies, 0 for silence.
std::vector<int> Tones(const std::vector<std::string>& trace) {
  std::vector<int> tones;
  for (const std::string& line : trace) {
    if (line == "tone off") {
      tones.push_back(0);
    } else if (line.rfind("tone ", 0) == 0) {
      tones.push_back(std::stoi(line.substr(5)));
    }
  }
  return tones;
}

class Flight : public testing::Test {
 protected:
  void SetUp() override {
    Shots =
        std::filesystem::temp_directory_path() /
        ("ridgelift-flight-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(Shots);
    std::filesystem::create_directories(Shots);
  }
  void TearDown() override {
    Machine::PowerOn();
    std::filesystem::remove_all(Shots);
  }

  // Starts the working graphics mode on a headless host playing the script, runs beforeFlight (a
  // lesson's own reading of the mouse, say), then one flight with the sail buzz.
  FlightRecord Fly(const std::string& script, const std::function<void()>& beforeFlight = {},
                   std::optional<GrWindow::ViewportDetailsType> viewport = {}) {
    FlightRecord record;
    std::ostringstream trace;
    testing::internal::CaptureStderr();
    try {
      Headless::Options options;
      options.ScriptText = script;
      options.ScriptName = "flight.script";
      options.ShotsDirectory = Shots;
      Headless::HeadlessHost host(options);
      const Host::Installation installed(host);
      StartTheFlightModules();
      GlobalTexts.YouHaveControl = "You have control: fly with the mouse, click to stop.";
      if (viewport) {
        record.Viewport = *viewport;
      } else {
        GrWindow::InitializeViewportInfo(record.Viewport);
      }
      Trace::SetTarget(&trace);
      if (beforeFlight)
        beforeFlight();
      Simulate::StandardBehindView(record.Viewport, true, record.VisualPage);
      record.EndedAtMs = Clock::MillisecondsSinceStart();
    } catch (const ProgramExit& exit) {
      record.ExitCode = exit.ExitCode();
    }
    Trace::SetTarget(nullptr);
    record.Errors = testing::internal::GetCapturedStderr();
    record.Trace = TextLines::Split(trace.str());
    record.Bank = GlidModl::Bank;
    record.Elevation = GlidModl::Elevation;
    record.Heading = GlidModl::Heading;
    record.Stalled = GlidModl::Stalled;
    record.FeatureOneX = Backdrop::HorizonPolygonsArray()[1][1].X;
    return record;
  }

  // The mouse held at (x, y) for a while, then the left button.
  FlightRecord FlyHeld(int x, int y, int milliseconds) {
    return Fly("move " + std::to_string(x) + " " + std::to_string(y) + "\nwait " +
               std::to_string(milliseconds) + "\npress left\nrelease\n");
  }

  std::filesystem::path Shots;
};

TEST_F(Flight, TheMouseRightOfCentreBanksRightToTheLimitAndTurnsRight) {
  // Flights held a little longer each time than one step of the model, which comes every third tick.
  std::vector<FlightRecord> flights;
  for (const int ms : {200, 400, 600, 800, 1000})
    flights.push_back(FlyHeld(560, 174, ms));
  const FlightRecord longer = FlyHeld(560, 174, 2000);

  EXPECT_GT(flights.front().Bank, Maths::PiAndThreeQuarters);  // rolling right
  EXPECT_LT(flights.front().Bank, Maths::TwoPi);
  EXPECT_EQ(longer.Bank, Maths::PiAndThreeQuarters);  // held at 45 degrees
  for (std::size_t i = 1; i < flights.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(flights[i].Bank, flights[i - 1].Bank);
    EXPECT_LT(flights[i].Heading, flights[i - 1].Heading);          // a right turn
    EXPECT_LT(flights[i].FeatureOneX, flights[i - 1].FeatureOneX);  // the horizon slides left
  }
}

// A hang glider at its trim speed of about 22 mph (9.8 m/s) turns at g tan(bank) / airspeed: some
// 57 degrees a second at 45 degrees of bank. One step of the model a tick would turn it three times
// as fast.
TEST_F(Flight, AFortyFiveDegreeBankTurnsAsFastAsAHangGliderDoes) {
  const FlightRecord settled = FlyHeld(560, 174, 2000);
  const FlightRecord later = FlyHeld(560, 174, 3000);
  ASSERT_EQ(settled.Bank, Maths::PiAndThreeQuarters);
  const double seconds = static_cast<double>(later.EndedAtMs - settled.EndedAtMs) / 1000.0;
  const double turned = std::remainder(settled.Heading - later.Heading, Maths::TwoPi);
  const double degreesPerSecond = turned / seconds * 180.0 / Maths::Pi;
  EXPECT_GT(degreesPerSecond, 40.0);
  EXPECT_LT(degreesPerSecond, 70.0);
}

TEST_F(Flight, PushedUpTheNoseRisesStallsAndDrops) {
  std::vector<FlightRecord> flights;
  for (int ms = 250; ms <= 6000; ms += 250)
    flights.push_back(FlyHeld(319, 0, ms));

  EXPECT_GT(flights[1].Elevation, flights[0].Elevation);
  EXPECT_GT(flights[0].Elevation, 0.0);
  std::size_t stall = 0;
  while (stall < flights.size() && !flights[stall].Stalled)
    ++stall;
  ASSERT_LT(stall, flights.size());
  EXPECT_GT(flights[stall].Elevation, GlidModl::StallAngle - 0.02);
  for (std::size_t i = 0; i < stall; ++i)
    EXPECT_LE(flights[i].Elevation, GlidModl::StallAngle + 0.01);
  bool nosedDown = false;
  for (std::size_t i = stall; i < flights.size() && flights[i].Stalled; ++i) {
    nosedDown = nosedDown || flights[i].Elevation < 0.0;
  }
  EXPECT_TRUE(nosedDown);
}

TEST_F(Flight, TheBuzzFallsSilentAsTheNoseRisesAndReturnsAfterTheStall) {
  const FlightRecord flight = FlyHeld(319, 0, 6000);
  const std::vector<int> tones = Tones(flight.Trace);
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones.front(), 23);  // level flight
  std::size_t silence = 0;
  while (silence < tones.size() && tones[silence] != 0)
    ++silence;
  ASSERT_LT(silence, tones.size());
  for (std::size_t i = 1; i < silence; ++i)
    EXPECT_LT(tones[i], tones[i - 1]);  // falling as the nose rises
  EXPECT_EQ(tones[silence - 1], 20);
  ASSERT_LT(silence + 1, tones.size());
  EXPECT_GE(tones[silence + 1], 20);  // the nose drops and the buzz returns
  EXPECT_EQ(tones.back(), 0);         // and the sound stops with the flight
}

TEST_F(Flight, BothButtonsTogetherDoNotEndTheFlightOneDoes) {
  const FlightRecord both = Fly("wait 300\npress both\nwait 500\nrelease\nwait 300\npress right\nrelease\n");
  EXPECT_FALSE(both.ExitCode);
  EXPECT_GE(both.EndedAtMs, 1100u);
  EXPECT_LT(both.EndedAtMs, 1400u);

  const FlightRecord one = Fly("wait 300\npress right\nrelease\n");
  EXPECT_FALSE(one.ExitCode);
  EXPECT_LT(one.EndedAtMs, 500u);
}

TEST_F(Flight, AButtonHeldFromTheScreenBeforeCountsOnlyOnceLetGo) {
  const auto pressBeforeTheFlight = [] {
    while (User::MouseButton != User::ButtonType::LeftB) {
      User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
    }
  };
  const FlightRecord flight =
      Fly("press left\nwait 500\nrelease\nwait 300\npress left\nrelease\n", pressBeforeTheFlight);
  EXPECT_FALSE(flight.ExitCode);
  EXPECT_GE(flight.EndedAtMs, 800u);
}

TEST_F(Flight, TheFlightFramesTheTraceAndGivesTheScreenBack) {
  GrWindow::ViewportDetailsType smaller;
  smaller.PixelsWide = 300;
  smaller.PixelsDeep = 200;
  smaller.TopLeft = {100, 50};
  smaller.BottomRight = {400, 250};
  const FlightRecord flight = Fly("wait 200\npress left\nrelease\n", {}, smaller);
  EXPECT_EQ(flight.Viewport.PixelsWide, 639);
  EXPECT_EQ(flight.Viewport.PixelsDeep, 349);
  EXPECT_EQ(flight.Viewport.TopLeft, (PointType{0, 0}));
  EXPECT_EQ(flight.Viewport.BottomRight, (PointType{639, 349}));
  Graph::ViewPortType settings;
  Graph::GetViewSettings(settings);
  EXPECT_EQ(settings.X1, 0);
  EXPECT_EQ(settings.Y2, 349);
  EXPECT_EQ(Graph::GetVisualPage(), flight.VisualPage);
  ASSERT_GE(flight.Trace.size(), 2u);
  EXPECT_EQ(flight.Trace.front(), "sim begin");
  EXPECT_EQ(flight.Trace.back(), "sim end");
  EXPECT_EQ(Timer::GetUserTimerHandler(), nullptr);
}

TEST_F(Flight, TheStatusLineShowsDuringTheFlightAndIsClearedAfter) {
  const FlightRecord flight = FlyHeld(400, 174, 300);
  const auto statusPixels = [](std::uint16_t page) {
    int count = 0;
    for (std::size_t i = 340 * 640; i < 350 * 640; ++i)
      count += Graph::PagePixels(page)[i] == 7 ? 1 : 0;
    return count;
  };
  EXPECT_GT(statusPixels(static_cast<std::uint16_t>(1 - flight.VisualPage)), 0);
  EXPECT_EQ(statusPixels(flight.VisualPage), 0);
}

TEST_F(Flight, ClosingTheWindowMidFlightStillRestoresTheTimerAndTheSound) {
  const FlightRecord flight = Fly("move 319 100\nwait 300\n");  // the script runs out mid-flight
  ASSERT_TRUE(flight.ExitCode);
  EXPECT_EQ(*flight.ExitCode, ExitCodes::ScriptEnded);
  EXPECT_EQ(Timer::GetUserTimerHandler(), nullptr);
  EXPECT_EQ(Speaker::CurrentFrequency(), 0);
  EXPECT_FALSE(Sounder::SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr);
  EXPECT_EQ(flight.Trace.back(), "sim end");
}

TEST_F(Flight, ScreenshotsOfAFlight) {
  const FlightRecord flight =
      Fly("wait 300\nshot level\nmove 600 174\nwait 500\nshot banked\nmove 319 20\nwait 1500\nshot climb\n"
          "move 200 300\nwait 800\nshot dive\npress left\nrelease\n");
  EXPECT_FALSE(flight.ExitCode);
  for (const char* name : {"level", "banked", "climb", "dive"}) {
    EXPECT_TRUE(std::filesystem::exists(Shots / (std::string(name) + ".png"))) << name;
  }
}

}  // namespace
