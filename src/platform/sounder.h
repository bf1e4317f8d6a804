// Sounder: the clock-tick routine on the user timer interrupt. It advances the tick counters that the
// simulations time themselves by and drives the speaker: beeps of a set length and gap, or a
// continuous tone. Everything it shares with the program is atomic.
#pragma once

#include <atomic>
#include <cstdint>

namespace Sounder {

constexpr double ClockTimerInterruptsPerSecond = 18.2;

inline std::atomic<std::uint16_t> DeltaTime = 0;
inline std::atomic<std::uint16_t> GeneralPurposeTimer = 0;
inline std::atomic<bool> SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr = false;
inline std::atomic<bool> PulsesRequired = true;
inline std::atomic<std::uint16_t> Frequency = 0;
inline std::atomic<std::uint16_t> SoundBurstsDuration = 0;
inline std::atomic<std::uint16_t> SilencesInterval = 0;

void StartModule();  // start values: no sound required, speaker off, pulses on

void StartSoundPulses(std::uint16_t hertz, std::uint16_t duration, std::uint16_t interval);
void StopSound();
void AutomaticTimerInterrupt();  // the tick routine: install it with Timer::SetUserTimerHandler

}  // namespace Sounder
