#include "program_run.h"

#include <sstream>

#include "machine/console.h"
#include "machine/headless/headless_host.h"
#include "machine/host.h"
#include "machine/trace.h"
#include "support/text_lines.h"

namespace ProgramRun {

std::vector<std::string> Result::TraceLines() const {
  return TextLines::Split(Trace);
}

Result Run(const Request& request) {
  Headless::Options options;
  options.ScriptText = request.Script;
  options.ScriptName = "test script";
  options.MousePresent = request.MousePresent;
  options.DisplayPresent = request.DisplayPresent;
  if (!request.ShotsDirectory.empty())
    options.ShotsDirectory = request.ShotsDirectory;
  options.WavPath = request.WavPath;

  std::ostringstream console;
  std::ostringstream trace;
  Result result;
  {
    Headless::HeadlessHost host(options);
    const Host::Installation installation(host);
    const Console::Target previousConsole = Console::SetTarget({&console, request.AnsiConsole});
    Trace::SetTarget(&trace);

    Program::Settings settings;
    settings.DataDirectory = request.DataDirectory.empty() ? std::filesystem::path(RIDGELIFT_TEST_DATA_DIR)
                                                           : request.DataDirectory;
    settings.Drives = request.Drives;
    settings.DosParameters = request.DosParameters;
    result.ExitCode = Program::Run(settings);

    Trace::SetTarget(nullptr);
    Console::SetTarget(previousConsole);
  }
  result.Console = console.str();
  result.Trace = trace.str();
  return result;
}

}  // namespace ProgramRun
