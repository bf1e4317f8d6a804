// The program's main: reads the command line, builds the host it asks for, and runs the program on
// it. Every way out of the program arrives here as ProgramExit; nothing below calls exit().
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "machine/headless/headless_host.h"
#include "machine/host.h"
#include "machine/program_exit.h"
#include "machine/sdl/sdl_host.h"
#include "machine/trace.h"
#include "shell/command_line.h"
#include "shell/program.h"

namespace {

// On Linux the link names the running binary itself, even when the shell found it through the
// search path. If the link cannot be read, the name the program was called by is taken relative to
// the current directory. Both calls use the overload that reports through error instead of
// throwing.
std::filesystem::path ExecutableDirectory(const char* programName) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    return executable.parent_path();
  }
  return std::filesystem::absolute(programName, error).parent_path();
}

int RunOn(Host::Backend& host, const CommandLine::Choices& chosen) {
  // A named object, so that it lives until Program::Run returns or throws; the host must outlive
  // it and therefore belongs to the caller.
  const Host::Installation installed(host);
  Host::WatchForInterrupts();
  return Program::Run(chosen.Program);
}

int RunHeadless(const CommandLine::Choices& chosen) {
  std::ostringstream text;
  if (!chosen.ScriptPath.empty()) {
    std::ifstream file(chosen.ScriptPath);
    // An empty script file sets the fail bit on text and not on file, so it passes the check below
    // and counts as an empty script. A file that cannot be opened is caught there.
    text << file.rdbuf();
    if (!file) {
      std::cerr << "ridgelift: cannot read the script " << chosen.ScriptPath.string() << '\n';
      return ExitCodes::BadCommandLine;
    }
  }
  Headless::Options options;
  options.ScriptText = text.str();
  options.ScriptName = chosen.ScriptPath.empty() ? "the empty script" : chosen.ScriptPath.string();
  options.ShotsDirectory = chosen.ShotsDirectory;
  options.WavPath = chosen.WavPath;
  options.MousePresent = chosen.MousePresent;
  options.DisplayPresent = chosen.DisplayPresent;
  Headless::HeadlessHost host(std::move(options));
  const int exitCode = RunOn(host, chosen);
  // Asked only after the run has returned; if it answers false, ScriptEnded replaces the run's own
  // code.
  return host.FinishRecording() ? exitCode : ExitCodes::ScriptEnded;
}

int RunInWindow(const CommandLine::Choices& chosen) {
  SdlHost::Options options;
  options.Fullscreen = chosen.Fullscreen;
  options.Scale = chosen.Scale;
  options.Mute = chosen.Mute;
  options.Volume = chosen.Volume;
  options.CapturePointer = chosen.CapturePointer;
  options.MousePresent = chosen.MousePresent;
  options.DisplayPresent = chosen.DisplayPresent;
  SdlHost::WindowHost host(options);
  return RunOn(host, chosen);
}

}  // namespace

int main(int argc, char** argv) {
  // With argc 0 there is no program name to skip, and both ends of the range are argv, which gives
  // an empty list.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine::DataPlaces places{ExecutableDirectory(argc > 0 ? argv[0] : "ridgelift"),
                                       RIDGELIFT_BUILD_DATA_DIR, RIDGELIFT_INSTALL_DATA_FROM_BIN};
  const CommandLine::Reading reading = CommandLine::Read(arguments, places);
  switch (reading.What) {
    case CommandLine::Request::Help:
      std::cout << CommandLine::HelpText();
      return ExitCodes::Normal;
    case CommandLine::Request::Version:
      std::cout << "Ridgelift " RIDGELIFT_VERSION "\n";
      return ExitCodes::Normal;
    case CommandLine::Request::Refuse:
      std::cerr << "ridgelift: " << reading.Problem << " (see ridgelift --help)\n";
      return ExitCodes::BadCommandLine;
    case CommandLine::Request::Run:
      // The one request that goes on; the others have returned before any host is built.
      break;
  }
  // Set before the host exists, so that events from the very start of the run reach standard
  // error.
  if (reading.Chosen.Trace) {
    Trace::SetTarget(&std::cerr);
  }
  try {
    return reading.Chosen.Headless ? RunHeadless(reading.Chosen) : RunInWindow(reading.Chosen);
  } catch (const ProgramExit& exit) {
    return exit.ExitCode();
  } catch (const std::exception& fault) {
    std::cerr << "ridgelift: " << fault.what() << '\n';
    return ExitCodes::Fault;
  }
}
