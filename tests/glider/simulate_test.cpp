#include "glider/simulate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "glider/backdrop.h"
#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "platform/maths.h"
#include "platform/user.h"
#include "working_screen.h"

namespace {

using Simulator = WorkingScreen;

TEST_F(Simulator, TheSailBuzzRisesInTheDiveAndFallsSilentNearTheStall) {
  struct Case {
    double Elevation;
    std::uint16_t Hertz;
  };
  const double quiet = GlidModl::QuietStallImpendingAngle;
  const std::vector<Case> cases = {
      {0.0, 23}, {-Maths::QuarterPi, 39}, {quiet - 0.001, 20}, {quiet, 0}, {0.2, 0}, {0.1, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Elevation);
    EXPECT_EQ(Simulate::SailBuzzFrequency(c.Elevation), c.Hertz);
  }
}

TEST_F(Simulator, InitialisationsPoseTheGliderLevelWithThePilotCentred) {
  GlidModl::Bank = 1.0;
  GlidModl::Heading = 2.0;
  BhndGlid::AirplaneDetails.WiresRequired = true;
  BhndGlid::AirplaneDetails.PilotRequired = false;
  User::MouseX = 10;
  User::MouseY = 300;
  Simulate::StandardBehindViewInitialisations(PilotEye());
  EXPECT_EQ(GlidModl::Bank, 0.0);
  EXPECT_EQ(GlidModl::CosBank, 1.0);
  EXPECT_EQ(GlidModl::Heading, 0.0);
  EXPECT_EQ(User::MouseX, 319);
  EXPECT_EQ(User::MouseY, 174);
  EXPECT_FALSE(BhndGlid::AirplaneDetails.WiresRequired);
  EXPECT_TRUE(BhndGlid::AirplaneDetails.PilotRequired);
  EXPECT_EQ(BhndGlid::AirplaneDetails.Tips[SideType::Port], (PointType{590, 182}));
  EXPECT_EQ(Backdrop::BaseAreaDetails()[2].Points[Backdrop::HandType::Left].Y, 170);
}

}  // namespace
