#include "support/text_lines.h"

#include <algorithm>
#include <sstream>

namespace TextLines {

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::vector<std::string> Only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string> prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    for (const std::string& prefix : prefixes) {
      if (line.starts_with(prefix)) {
        kept.push_back(line);
        break;
      }
    }
  }
  return kept;
}

int Count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace TextLines
