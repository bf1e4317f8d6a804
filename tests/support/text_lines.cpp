#include "support/text_lines.h"

#include <sstream>

namespace TextLines {

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace TextLines
