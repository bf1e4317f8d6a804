// Screenshots: what F12 saves and where. The picture is the screen as the window shows it, in the
// monitor's 4:3 shape, so that viewers which show pixels square show it right. It goes into the
// XDG pictures directory when the user has one, otherwise into ridgelift/screenshots in the XDG data
// home. As the XDG rules say, a relative path in a variable is ignored; without a home there is
// nowhere to put them.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machine/graph.h"

namespace Screenshots {

// Reads an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string&)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// Nothing when the environment names no place for them.
std::optional<std::filesystem::path> Directory(const Environment& environment);

// A name in the directory that is not taken yet, from the time: ridgelift-20240131-154500.png.
std::filesystem::path NewFile(const std::filesystem::path& directory, std::time_t when);

// The screen twice as wide and as tall as the 4:3 shape makes that, each screen pixel a block of
// whole picture pixels (two or three rows tall for the 350 rows of the working mode), so that the
// picture keeps the screen's 16 colours and its crisp edges.
struct Picture {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Values;  // pixel values, row by row
};
Picture AtMonitorShape(const Graph::ScreenView& screen);

// Writes the screen at the monitor's shape as an indexed PNG; false when it cannot be written or
// there is no picture.
bool Save(const std::filesystem::path& path, const Graph::ScreenView& screen);

}  // namespace Screenshots
