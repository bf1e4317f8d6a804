/*
 * Compares what console writes leave in a string stream, with ANSI codes and without, and which
 * speaker calls leave a line in the trace.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "machine/console.h"
#include "machine/machine.h"
#include "machine/speaker.h"
#include "machine/trace.h"

namespace {

// Colour 7 is set on the test's own target, so the next run starts from it; the old target returns
// before the local stream ends.
std::string Written(bool ansi, void (*write)()) {
  std::ostringstream out;
  const Console::Target previous = Console::SetTarget({&out, ansi});
  write();
  Console::TextColor(7);
  Console::SetTarget(previous);
  return out.str();
}

TEST(ConsoleTest, ColoursAreAnsiOnATerminalAndResetAtTheEndOfTheLine) {
  const auto report = [] {
    Console::WriteLine("plain");
    Console::TextColor(14);
    Console::Write("Strip.");
    Console::WriteLine("Abort");
    Console::WriteLine("again");
  };
  // The colour is closed before the line break and opened again by the next write, though
  // TextColor was called once.
  EXPECT_EQ(Written(true, report), "plain\n\x1b[0;93;40mStrip.Abort\x1b[0m\n\x1b[0;93;40magain\x1b[0m\n");
  EXPECT_EQ(Written(false, report), "plain\nStrip.Abort\nagain\n");
}

TEST(ConsoleTest, AColourChangeInsideALineTakesEffectAtOnce) {
  const auto mixed = [] {
    Console::TextColor(12);
    Console::Write("red ");
    Console::TextColor(7);
    Console::WriteLine("grey");
  };
  EXPECT_EQ(Written(true, mixed), "\x1b[0;91;40mred \x1b[0mgrey\n");
}

TEST(SpeakerTest, TracesEveryChangeOfWhatSoundsAndNothingElse) {
  Machine::PowerOn();
  std::ostringstream trace;
  Trace::SetTarget(&trace);
  Speaker::Sound(23);
  Speaker::Sound(23);  // a retune to the same pitch
  Speaker::Sound(39);
  Speaker::NoSound();
  Speaker::NoSound();
  // Silence on silence adds no line, whether asked for by NoSound or by a frequency of 0.
  Speaker::Sound(0);
  Trace::SetTarget(nullptr);
  EXPECT_EQ(trace.str(), "tone 23\ntone 39\ntone off\n");
  EXPECT_EQ(Speaker::CurrentFrequency(), 0);
}

}  // namespace
