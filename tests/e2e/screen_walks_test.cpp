// Each script in scripts/ walks one family of the shell's screens through the whole program, from
// the opening to the closing words, and takes its screenshots. Its trace (without the speaker's
// tones) must equal the golden trace beside it, NAME.trace, line by line. To accept a changed walk
// after looking at its screenshots, run the test with RIDGELIFT_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path ScriptsDirectory = fs::path(RIDGELIFT_SOURCE_DIR) / "tests" / "e2e" / "scripts";

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ScriptsDirectory)) {
    if (entry.path().extension() == ".script")
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScreenWalkTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Shots = fs::temp_directory_path() / ("ridgelift-walk-" + std::to_string(::getpid()) + "-" + GetParam());
    fs::remove_all(Shots);
    fs::create_directories(Shots);
  }
  void TearDown() override { fs::remove_all(Shots); }

  fs::path Shots;
};

TEST_P(ScreenWalkTest, FollowsItsGoldenTrace) {
  const std::string script = Contents(ScriptsDirectory / (GetParam() + ".script"));
  ProgramRun::Request request;
  request.Script = script;
  request.ShotsDirectory = Shots;
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;

  std::vector<std::string> trace;
  for (const std::string& line : result.TraceLines()) {
    if (line.rfind("tone ", 0) != 0)
      trace.push_back(line);
  }
  const fs::path golden = ScriptsDirectory / (GetParam() + ".trace");
  if (std::getenv("RIDGELIFT_UPDATE_GOLDEN") != nullptr) {
    std::ofstream out(golden, std::ios::binary);
    for (const std::string& line : trace)
      out << line << '\n';
  }
  const std::vector<std::string> expected = TextLines::Split(Contents(golden));
  const auto [traceAt, expectedAt] =
      std::mismatch(trace.begin(), trace.end(), expected.begin(), expected.end());
  EXPECT_TRUE(traceAt == trace.end() && expectedAt == expected.end())
      << GetParam() << ": the walk parts from its golden trace at line " << (traceAt - trace.begin()) + 1
      << ": " << (traceAt == trace.end() ? std::string("(the walk ended)") : *traceAt) << " instead of "
      << (expectedAt == expected.end() ? std::string("(the end)") : *expectedAt);

  const std::vector<std::string> scriptLines = TextLines::Split(script);
  const auto shotLines = std::count_if(scriptLines.begin(), scriptLines.end(),
                                       [](const std::string& line) { return line.rfind("shot ", 0) == 0; });
  const auto shots = std::distance(fs::directory_iterator(Shots), fs::directory_iterator());
  EXPECT_EQ(shots, shotLines) << "every shot written";
}

INSTANTIATE_TEST_SUITE_P(ShellScreens, ScreenWalkTest, testing::ValuesIn(ScriptNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
