// Speaker: the PC speaker, a tone at a frequency or silence. Safe to call from the timer handler.
// The host turns the current frequency into sound (or into a recording).
#pragma once

#include <cstdint>

namespace Speaker {

void Sound(std::uint16_t hertz);  // 0 is silence
void NoSound();
std::uint16_t CurrentFrequency();  // 0 when silent

// Switches the speaker off when destroyed, however the scope is left.
class Silencer {
 public:
  Silencer() = default;
  ~Silencer() { NoSound(); }
  Silencer(const Silencer&) = delete;
  Silencer& operator=(const Silencer&) = delete;
};

}  // namespace Speaker
