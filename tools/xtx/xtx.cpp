// xtx: compiles, decompiles, lints and lists the lesson text files (see content/text/README.md).
#include <iostream>
#include <string>
#include <vector>

#include "xtx/xtx_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return Xtx::Run(arguments, std::cout, std::cerr);
}
