// The program's start and end as a user meets them: the machine checks, a missing text file, and
// the closing words after the last section.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "support/compiled_text_file.h"

namespace {

std::vector<std::string> BlockLines(std::uint16_t block) {
  std::string fault;
  const auto file = CompiledTextFile::ReadFromDataDirectory("main.xtx", fault);
  if (!file) ADD_FAILURE() << fault;
  return file ? file->at(block) : std::vector<std::string>(3);
}

TEST(Startup, WithoutAMouseWritesTheBellAndThreeLinesAndEndsWithOne) {
  ProgramRun::Request request;
  request.MousePresent = false;
  request.DisplayPresent = false;  // the mouse test comes first
  const ProgramRun::Result result = ProgramRun::Run(request);
  const auto lines = BlockLines(10);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_EQ(result.Console, "\a" + lines.at(0) + "\n" + lines.at(1) + "\n" + lines.at(2) + "\n");
  EXPECT_EQ(result.Trace.find("mode "), std::string::npos) << "graphics must not start";
}

TEST(Startup, WithoutADisplayWritesTheBellAndTwoLinesAndEndsWithOne) {
  ProgramRun::Request request;
  request.DisplayPresent = false;
  const ProgramRun::Result result = ProgramRun::Run(request);
  const auto lines = BlockLines(20);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_EQ(result.Console, "\a" + lines.at(0) + "\n" + lines.at(1) + "\n");
}

TEST(Startup, AMissingMainTextGivesTheBuiltInReportInYellow) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "ridgelift-empty-data";
  std::filesystem::create_directories(empty);
  ProgramRun::Request request;
  request.DataDirectory = empty;
  request.AnsiConsole = true;
  const ProgramRun::Result result = ProgramRun::Run(request);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("IMPORTANT: (Prior to accessing text file) The"), std::string::npos);
  EXPECT_NE(result.Console.find("forward it to Quorvane."), std::string::npos);
  EXPECT_NE(result.Console.find("The message is:"), std::string::npos);
  const std::size_t message = result.Console.find("File main.xtx is missing.");
  ASSERT_NE(message, std::string::npos);
  const std::size_t yellow = result.Console.rfind("\x1b[", message);
  ASSERT_NE(yellow, std::string::npos);
  EXPECT_NE(result.Console.substr(yellow, message - yellow).find("93"), std::string::npos)
      << "the message stands out in yellow";
}

TEST(Startup, AClickEndsTheFirstSectionWithTheClosingWords) {
  ProgramRun::Request request;
  request.Script = "click 320 175\n";
  const ProgramRun::Result result = ProgramRun::Run(request);
  const auto lines = BlockLines(1800);
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Console, "\n\n\n" + lines.at(0) + " " + lines.at(1) + "\n");
  EXPECT_NE(result.Trace.find("mode 640x350"), std::string::npos);
}

}  // namespace
