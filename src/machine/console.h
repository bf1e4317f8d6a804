// Console: the text screen of the PC is the standard output (or, in a run inside a test, a string).
// Text colours become ANSI codes when the output is a terminal.
#pragma once

#include <iosfwd>
#include <string_view>

namespace Console {

void Write(std::string_view text);
void WriteLine(std::string_view text = {});
void TextColor(int color);       // the 16 text colours; 14 yellow, 7 light grey
void TextBackground(int color);  // 0-7

// Where the console writes, and whether it speaks ANSI. The default is std::cout, ANSI when it is a
// terminal. The previous target is returned so that a caller can put it back.
struct Target {
  std::ostream* Stream = nullptr;
  bool Ansi = false;
};
Target SetTarget(Target target);

}  // namespace Console
