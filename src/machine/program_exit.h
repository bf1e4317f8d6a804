// The one way the program ends: whoever ends it throws ProgramExit with the exit code, and main
// catches it. Everything that must be undone (speaker, timer handler, RAM-drive copies, window)
// is undone by destructors on the way out.
#pragma once

#include <exception>

class ProgramExit : public std::exception {
 public:
  explicit ProgramExit(int exitCode) : Code(exitCode) {}
  int ExitCode() const { return Code; }
  const char* what() const noexcept override { return "program exit"; }

 private:
  int Code;
};

// Exit codes beyond the program's own 0 and 1.
namespace ExitCodes {
constexpr int Normal = 0;
constexpr int Fault = 1;
constexpr int BadCommandLine = 2;
constexpr int ScriptEnded = 3;  // a headless script ran out, or failed, while the program waited
constexpr int BySignal = 128;   // plus the signal's number
}  // namespace ExitCodes
