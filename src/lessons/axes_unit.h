// AxesUnit: the first lesson of the control section, basic control. The three axes of rotation and
// how a hang glider pilot turns the glider about them by weight shift, compared with a paraglider's
// brakes; the centre of mass, rotational inertia and damping; and three flights in the simulator.
// In its demonstrations the user moves the mouse and a drawn glider pitches, rolls or yaws at once.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"

namespace AxesUnit {

// Block numbers in "axes.xtx".
struct TextIndexType {
  std::uint16_t MouseForPitch = 100;
  std::uint16_t ThatWasPitch = 200;
  std::uint16_t MouseForRoll = 300;
  std::uint16_t ThatWasRoll = 400;
  std::uint16_t MouseForYaw = 500;
  std::uint16_t ThatWasYaw = 600;
  std::uint16_t ThreeAxesAre = 700;
  std::uint16_t WSControl = 800;
  std::uint16_t YawAutomatic = 900;
  std::uint16_t MouseForPitchShift = 1000;
  std::uint16_t ThatWasWSPitchControl = 1100;
  std::uint16_t MouseForRollShift = 1200;
  std::uint16_t RollWasSimplified = 1300;
  std::uint16_t PGSpeedControl = 1400;
  std::uint16_t BrakesForSpeedControl = 1500;
  std::uint16_t PGRollControl = 1600;
  std::uint16_t ReverseAileron1 = 1650;
  std::uint16_t ReverseAileron2 = 1670;
  std::uint16_t SteadyFlight = 1700;
  std::uint16_t HowRotationBroughtAbout = 1800;
  std::uint16_t Conventional = 1900;
  std::uint16_t ConventionalAndPG = 2000;
  std::uint16_t MouseForBrake = 2100;
  std::uint16_t UndersideView = 2140;
  std::uint16_t FrontView = 2170;
  std::uint16_t YawResults = 2200;
  std::uint16_t WSShiftsCG = 2300;
  std::uint16_t PilotWeighsMost = 2400;
  std::uint16_t MouseForCG = 2500;
  std::uint16_t RollResults = 2600;
  std::uint16_t CBarFixed = 2700;
  std::uint16_t RotationInertia = 2800;
  std::uint16_t RollInertia = 2900;
  std::uint16_t Resistance = 3000;
  std::uint16_t NormalSimFollows = 3100;
  std::uint16_t Damping = 3200;
  std::uint16_t NextForAtlasSim = 3300;
  std::uint16_t NextForInertiaSim = 3400;
  std::uint16_t IfYouHadDifficulty = 3500;
  std::uint16_t Last = 4000;
};
constexpr TextIndexType TextIndex;
constexpr const char* TextFileName = "axes.xtx";

// Control part 1, from its title frame (15) to the control menu at either end (10 and 280).
extern const LessonFrames::LessonType BasicControlPart;

}  // namespace AxesUnit
