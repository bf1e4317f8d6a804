// Splits the text that a run writes (a trace, a console, a golden file) into its lines, and picks
// out the lines of a trace that a test looks at.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TextLines {

// The lines without their line ends; a last line without one still counts, an empty text has none.
std::vector<std::string> Split(std::string_view text);
// The lines that start with one of the prefixes ("frame ", "menu " ...), in order.
std::vector<std::string> Only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string> prefixes);
// How many of the lines are the line itself.
int Count(const std::vector<std::string>& lines, std::string_view line);

}  // namespace TextLines
