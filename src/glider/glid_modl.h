// GlidModl: the flight state of the hang glider flown with the mouse, advanced one step per pass of
// the simulation loop. The pilot's weight shift (the mouse position) makes a rolling moment, bank
// makes yaw, the control bar drives pitch, a stall drops the nose, and heading follows from yaw and
// pitch. The state and the switches are shared: the drawings read the attitude, the lessons set the
// switches before a simulation and the demonstrations pose the glider by writing the attitude.
//
// Angles are radians, times seconds. Bank lies in [0, 2 pi): small positive is banked left. Positive
// Elevation is nose up. A rising Heading is a turn to the left.
#pragma once

#include <cstdint>

#include "platform/maths.h"

namespace GlidModl {

struct SpanAndChordType {
  double Spanwise = 0.0;   // metres, positive to the right
  double Chordwise = 0.0;  // metres, positive forward (the bar pushed out)
};

struct WeightShiftType {
  SpanAndChordType Pilot;                // the pilot's displacement from neutral
  SpanAndChordType OverallCenterOfMass;  // the displacement of glider plus pilot
};

// Attitude and rates.
inline double Bank = 0.0;
inline double SinBank = 0.0;
inline double CosBank = 1.0;
inline double RollRate = 0.0;  // a positive roll rate decreases Bank
inline double Elevation = 0.0;
inline double SinElevation = 0.0;
inline double CosElevation = 1.0;
inline double PitchRate = 0.0;
inline double YawRate = 0.0;
inline double HeadingRate = 0.0;  // added to Heading once per step
inline double Heading = 0.0;
inline double DeltaTimeReal = 0.0;  // the length of the current step
inline WeightShiftType WeightShift;
inline bool Stalled = false;

// The screen centre: the neutral mouse position.
inline std::uint16_t MidX = 0;
inline std::uint16_t MidY = 0;

inline double YawFactor = 150.0;  // yawing moment per unit of sin(bank)
inline double StallAngle = Maths::SixteenthPi;
inline double QuietStallImpendingAngle = 0.75 * Maths::SixteenthPi;

// The switches that choose the exercise.
inline bool RollAllowed = true;                             // false: bank and roll rate frozen
inline bool PitchAllowed = true;                            // false: elevation and pitch rate frozen
inline bool LimitedBank = true;                             // bank kept within 45 degrees either way
inline bool FixedNonZeroElevationForStallResponse = false;  // Initialise keeps the caller's Elevation
inline bool NoResistForControlSectionDemo = false;          // roll resistance halved
inline bool HighRollResistForAtlas = false;                 // roll resistance doubled
inline bool SluggishRollForControlSectionDemo = false;      // roll and yaw inertia ten times larger
inline bool PitchLimitedToPreventStall = false;             // the nose never rises far enough to stall

// The start values of the switches, the angles and the state.
void StartModule();

// Resets the model for a new simulation, after the caller has set the switches. Centres the mouse.
void Initialise();

// One step from the mouse position (User::MouseX, MouseY) and the ticks counted since the last.
void GetGliderInfo();

}  // namespace GlidModl
