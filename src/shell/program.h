// Program: one run of Ridgelift on the installed host, from the checks for a mouse and a display to
// the closing words. Whatever ends the run (the normal end, a fault, the window closed, an
// interrupt) comes back here as ProgramExit, after every guard has cleaned up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "machine/dos.h"

namespace Program {

struct DriveMapping {
  char Letter = 'E';
  std::filesystem::path Directory;
  Dos::DriveOptions Options{};  // its volume label and room, where a test needs a particular drive
};

struct Settings {
  std::filesystem::path DataDirectory;     // the program's current directory
  std::vector<DriveMapping> Drives;        // --drive E=DIR
  std::vector<std::string> DosParameters;  // the DOS command line, for example RAMDISK E:
};

// Runs the program and returns its exit code.
int Run(const Settings& settings);

// Every module with state of its own at its start values, in the order the layers stand: the start
// of a run, so that runs inside one test process start alike.
void StartModules();

}  // namespace Program
