// Script: the headless runner's script of user actions, read from its text. One command a line;
// blank lines and lines whose first visible character is '#' are skipped.
//   move X Y | press left|right|both | release | click X Y [left|right] | wait MS
//   strip ITEM | option N | advance | key NAME | shot NAME | quit
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine/keyboard_pointer.h"

namespace Script {

struct Move {
  int X = 0, Y = 0;
};
struct Press {
  std::uint16_t Buttons = 0;  // MouseDriver button bits
};
struct Release {};
struct Click {
  int X = 0, Y = 0;
  std::uint16_t Buttons = 0;
};
struct Wait {
  std::uint32_t Milliseconds = 0;
};
struct StripItem {
  std::string Item;
};
struct Option {
  int Number = 0;
};
struct Advance {};
struct KeyPress {
  KeyboardPointer::Key Which = KeyboardPointer::Key::Enter;
};
struct Shot {
  std::string Name;
};
struct Quit {};

using Action =
    std::variant<Move, Press, Release, Click, Wait, StripItem, Option, Advance, KeyPress, Shot, Quit>;

struct Command {
  int Line = 0;      // from 1
  std::string Text;  // the line as written, trimmed
  Action What;
};

// The commands of a script, or the first bad line.
struct Parsed {
  std::vector<Command> Commands;
  int BadLine = 0;  // 0: none
  std::string Problem;
};
Parsed Parse(std::string_view text);

}  // namespace Script
