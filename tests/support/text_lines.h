// Splits the text that a run writes (a trace, a console, a golden file) into its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextLines {

// The lines without their line ends; a last line without one still counts, an empty text has none.
std::vector<std::string> Split(std::string_view text);

}  // namespace TextLines
