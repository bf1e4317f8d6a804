// WindowTitle: what the window's title says. The name alone, unless the user has something to know:
// for a few seconds after F12, where the screenshot went (or that it could not be written); while
// the pointer is captured, how to let it go; once it has been let go, how to take it back.
#pragma once

#include <string>

namespace WindowTitle {

struct Situation {
  bool Captured = false;  // the window holds the pointer
  bool LetGo = false;     // the user let go of a captured pointer
  std::string Notice;     // a screenshot's news, while it lasts; empty for none
};

std::string Title(const Situation& situation);

}  // namespace WindowTitle
