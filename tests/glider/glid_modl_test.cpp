#include "glider/glid_modl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gr_window.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "working_screen.h"

namespace {

constexpr double Dt = 1.0 / 18.2;  // one tick

class GliderModel : public WorkingScreen {
 protected:
  void SetUp() override {
    WorkingScreen::SetUp();
    GlidModl::Initialise();
  }

  static void Step(std::uint16_t ticks = 1) {
    Sounder::DeltaTime = ticks;
    GlidModl::GetGliderInfo();
  }

  static void MouseAt(int x, int y) {
    User::MouseX = static_cast<std::int16_t>(x);
    User::MouseY = static_cast<std::int16_t>(y);
  }

  static void PoseBank(double bank) {
    GlidModl::Bank = bank;
    GlidModl::SinBank = std::sin(bank);
    GlidModl::CosBank = std::cos(bank);
  }
};

TEST_F(GliderModel, InitialiseCentresTheMouseAndKeepsAFixedElevationOnRequest) {
  EXPECT_EQ(GlidModl::MidX, 319);
  EXPECT_EQ(GlidModl::MidY, 174);
  EXPECT_EQ(User::MouseX, 319);
  EXPECT_EQ(User::MouseY, 174);
  EXPECT_EQ(User::OldMouseX, 319);

  GlidModl::Elevation = -0.0982;
  GlidModl::Initialise();
  EXPECT_EQ(GlidModl::Elevation, 0.0);

  GlidModl::FixedNonZeroElevationForStallResponse = true;
  GlidModl::Elevation = -0.0982;
  GlidModl::Initialise();
  EXPECT_EQ(GlidModl::Elevation, -0.0982);
}

TEST_F(GliderModel, TheStepTakesEveryCountedTickAndLeavesNone) {
  Sounder::DeltaTime = 7;
  GlidModl::GetGliderInfo();
  EXPECT_EQ(Sounder::DeltaTime.load(), 0);
  EXPECT_DOUBLE_EQ(GlidModl::DeltaTimeReal, 7 / 18.2);
}

TEST_F(GliderModel, WeightShiftFollowsTheMouse) {
  struct Case {
    int X, Y;
    double SinElevation;
    double PilotSpanwise, PilotChordwise, MassSpanwise, MassChordwise;
  };
  const double factor = 82.0 / 111.0;
  const std::vector<Case> cases = {
      {319, 174, 0.0, 0.0, 0.0, 0.0, 0.0},
      {639, 0, 0.0, 320 * 0.5 / 319, 1.5, 320 * 0.5 / 319 * factor, 1.5 * factor},
      {0, 349, 0.0, -0.5, -175 * 1.5 / 174, -0.5 * factor, -175 * 1.5 / 174 * factor},
      // The pilot hanging below swings back as the nose rises.
      {319, 174, 0.1, 0.0, 0.0, 0.0, -0.45 * factor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    MouseAt(c.X, c.Y);
    GlidModl::SinElevation = c.SinElevation;
    Step(0);
    const GlidModl::WeightShiftType& shift = GlidModl::WeightShift;
    EXPECT_NEAR(shift.Pilot.Spanwise, c.PilotSpanwise, 1e-12);
    EXPECT_NEAR(shift.Pilot.Chordwise, c.PilotChordwise, 1e-12);
    EXPECT_NEAR(shift.OverallCenterOfMass.Spanwise, c.MassSpanwise, 1e-12);
    EXPECT_NEAR(shift.OverallCenterOfMass.Chordwise, c.MassChordwise, 1e-12);
  }
}

TEST_F(GliderModel, AStepWithoutATickOnlyAddsTheHeadingRate) {
  PoseBank(0.3);
  GlidModl::RollRate = 0.2;
  GlidModl::YawRate = 0.1;
  GlidModl::Elevation = 0.05;
  GlidModl::Heading = 1.0;
  MouseAt(500, 100);
  Step(0);
  EXPECT_EQ(GlidModl::Bank, 0.3);
  EXPECT_EQ(GlidModl::RollRate, 0.2);
  EXPECT_EQ(GlidModl::YawRate, 0.1);
  EXPECT_EQ(GlidModl::Elevation, 0.05);
  EXPECT_DOUBLE_EQ(GlidModl::HeadingRate, 0.1 * std::cos(0.3));
  EXPECT_DOUBLE_EQ(GlidModl::Heading, 1.0 + 0.1 * std::cos(0.3));
}

TEST_F(GliderModel, AtRestWithTheMouseCentredNothingMoves) {
  GlidModl::Heading = 1.0;
  Step(3);
  EXPECT_EQ(GlidModl::Bank, 0.0);
  EXPECT_EQ(GlidModl::RollRate, 0.0);
  EXPECT_EQ(GlidModl::Elevation, 0.0);
  EXPECT_EQ(GlidModl::YawRate, 0.0);
  EXPECT_EQ(GlidModl::Heading, 1.0);
  EXPECT_FALSE(GlidModl::Stalled);
}

TEST_F(GliderModel, TheMouseAtTheRightEdgeRollsRightToTheBankLimit) {
  MouseAt(639, 174);
  Step();
  EXPECT_GT(GlidModl::Bank, Maths::PiAndThreeQuarters);  // through 2 pi: banked right
  EXPECT_LT(GlidModl::Bank, Maths::TwoPi);
  double previous = GlidModl::Bank;
  for (int step = 0; step < 100 && GlidModl::Bank != Maths::PiAndThreeQuarters; ++step) {
    Step();
    EXPECT_LE(GlidModl::Bank, previous);
    previous = GlidModl::Bank;
  }
  EXPECT_EQ(GlidModl::Bank, Maths::PiAndThreeQuarters);
  EXPECT_EQ(GlidModl::RollRate, 0.0);
  EXPECT_DOUBLE_EQ(GlidModl::SinBank, std::sin(Maths::PiAndThreeQuarters));
}

TEST_F(GliderModel, BankWrapsIntoOneTurn) {
  PoseBank(0.1);
  GlidModl::RollRate = 6.0;
  Step();
  EXPECT_NEAR(GlidModl::Bank, 0.1 - GlidModl::RollRate * Dt + Maths::TwoPi, 1e-12);
}

TEST_F(GliderModel, ResistanceStopsARotationButNeverReversesIt) {
  GlidModl::RollRate = 0.5;
  GlidModl::YawRate = 0.3;
  Step(4);  // long enough for the resistance to exceed the rate
  EXPECT_EQ(GlidModl::RollRate, 0.0);
  EXPECT_EQ(GlidModl::YawRate, 0.0);
}

// The inertia shows in the rate one step gives from rest, the resistance in how much of a rate the
// next step takes away.
TEST_F(GliderModel, TheSwitchesSetInertiaAndResistance) {
  struct Case {
    std::string Name;
    bool Sluggish, NoResist, HighResist;
    double Inertia, RollResist, YawResist;
  };
  const std::vector<Case> cases = {
      {"standard", false, false, false, 105.035, -511.588, -511.588},
      {"sluggish", true, false, false, 1050.35, -511.588, -511.588},
      {"no resist", false, true, false, 105.035, -255.794, -511.588},
      {"high resist", false, false, true, 105.035, -1023.18, -511.588},
      {"no resist before high", false, true, true, 105.035, -255.794, -511.588},
      {"sluggish atlas", true, false, true, 1050.35, -1023.18, -511.588},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GlidModl::StartModule();
    GlidModl::SluggishRollForControlSectionDemo = c.Sluggish;
    GlidModl::NoResistForControlSectionDemo = c.NoResist;
    GlidModl::HighRollResistForAtlas = c.HighResist;
    GlidModl::PitchAllowed = false;
    GlidModl::Initialise();

    MouseAt(639, 174);
    Step();
    const double moment = 9.8 * 111.0 * GlidModl::WeightShift.OverallCenterOfMass.Spanwise;
    const double firstRoll = GlidModl::RollRate;
    EXPECT_NEAR(moment * Dt / firstRoll, c.Inertia, 0.01);
    MouseAt(319, 174);
    GlidModl::Bank = 6.0;  // clear of the bank limit
    Step();
    EXPECT_NEAR((GlidModl::RollRate / firstRoll - 1.0) * c.Inertia / Dt, c.RollResist, 0.01);

    GlidModl::RollAllowed = false;
    GlidModl::YawRate = 0.0;
    PoseBank(0.5);
    Step();
    const double firstYaw = GlidModl::YawRate;
    EXPECT_NEAR(150.0 * std::sin(0.5) * Dt / firstYaw, c.Inertia, 0.01);
    PoseBank(0.0);
    Step();
    EXPECT_NEAR((GlidModl::YawRate / firstYaw - 1.0) * c.Inertia / Dt, c.YawResist, 0.01);
    GlidModl::RollAllowed = true;
  }
}

TEST_F(GliderModel, AStallLastsUntilTheNoseIsWellDown) {
  struct Case {
    double Elevation;
    bool Stalled;
  };
  const std::vector<Case> sequence = {{0.19, false}, {0.2, true},   {0.0, true},
                                      {-0.19, true}, {-0.2, false}, {0.19, false}};
  for (const Case& c : sequence) {
    SCOPED_TRACE(c.Elevation);
    GlidModl::Elevation = c.Elevation;
    Step();
    EXPECT_EQ(GlidModl::Stalled, c.Stalled);
  }
}

TEST_F(GliderModel, APitchLimitHoldsTheNoseWellBelowTheStall) {
  GlidModl::PitchLimitedToPreventStall = true;
  GlidModl::Elevation = 0.1;
  Step();
  EXPECT_DOUBLE_EQ(GlidModl::Elevation, GlidModl::QuietStallImpendingAngle / 2);
  EXPECT_NEAR(GlidModl::Elevation, 0.0736312, 1e-6);
}

// The signs are the whole design of the model.
TEST_F(GliderModel, RightBankTurnsRightAndDropsTheNose) {
  GlidModl::RollAllowed = false;
  PoseBank(Maths::PiAndThreeQuarters);
  GlidModl::Heading = 3.0;
  for (int step = 0; step < 10; ++step)
    Step();
  EXPECT_LT(GlidModl::YawRate, 0.0);
  EXPECT_LT(GlidModl::Heading, 3.0);
  EXPECT_LT(GlidModl::Elevation, 0.0);
}

TEST_F(GliderModel, PitchFollowsTheBarAndDivesRecover) {
  MouseAt(319, 0);  // bar pushed out
  Step();
  const double first = GlidModl::Elevation;
  Step();
  EXPECT_GT(first, 0.0);
  EXPECT_GT(GlidModl::Elevation, first);

  MouseAt(319, 174);
  for (const double dive : {-0.5, -1.0}) {
    SCOPED_TRACE(dive);
    GlidModl::Elevation = dive;
    Step();
    EXPECT_GT(GlidModl::Elevation, dive);
  }
  GlidModl::Elevation = -1.0;
  Step();
  const double steepRecovery = GlidModl::Elevation + 1.0;
  GlidModl::Elevation = -0.5;
  Step();
  EXPECT_NEAR(steepRecovery, 2 * (GlidModl::Elevation + 0.5), 1e-12);
}

TEST_F(GliderModel, WithoutPitchTheNoseStaysAndTheTurnFollowsTheYaw) {
  GlidModl::PitchAllowed = false;
  GlidModl::RollAllowed = false;
  GlidModl::Elevation = 0.05;
  PoseBank(Maths::PiAndThreeQuarters);
  MouseAt(319, 0);
  for (int step = 0; step < 5; ++step)
    Step();
  EXPECT_EQ(GlidModl::Elevation, 0.05);
  EXPECT_DOUBLE_EQ(GlidModl::HeadingRate, GlidModl::YawRate / GlidModl::CosBank);
}

TEST_F(GliderModel, HeadingIsKeptSoThatTheLeftScreenEdgeLiesInOneTurn) {
  const double half = GrWindow::HalfViewAngle();
  struct Case {
    double Heading, Expected;
  };
  const std::vector<Case> cases = {
      {1.0, 1.0},
      {half, half},  // left edge exactly 0: left alone
      {half - 0.01, half - 0.01 + Maths::TwoPi},
      {Maths::TwoPi + half, half},  // left edge exactly 2 pi: a full turn less
      {Maths::TwoPi + half + 0.5, half + 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Heading);
    GlidModl::Heading = c.Heading;
    Step(0);
    EXPECT_NEAR(GlidModl::Heading, c.Expected, 1e-12);
  }
}

}  // namespace
