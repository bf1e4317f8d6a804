#include "machine/speaker.h"

#include <atomic>

#include "machine/host.h"
#include "machine/trace.h"

namespace Speaker {
namespace {

// Written by the program and by the timer handler alike.
std::atomic<std::uint16_t> Frequency = 0;

}  // namespace

void Sound(std::uint16_t hertz) {
  // A retune to the frequency already sounding changes nothing that can be heard.
  if (Frequency.exchange(hertz) == hertz) {
    return;
  }
  Host::Current().SpeakerChanged(hertz);
  if (hertz == 0) {
    Trace::Event({"tone", "off"});
  } else {
    Trace::Event("tone", hertz);
  }
}

void NoSound() {
  Sound(0);
}

std::uint16_t CurrentFrequency() {
  return Frequency.load();
}

}  // namespace Speaker
