#include "machine/sdl/window_title.h"

namespace WindowTitle {

std::string Title(const Situation& situation) {
  const std::string name = "Ridgelift";
  if (!situation.Notice.empty())
    return name + " (" + situation.Notice + ")";
  if (situation.Captured)
    return name + " (Ctrl+F10 or the middle button lets go of the pointer)";
  if (situation.LetGo)
    return name + " (click to take the pointer back)";
  return name;
}

}  // namespace WindowTitle
