// The principles diagrams: the glide's track in virtual time (its start, its length, its sink, the
// thermal's window), the timer handler put back however the glide ends, and the arrows tilted
// about the side-view axis, whose points the component and resultant arrows take up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "glider/hang_2d.h"
#include "glider/working_screen.h"
#include "lessons/principles_diagrams.h"
#include "lessons/sections.h"
#include "machine/graph.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/timer.h"
#include "platform/gr_window.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "ticking_clock.h"

namespace {

// Virtual time with the PC's timer ticks, and where the glider stood at every read of the mouse,
// which the glide makes once a picture. It can end the run at a given read, as a closed window does.
class GlideHost final : public Host::Backend {
 public:
  struct Place {
    std::uint64_t AtMs = 0;
    PointType Offset;
  };

  GlideHost() : Installed(*this) {}

  std::uint64_t MillisecondsNow() override { return Clock.NowMs(); }
  void Delay(std::uint32_t milliseconds) override { Clock.Advance(milliseconds); }
  void BeforeMouseRead() override {
    Clock.Advance(1);
    Track.push_back({Clock.NowMs(), Sections::Principles.SideViewOffset});
    if (EndAtRead && Track.size() == *EndAtRead)
      throw ProgramExit(1);
  }
  bool DisplayAvailable() override { return true; }
  void SpeakerChanged(std::uint16_t) override {}

  std::vector<Place> Track;
  std::optional<std::size_t> EndAtRead;

 private:
  TickingClock Clock;
  Host::Installation Installed;
};

class PrinciplesDiagramsTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    Timer::SetUserTimerHandler(nullptr);
    Host.reset();
    Machine::PowerOn();
  }

  // A fresh machine in the working mode, the section's offset and the tilted arrows at (0, 0).
  void Start() {
    Host.reset();
    Host = std::make_unique<GlideHost>();
    StartTheFlightModules();
    Sections::StartModule();
    PrinciplesDiagrams::StartModule();
  }

  const std::vector<GlideHost::Place>& Glide(std::uint8_t glideRatio, bool thermal, bool fast = false) {
    std::uint8_t visualPage = 0;
    if (fast) {
      PrinciplesDiagrams::FastAnimatedGlide(glideRatio, thermal, visualPage);
    } else {
      PrinciplesDiagrams::AnimatedGlide(glideRatio, thermal, visualPage);
    }
    return Host->Track;
  }

  std::unique_ptr<GlideHost> Host;
};

double Seconds(const GlideHost::Place& place) {
  return static_cast<double>(place.AtMs) / 1000.0;
}

// 638 pixels at 9.5 pixels a unit: about 67.2 units, whatever the glide ratio; the sink is that
// over the glide ratio, 9.5 pixels a unit, over the pixels' aspect.
TEST_F(PrinciplesDiagramsTest, TheGlideCrossesTheScreenInItsTimeAndSinksByItsRatio) {
  struct Row {
    std::uint8_t GlideRatio;
    bool Fast;
    double Seconds;
    int SinkPixels;
  };
  for (const Row& row :
       {Row{8, false, 7.5, 59}, Row{12, false, 7.5, 39}, Row{12, true, 5.4, 39}, Row{6, true, 5.4, 78}}) {
    SCOPED_TRACE(testing::Message() << "glide ratio " << int{row.GlideRatio} << (row.Fast ? " fast" : ""));
    Start();
    const std::vector<GlideHost::Place>& track = Glide(row.GlideRatio, false, row.Fast);
    ASSERT_FALSE(track.empty());
    EXPECT_EQ(track.front().Offset, (PointType{319, 34})) << "the first picture at the top middle";
    const GlideHost::Place& last = track.back();
    EXPECT_NEAR(Seconds(last), row.Seconds, 0.1);
    EXPECT_LE(last.Offset.X, -319);
    EXPECT_NEAR(last.Offset.Y - 34, row.SinkPixels, 1);
    EXPECT_EQ(Sections::Principles.SideViewOffset, last.Offset) << "the glider's last place kept";
    // Placed by the time on the timer: half way across at half the time.
    const auto half = std::find_if(track.begin(), track.end(),
                                   [](const GlideHost::Place& place) { return place.Offset.X <= 0; });
    ASSERT_NE(half, track.end());
    EXPECT_NEAR(Seconds(*half), row.Seconds / 2, 0.1);
  }
}

// Only while the glider's offset lies between -70 and 179 does it rise with the thermal, which
// rises 2.235 units a second, about 21 pixels; before, it glides as in still air, and after, it
// keeps the height it gained.
TEST_F(PrinciplesDiagramsTest, TheGliderRisesWithTheThermalOnlyInsideIt) {
  const std::vector<GlideHost::Place> still = Glide(8, false);
  Start();
  const std::vector<GlideHost::Place>& thermal = Glide(8, true);
  ASSERT_EQ(thermal.size(), still.size());

  int riseOnLeaving = 0;
  std::optional<double> entered, left;
  for (std::size_t picture = 0; picture < still.size(); ++picture) {
    const PointType place = thermal[picture].Offset;
    ASSERT_EQ(place.X, still[picture].Offset.X);
    const int rise = still[picture].Offset.Y - place.Y;
    // The offset read after a picture is the one drawn; the rise drawn comes from the picture before.
    const int x = picture == 0 ? place.X : thermal[picture - 1].Offset.X;
    if (x >= 179) {
      EXPECT_EQ(rise, 0) << "before the thermal, at x " << x;
    } else if (x > -70) {
      entered = entered.value_or(Seconds(thermal[picture]));
      left = Seconds(thermal[picture]);
      riseOnLeaving = rise;
    } else {
      EXPECT_EQ(rise, riseOnLeaving) << "after the thermal, at x " << x;
    }
  }
  ASSERT_TRUE(entered && left);
  const double risePerSecond = 2.235 * 9.5;
  EXPECT_NEAR(riseOnLeaving, (*left - *entered) * risePerSecond, 3.0);
  EXPECT_GT(riseOnLeaving, still.back().Offset.Y - 34) << "the thermal rises faster than the glider sinks";
}

// The glide installs the tick routine for itself and puts back the handler it found, also when the
// run ends in the middle of it; the counters stop with it.
void SomeoneElsesHandler() {}

TEST_F(PrinciplesDiagramsTest, TheTimerHandlerIsPutBackHoweverTheGlideEnds) {
  const Timer::Handler before = SomeoneElsesHandler;
  for (std::optional<std::size_t> endAtRead :
       {std::optional<std::size_t>{}, std::optional<std::size_t>{500}}) {
    SCOPED_TRACE(endAtRead ? "ended by the host" : "to its end");
    Timer::SetUserTimerHandler(before);
    Host->EndAtRead = endAtRead;
    Host->Track.clear();
    if (endAtRead) {
      EXPECT_THROW(Glide(8, true), ProgramExit);
      EXPECT_EQ(Host->Track.size(), *endAtRead);
    } else {
      Glide(8, true);
    }
    EXPECT_EQ(Timer::GetUserTimerHandler(), before);
    const std::uint16_t ticks = Sounder::GeneralPurposeTimer;
    Timer::Tick();
    EXPECT_EQ(Sounder::GeneralPurposeTimer, ticks);
  }
}

int Count(std::uint8_t value) {
  const auto pixels = Graph::PagePixels(Graph::GetActivePage());
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), value));
}

std::uint8_t PixelAt(PointType point) {
  return Graph::PagePixels(Graph::GetActivePage())[static_cast<std::size_t>(point.Y * 640 + point.X)];
}

PointType Tilted(PointType point, double angle) {
  Maths::RotatePointAboutAxis(Hang2D::SideViewRotationAxis, angle, point);
  return point;
}

// Lift and drag turn a quarter radian more than the wing, about the side-view axis; the weight
// never turns. The components and the resultant are drawn from the points of the last tilt.
TEST_F(PrinciplesDiagramsTest, TiltedArrowsTurnAboutTheSideViewAxisAndLeaveTheirPoints) {
  constexpr std::uint8_t LiftPixel = 57 & 15, DragPixel = 61 & 15, WeightPixel = 0;
  constexpr std::uint8_t ComponentPixel = 60 & 15, ResultantPixel = 20 & 15;
  Graph::SetFillStyle(Graph::SolidFill, 11);
  Graph::Bar(0, 0, 639, 349);
  PrinciplesDiagrams::LiftWeightAndDragTiltedVectorsAnnotation(0.0);
  // Just short of each head, on the shaft.
  const PointType liftNearHead = Tilted({260, 66}, 0.25);
  const PointType dragNearHead = Tilted({502, 165}, 0.25);
  EXPECT_EQ(PixelAt(liftNearHead), LiftPixel);
  EXPECT_EQ(PixelAt(dragNearHead), DragPixel);
  EXPECT_NE(PixelAt({260, 66}), LiftPixel) << "the upright lift is not drawn";
  EXPECT_EQ(PixelAt({260, 260}), WeightPixel) << "the weight stays upright";

  EXPECT_EQ(Count(ComponentPixel), 0);
  PrinciplesDiagrams::LiftHorizontalComponentAnnotation();
  const PointType liftTail = Tilted({260, 130}, 0.25), liftHead = Tilted({260, 60}, 0.25);
  const PointType dragTail = Tilted({480, 165}, 0.25);
  EXPECT_EQ(PixelAt({static_cast<std::int16_t>((liftTail.X + liftHead.X) / 2), liftTail.Y}), ComponentPixel);
  EXPECT_EQ(PixelAt({static_cast<std::int16_t>(dragTail.X + 10), static_cast<std::int16_t>(dragTail.Y + 15)}),
            ComponentPixel);

  PrinciplesDiagrams::VerticalResultantAnnotation();
  EXPECT_EQ(PixelAt({260, static_cast<std::int16_t>(liftHead.Y)}), ResultantPixel)
      << "the resultant reaches above the lift's head";
}

}  // namespace
