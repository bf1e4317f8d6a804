// Runs the whole program in this process on the headless host, the way the command line would,
// and collects what it wrote: the console, the trace and the exit code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/program.h"

namespace ProgramRun {

struct Request {
  std::string Script;
  bool MousePresent = true;
  bool DisplayPresent = true;
  bool AnsiConsole = false;              // console colours as ANSI codes, to check them
  std::filesystem::path DataDirectory;   // empty: the build's data
  std::filesystem::path ShotsDirectory;  // empty: no screenshots expected
  std::filesystem::path WavPath;         // empty: no recording of the speaker
  std::vector<Program::DriveMapping> Drives;
  std::vector<std::string> DosParameters;
};

struct Result {
  int ExitCode = -1;
  std::string Console;
  std::string Trace;
  std::vector<std::string> TraceLines() const;
};

Result Run(const Request& request);

}  // namespace ProgramRun
