/*
 * Turns the mouse position and the elapsed ticks into a new attitude, one step per call of
 * GetGliderInfo. The weight shift drives roll and pitch, the bank drives yaw, and the pitch and
 * yaw rates are then resolved into elevation and heading. The state carries over between steps in
 * the header's shared variables. StartModule restores the switches, the caller changes those it
 * needs, and Initialise must then run before the first step, because it sets the screen centre
 * that the weight shift divides by.
 */
#include "glider/glid_modl.h"

#include <cmath>
#include <cstdint>

#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"

namespace GlidModl {

namespace {

constexpr double GravityConst = 9.8;
constexpr double AllUpMass = 111.0;
constexpr double PilotMass = 82.0;
constexpr double MaxPilotWeightShiftSpanwise = 0.5;
constexpr double MaxPilotWeightShiftChordwise = 1.5;
constexpr double OverallCenterOfMassShiftResultingFromPilotWeightShiftFactor = PilotMass / AllUpMass;

// The pilot's weight hanging below the wing swings back as the nose rises.
constexpr double PendulumArm = 4.5;

constexpr double StandardInertia = 105.035;
constexpr double SluggishInertiaFactor = 10.0;
// Negative, about -512, so that its product with a rate opposes that rate.
constexpr double StandardResistFactor = -GravityConst * PilotMass / Maths::HalfPi;

constexpr double StallRecoveryPitchRate = 1.5 * 2.0;
constexpr double SteepDiveRecoveryPitchRate = 1.5;
constexpr double DiveRecoveryPitchRate = 0.75;

double HalfQuietStallImpendingAngle = 0.0;
double RollInertia = StandardInertia;
double YawInertia = StandardInertia;
double RollResistFactor = StandardResistFactor;
double YawResistFactor = StandardResistFactor;

// With the pointer at the top edge, up equals MidY and the pilot is 1.5 forward. With MidX at 320,
// a pointer at 480 puts him 0.25 to the right and the common centre of mass 0.25 * 82 / 111 =
// 0.185. SinElevation is still the previous step's, as Yaw refreshes it later.
void CalculateWeightShift(std::int16_t pointerHorizontalPosition, std::int16_t pointerVerticalPosition,
                          WeightShiftType& weightShift) {
  const std::int32_t up = std::int32_t{MidY} - pointerVerticalPosition;
  weightShift.Pilot.Chordwise = static_cast<double>(up) * MaxPilotWeightShiftChordwise / MidY;
  const double pendulumEffect = PendulumArm * SinElevation;
  weightShift.OverallCenterOfMass.Chordwise = (weightShift.Pilot.Chordwise - pendulumEffect) *
                                              OverallCenterOfMassShiftResultingFromPilotWeightShiftFactor;
  const std::int32_t right = std::int32_t{pointerHorizontalPosition} - MidX;
  weightShift.Pilot.Spanwise = static_cast<double>(right) * MaxPilotWeightShiftSpanwise / MidX;
  weightShift.OverallCenterOfMass.Spanwise =
      weightShift.Pilot.Spanwise * OverallCenterOfMassShiftResultingFromPilotWeightShiftFactor;
}

// Resistance can stop a rotation within a step but never reverse it.
double ResistDecrement(double resistFactor, double rate, double inertia) {
  // At a rate of 1 and a step of 1/6 s the standard values give about -0.81; doubled resistance
  // gives -1.62, which is cut to -1.
  const double decrement = resistFactor * rate / inertia * DeltaTimeReal;
  return std::fabs(decrement) > std::fabs(rate) ? -rate : decrement;
}

void Roll(double gFactor) {
  const double rollMoment = GravityConst * AllUpMass * gFactor * WeightShift.OverallCenterOfMass.Spanwise;
  const double decrement = ResistDecrement(RollResistFactor, RollRate, RollInertia);
  RollRate = RollRate + rollMoment / RollInertia * DeltaTimeReal + decrement;
  Bank = Bank - RollRate * DeltaTimeReal;
  if (Bank >= Maths::TwoPi) {
    Bank -= Maths::TwoPi;
  } else if (Bank < 0.0) {
    Bank += Maths::TwoPi;
  }
  // Right banks sit just below 2 pi, so each side has its own limit: 50 degrees is cut to 45, and
  // 300 is raised to 315. Clearing the rate lets the glider leave the limit as soon as the weight
  // moves back.
  if (LimitedBank) {
    if (Bank > Maths::QuarterPi && Bank < Maths::Pi) {
      Bank = Maths::QuarterPi;
      RollRate = 0.0;
    } else if (Bank > Maths::Pi && Bank < Maths::PiAndThreeQuarters) {
      Bank = Maths::PiAndThreeQuarters;
      RollRate = 0.0;
    }
  }
  SinBank = std::sin(Bank);
  CosBank = std::cos(Bank);
}

// The rate is set afresh from the bar at each step, not accumulated, and with the wings level a
// positive rate lowers the nose, because Couple subtracts it. A stall begins above StallAngle and
// ends only below -StallAngle, so it does not flicker on and off at one threshold.
void Pitch() {
  PitchRate = -(DeltaTimeReal * WeightShift.Pilot.Chordwise);
  if (Stalled) {
    PitchRate += DeltaTimeReal * StallRecoveryPitchRate;
    if (Elevation < -StallAngle)
      Stalled = false;
  }
  if (Elevation > StallAngle)
    Stalled = true;
  if (PitchLimitedToPreventStall && Elevation >= HalfQuietStallImpendingAngle) {
    Elevation = HalfQuietStallImpendingAngle;
  }
  if (Elevation < -Maths::QuarterPi) {
    PitchRate -= SteepDiveRecoveryPitchRate * DeltaTimeReal;
  } else if (Elevation < -Maths::EighthPi) {
    PitchRate -= DiveRecoveryPitchRate * DeltaTimeReal;
  }
}

void Yaw() {
  SinElevation = std::sin(Elevation);
  CosElevation = std::cos(Elevation);
  const double yawMoment = YawFactor * SinBank * CosElevation;
  const double decrement = ResistDecrement(YawResistFactor, YawRate, YawInertia);
  YawRate = YawRate + yawMoment / YawInertia * DeltaTimeReal + decrement;
}

// Resolves the glider's own pitch and yaw rates into elevation and heading. With pitch frozen,
// Elevation stays still only if the pitch rate is -YawRate * tan(Bank); put into the heading
// formula, that leaves YawRate / CosBank.
void Couple() {
  if (PitchAllowed) {
    Elevation -= (PitchRate * CosBank + YawRate * SinBank) * DeltaTimeReal;
    HeadingRate = YawRate * CosBank - PitchRate * SinBank;
  } else {
    // The bank limit keeps CosBank at cos 45 degrees or more.
    HeadingRate = YawRate / CosBank;
  }
}

// Keeps the left edge of the view, not Heading itself, within [0, 2 pi), so Heading can exceed 2
// pi by up to the half angle. With a half angle of 0.5, a Heading of 0.3 becomes 6.58.
void NormaliseHeading() {
  const double leftEdge = Heading - GrWindow::HalfViewAngle();
  if (leftEdge >= Maths::TwoPi) {
    Heading -= Maths::TwoPi;
  } else if (leftEdge < 0.0) {
    Heading += Maths::TwoPi;
  }
}

}  // namespace

void StartModule() {
  RollAllowed = true;
  PitchAllowed = true;
  LimitedBank = true;
  FixedNonZeroElevationForStallResponse = false;
  NoResistForControlSectionDemo = false;
  HighRollResistForAtlas = false;
  SluggishRollForControlSectionDemo = false;
  PitchLimitedToPreventStall = false;

  StallAngle = Maths::SixteenthPi;
  QuietStallImpendingAngle = 0.75 * StallAngle;
  HalfQuietStallImpendingAngle = QuietStallImpendingAngle / 2.0;

  Bank = 0.0;
  SinBank = 0.0;
  CosBank = 1.0;
  RollRate = 0.0;
  Elevation = 0.0;
  SinElevation = 0.0;
  CosElevation = 1.0;
  PitchRate = 0.0;
  YawRate = 0.0;
  HeadingRate = 0.0;
  Heading = 0.0;
  DeltaTimeReal = 0.0;
  WeightShift = {};
  Stalled = false;
  MidX = 0;
  MidY = 0;
  YawFactor = 150.0;
  RollInertia = YawInertia = StandardInertia;
  RollResistFactor = YawResistFactor = StandardResistFactor;
}

void Initialise() {
  MidX = static_cast<std::uint16_t>(InitGraf::MaxX() / 2);
  MidY = static_cast<std::uint16_t>(InitGraf::MaxY() / 2);
  User::MouseX = static_cast<std::int16_t>(MidX);
  User::MouseY = static_cast<std::int16_t>(MidY);
  User::MoveMouse(User::MouseX, User::MouseY);
  User::OldMouseX = User::MouseX;
  User::OldMouseY = User::MouseY;

  WeightShift.Pilot = {};
  RollResistFactor = YawResistFactor = StandardResistFactor;
  YawFactor = 150.0;

  Bank = 0.0;
  SinBank = 0.0;
  CosBank = 1.0;
  RollRate = 0.0;
  Heading = 0.0;
  HeadingRate = 0.0;
  if (!FixedNonZeroElevationForStallResponse) {
    Elevation = 0.0;
    SinElevation = 0.0;
    CosElevation = 1.0;
  }
  YawRate = 0.0;
  PitchRate = 0.0;
  Stalled = false;
  // Drops ticks counted before the reset, which would otherwise lengthen the first step.
  Sounder::DeltaTime = 0;

  RollInertia = YawInertia =
      SluggishRollForControlSectionDemo ? StandardInertia * SluggishInertiaFactor : StandardInertia;
  // The factor was set back to standard above, so repeated calls do not compound the change. Yaw
  // resistance is left alone, and halving wins if both switches are set.
  if (NoResistForControlSectionDemo) {
    RollResistFactor /= 2.0;
  } else if (HighRollResistForAtlas) {
    RollResistFactor *= 2.0;
  }
}

void GetGliderInfo() {
  CalculateWeightShift(User::MouseX, User::MouseY, WeightShift);
  // One exchange, so that a tick arriving between the read and the reset is not lost.
  DeltaTimeReal = Sounder::DeltaTime.exchange(0) / Sounder::ClockTimerInterruptsPerSecond;
  const double gFactor = 1.0;
  if (RollAllowed)
    Roll(gFactor);
  if (PitchAllowed)
    Pitch();
  Yaw();
  Couple();
  // Added whole, without DeltaTimeReal, so the number of steps per second sets the turning speed.
  // In a steady 45-degree bank with level nose and neutral bar, YawRate settles at 150 * 0.707 /
  // 512 = 0.207, and Heading gains 0.207 * 0.707 = 0.147 per step.
  Heading += HeadingRate;
  NormaliseHeading();
}

}  // namespace GlidModl
