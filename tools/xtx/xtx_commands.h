// Xtx: the commands of the text tool, callable in-process (the tool's main and the tests run them).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Xtx {

constexpr int Success = 0;
constexpr int Failure = 1;  // a fault in a text, or a file that cannot be read or written
constexpr int Usage = 2;

// arguments excludes the program name: {"compile", "main.txt", "main.xtx"}.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace Xtx
