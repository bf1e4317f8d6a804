// The basic-control lesson's demonstrations and flights, one frame at a time, played by headless
// scripts: the drawn glider follows the mouse, the paraglider's brakes follow it, and each flight
// flies with its own switches, which are put back afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "control_fixture.h"
#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/maths.h"

namespace {

using namespace ControlFixture;

constexpr double Degree = std::numbers::pi / 180;
constexpr PointType ProfileOffset{79, -43};
constexpr std::uint8_t LightCyan = 11, LightRed = 12, White = 15;  // pixel values of colours 59, 60, 63

// Pixels that differ between the two pages in the band the demonstration redraws, above the
// highest result text (at y 265).
int BandDifferences() {
  int differences = 0;
  for (int y = 31; y < 265; ++y) {
    for (int x = 0; x <= 639; ++x)
      differences += Pixel(0, x, y) != Pixel(1, x, y);
  }
  return differences;
}

// The figure drawn on the hidden page as the demonstration should have drawn it last.
void DrawOnHiddenPage(std::uint8_t visualPage, const std::function<void()>& figure) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Graph::SetFillStyle(Graph::SolidFill, 59);
  Graph::Bar(0, 31, 639, 270);
  figure();
}

TEST(BasicControlPitch, TheProfileTurnsWithTheMouse) {
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    int MouseY;
    double Degrees;
    std::function<void(double angle)> Figure;
  };
  const Row rows[] = {
      {"pitch, mouse at the foot: nose down", 20, 349, 20.0 * 175 / 174,
       [](double angle) {
         Hang2D::AirframeSideView(ProfileOffset, angle, 1.0);
         Hang2D::WingSideView(ProfileOffset, angle, 1.0);
       }},
      {"pitch by weight shift, mouse at the top: nose up, the pilot swung forward", 60, 0, -20.0,
       [](double angle) { Hang2D::HangGliderSideView(ProfileOffset, angle, -1.5 * angle, 1.0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    int differencesUnturned = 0, differences = 0;
    const Result result =
        Play("move 320 " + std::to_string(row.MouseY) + "\nwait 100\npress left\nrelease\nstrip Next\n",
             [&](std::uint8_t& visualPage) {
               RunFrame(visualPage, row.Frame);
               DrawOnHiddenPage(visualPage, [&] { row.Figure(0.0); });
               differencesUnturned = BandDifferences();
               DrawOnHiddenPage(visualPage, [&] { row.Figure(row.Degrees * Degree); });
               differences = BandDifferences();
             });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_GT(differencesUnturned, 500) << "the figure has turned";
    EXPECT_EQ(differences, 0) << "and by " << row.Degrees << " degrees";
  }
}

// The bank and the heading are written straight into the flight state; with the model not run, a
// right bank is a negative angle.
TEST(BasicControlRollAndYaw, TheAttitudeFollowsTheMouse) {
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    int MouseX;
    double* Angle;
    double Degrees;
  };
  for (const Row& row : {Row{"roll, mouse right", 30, 639, &GlidModl::Bank, -22.5 * 320 / 319},
                         Row{"roll by weight shift, mouse left", 70, 0, &GlidModl::Bank, 22.5},
                         Row{"yaw, mouse right", 40, 639, &GlidModl::Heading, -22.5 * 320 / 319}}) {
    SCOPED_TRACE(row.Name);
    const Result result =
        Play("move " + std::to_string(row.MouseX) + " 174\nwait 100\npress left\nrelease\nstrip Next\n",
             [&](std::uint8_t& visualPage) { RunFrame(visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_NEAR(*row.Angle, row.Degrees * Degree, 1e-12);
    if (row.Angle == &GlidModl::Bank) {
      EXPECT_DOUBLE_EQ(GlidModl::SinBank, std::sin(GlidModl::Bank));
      EXPECT_DOUBLE_EQ(GlidModl::CosBank, std::cos(GlidModl::Bank));
    }
  }
}

// Mouse to one side: that side's flap pulled 5 pixels down, the drag arrow 30 pixels that way.
TEST(BasicControlBrakes, TheMousePullsOneBrakeAndSlidesTheDrag) {
  struct Row {
    int MouseX;
    int ArrowX;
    int PulledFlapX, OtherFlapX;
  };
  for (const Row& row : {Row{0, 420, 317, 583}, Row{639, 480, 583, 317}}) {
    SCOPED_TRACE(row.MouseX);
    const Result result =
        Play("move " + std::to_string(row.MouseX) + " 174\nwait 100\npress left\nrelease\nstrip Next\n",
             [&](std::uint8_t& visualPage) {
               RunFrame(visualPage, 140);
               EXPECT_EQ(Pixel(visualPage, row.ArrowX, 75), White) << "the drag arrow";
               EXPECT_EQ(Pixel(visualPage, row.PulledFlapX, 225), LightRed) << "the pulled flap";
               EXPECT_EQ(Pixel(visualPage, row.OtherFlapX, 225), LightCyan) << "the other one";
             });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
  }
}

// The same weight shift held for the same time banks the heavy glider least and the one with half
// the damping most; the nose stays level in all three, and the switches are put back.
TEST(BasicControlFlights, EachFlightHasItsOwnRollResponseAndLeavesTheModelAsItWas) {
  struct Flight {
    std::uint16_t Frame;
    double BankRight = 0.0;
    double Elevation = 1.0;
  };
  Flight normal{220}, heavy{250}, halfDamping{264};
  for (Flight* flight : {&normal, &heavy, &halfDamping}) {
    SCOPED_TRACE(flight->Frame);
    const Result result = Play("move 560 40\nwait 600\npress left\nrelease\nstrip Next\n",
                               [&](std::uint8_t& visualPage) { RunFrame(visualPage, flight->Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    flight->BankRight = Maths::TwoPi - GlidModl::Bank;
    flight->Elevation = GlidModl::Elevation;
    EXPECT_TRUE(GlidModl::PitchAllowed);
    EXPECT_FALSE(GlidModl::HighRollResistForAtlas);
    EXPECT_FALSE(GlidModl::SluggishRollForControlSectionDemo);
    EXPECT_FALSE(GlidModl::NoResistForControlSectionDemo);
  }
  for (const Flight& flight : {normal, heavy, halfDamping}) {
    EXPECT_EQ(flight.Elevation, 0.0) << flight.Frame << ": the bar pushed out, but pitch is frozen";
    EXPECT_GT(flight.BankRight, 0.0) << flight.Frame;
  }
  EXPECT_LT(heavy.BankRight, normal.BankRight / 4);
  EXPECT_GT(halfDamping.BankRight, normal.BankRight * 1.2);
}

}  // namespace
