#include "machine/console.h"

#include <unistd.h>

#include <array>
#include <iostream>
#include <string>

namespace Console {
namespace {

constexpr int DefaultForeground = 7;
constexpr int DefaultBackground = 0;

// The PC's colour numbers in ANSI terms: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey; 8-15 their bright forms.
constexpr std::array<int, 8> AnsiHue = {0, 4, 2, 6, 1, 5, 3, 7};

Target StandardOutput() {
  return Target{&std::cout, isatty(STDOUT_FILENO) == 1};
}

struct ConsoleState {
  Target Output = StandardOutput();
  int Foreground = DefaultForeground;
  int Background = DefaultBackground;
  bool ColourShown = false;  // an ANSI colour is in force on the current line
};

ConsoleState State;

bool Coloured() {
  return State.Foreground != DefaultForeground || State.Background != DefaultBackground;
}

std::string AnsiColour() {
  const int hue = AnsiHue[static_cast<std::size_t>(State.Foreground % 8)];
  const int foreground = (State.Foreground >= 8 ? 90 : 30) + hue;
  const int background = 40 + AnsiHue[static_cast<std::size_t>(State.Background)];
  return "\x1b[0;" + std::to_string(foreground) + ';' + std::to_string(background) + 'm';
}

void ColourChanged() {
  if (State.ColourShown) {
    // The next text sets the colour afresh (or goes back to the terminal's own).
    *State.Output.Stream << "\x1b[0m";
    State.ColourShown = false;
  }
}

}  // namespace

void Write(std::string_view text) {
  if (text.empty()) {
    return;
  }
  if (State.Output.Ansi && Coloured() && !State.ColourShown) {
    *State.Output.Stream << AnsiColour();
    State.ColourShown = true;
  }
  *State.Output.Stream << text;
}

void WriteLine(std::string_view text) {
  Write(text);
  ColourChanged();  // a colour never runs on past the end of its line
  *State.Output.Stream << '\n' << std::flush;
}

void TextColor(int color) {
  ColourChanged();
  State.Foreground = color & 0x0F;  // the blink bit has no meaning here
}

void TextBackground(int color) {
  ColourChanged();
  State.Background = color & 0x07;
}

Target SetTarget(Target target) {
  ColourChanged();
  const Target previous = State.Output;
  State.Output = target.Stream != nullptr ? target : StandardOutput();
  return previous;
}

}  // namespace Console
