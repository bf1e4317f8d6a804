#include "control_lesson_walk.h"

#include <gtest/gtest.h>

#include <utility>

#include "golden_trace.h"
#include "program_run.h"
#include "session/shell_fixture.h"

namespace {

constexpr std::string_view ControlMenuLine = "menu ControlMenu";

}  // namespace

ControlLessonWalk::ControlLessonWalk(std::string lessonName, int part)
    : LessonName(std::move(lessonName)),
      Script("advance\nadvance\nadvance\nadvance\nstrip LastMenu\noption 4\noption " + std::to_string(part) +
             "\n"),
      Expected{std::string(ControlMenuLine)} {}

void ControlLessonWalk::Frame(std::uint16_t frame, std::string_view commands, bool flight) {
  Expected.push_back("frame " + LessonName + " " + std::to_string(frame));
  if (flight)
    Expected.emplace_back("sim begin");
  Script += commands;
}

void ControlLessonWalk::Menu(std::string_view answer) {
  Expected.emplace_back(ControlMenuLine);
  Script += answer;
}

void ControlLessonWalk::MenuFrame(std::uint16_t frame, std::string_view answer) {
  Frame(frame, "");
  Menu(answer);
}

void ControlLessonWalk::Check(const std::string& goldenName) const {
  const GoldenTrace::Walk golden(goldenName);
  ProgramRun::Request request;
  request.Script = Script + "strip Quit\nadvance\n";
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(ShellFixture::Only(result.TraceLines(),
                               {"frame " + LessonName, std::string(ControlMenuLine), "sim begin"}),
            Expected);
  EXPECT_TRUE(golden.Follows(result.TraceLines()));
}
