// CommandLine: what the user asked for on the command line. Long options only, and -h for --help;
// every other argument that does not start with "--" belongs to the DOS command line of the program
// (RAMDISK E:).
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "shell/program.h"

namespace CommandLine {

struct Choices {
  Program::Settings Program;

  bool Headless = false;
  std::filesystem::path ScriptPath;
  std::filesystem::path ShotsDirectory = ".";
  std::filesystem::path WavPath;
  bool Trace = false;
  bool MousePresent = true;
  bool DisplayPresent = true;

  bool Fullscreen = false;
  int Scale = 0;  // 0: a size that fits the desktop
  bool Mute = false;
  int Volume = 50;
  bool CapturePointer = false;
};

enum class Request { Run, Help, Version, Refuse };

struct Reading {
  Request What = Request::Run;
  Choices Chosen;
  std::string Problem;  // for Refuse: one line, without the program's name
};

// Where the data may be when --data is not given: beside the executable, in the build tree (only for
// an executable inside it), and where an installation puts it beside the executable's directory.
// Nothing else: an installed program never reads a build tree's data.
struct DataPlaces {
  std::filesystem::path ExecutableDirectory;
  std::filesystem::path BuildDataDirectory;
  std::filesystem::path InstalledDataFromExecutable;  // relative, as ../share/ridgelift
};

// The arguments after the program's name.
Reading Read(std::span<const std::string> arguments, const DataPlaces& places);

std::string HelpText();

}  // namespace CommandLine
