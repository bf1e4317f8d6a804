// Each script in scripts/ walks one family of the shell's screens through the whole program, from
// the opening to the closing words, and takes its screenshots. Its trace (without the speaker's
// tones) must equal the golden trace beside it, NAME.trace, line by line, the digests of the
// screens it waits on included. (The four control lessons' walks have their goldens there too;
// their tests build their scripts, through control_lesson_walk.h.) To accept a changed walk after
// looking at the screens that changed, run the test with RIDGELIFT_UPDATE_GOLDEN=1 (see
// golden_trace.h).
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "program_run.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GoldenTrace::ScriptsDirectory())) {
    if (entry.path().extension() == ".script")
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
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
  const GoldenTrace::Walk walk(GetParam());
  const std::string script = walk.Script();
  ProgramRun::Request request;
  request.Script = script;
  request.ShotsDirectory = Shots;
  const ProgramRun::Result result = ProgramRun::Run(request);
  EXPECT_TRUE(walk.Follows(result.TraceLines()));
  ASSERT_EQ(result.ExitCode, 0) << result.Console;

  const std::vector<std::string> scriptLines = TextLines::Split(script);
  const auto shotLines = std::count_if(scriptLines.begin(), scriptLines.end(),
                                       [](const std::string& line) { return line.starts_with("shot "); });
  const auto shots = std::distance(fs::directory_iterator(Shots), fs::directory_iterator());
  EXPECT_EQ(shots, shotLines) << "every shot written";
}

INSTANTIATE_TEST_SUITE_P(ShellScreens, ScreenWalkTest, testing::ValuesIn(ScriptNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
