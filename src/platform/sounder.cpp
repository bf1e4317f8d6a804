#include "platform/sounder.h"

#include <mutex>

#include "machine/speaker.h"
#include "platform/user.h"

namespace Sounder {
namespace {

// The tick routine's own state; the program touches it only to restart the rhythm. The tick runs on
// a thread of its own, so switching the speaker is one step at a time on either side: otherwise a tick
// that began before StopSound could switch the tone back on after it.
struct SounderState {
  bool SpeakerSounding = false;
  std::uint16_t CountDown = 0;
  std::mutex SpeakerSwitching;
};
SounderState Module;

void AdvanceTickCounters() {
  DeltaTime.fetch_add(1);
  GeneralPurposeTimer.fetch_add(1);
  User::TimeSinceLastMovedMouse.fetch_add(1);
}

// One tick of a beep or of a gap: each lasts its count plus one tick. Called with the switching held.
void PulseTick() {
  if (Module.CountDown != 0) {
    --Module.CountDown;
  } else if (Module.SpeakerSounding) {
    Speaker::NoSound();
    Module.SpeakerSounding = false;
    Module.CountDown = SilencesInterval;
  } else {
    Speaker::Sound(Frequency);
    Module.SpeakerSounding = true;
    Module.CountDown = SoundBurstsDuration;
  }
}

void ContinuousTick() {
  const std::uint16_t hertz = Frequency.load();
  if (hertz > 0) {
    Speaker::Sound(hertz);
  } else {
    Speaker::NoSound();
  }
}

}  // namespace

void StartModule() {
  const std::lock_guard switching(Module.SpeakerSwitching);
  SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr = false;
  Speaker::NoSound();
  Module.SpeakerSounding = false;
  Module.CountDown = 0;
  User::TimeSinceLastMovedMouse = 0;
  PulsesRequired = true;
  DeltaTime = 0;
  GeneralPurposeTimer = 0;
  Frequency = 0;
  SoundBurstsDuration = 0;
  SilencesInterval = 0;
}

void StartSoundPulses(std::uint16_t hertz, std::uint16_t duration, std::uint16_t interval) {
  const std::lock_guard switching(Module.SpeakerSwitching);
  Frequency = hertz;
  SoundBurstsDuration = duration;
  SilencesInterval = interval;
  Speaker::NoSound();
  Module.SpeakerSounding = false;
  Module.CountDown = 0;
  SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr = true;
}

void StopSound() {
  const std::lock_guard switching(Module.SpeakerSwitching);
  SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr = false;
  Speaker::NoSound();
  Module.SpeakerSounding = false;
}

void AutomaticTimerInterrupt() {
  AdvanceTickCounters();
  const std::lock_guard switching(Module.SpeakerSwitching);
  if (!SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr.load())
    return;
  if (PulsesRequired.load()) {
    PulseTick();
  } else {
    ContinuousTick();
  }
}

}  // namespace Sounder
