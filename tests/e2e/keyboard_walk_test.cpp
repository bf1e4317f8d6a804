// A lesson taken with the keyboard alone, as by someone who cannot use a mouse: Enter where the
// strip parks the pointer, Tab to a menu's option, Shift+Tab along a strip to the item wanted.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "program_run.h"
#include "support/text_lines.h"

namespace {

using Lines = std::vector<std::string>;

Lines GoldenLines(const std::string& walk) {
  std::ifstream file(GoldenTrace::ScriptsDirectory() / (walk + ".trace"));
  std::ostringstream text;
  text << file.rdbuf();
  return TextLines::Split(text.str());
}

// The lines from the first `from` to the first `to` after it, both included.
Lines Between(const Lines& lines, const std::string& from, const std::string& to) {
  const auto first = std::find(lines.begin(), lines.end(), from);
  const auto last = std::find(first, lines.end(), to);
  return last == lines.end() ? Lines{} : Lines(first, last + 1);
}

// From the opening to the control menu, Basic control, every frame (its demonstrations and flights
// ended with Enter too) to the menu at its end, and out through the main menu's Quit: the same
// screens, one by one, as the mouse walk of the lesson in its golden trace.
TEST(KeyboardWalk, TakesTheBasicControlLessonThroughTheScreensOfTheMouseWalk) {
  const Lines mouseWalk =
      Between(GoldenLines("basic_control_lesson"), "option 1", "frame BasicControlPart 280");
  ASSERT_FALSE(mouseWalk.empty());
  // One press for each screen the lesson waits on, and one for the last frame's Next.
  const auto presses = std::count_if(mouseWalk.begin(), mouseWalk.end(),
                                     [](const std::string& line) { return line.starts_with("screen "); });
  std::string script =
      "key Enter\nkey Enter\nkey Enter\nkey Enter\n"  // the welcome, the legal pages, the notice
      "key Tab\nkey Enter\n"                          // the offer of the guide: its Menu
      "key Tab\nkey Enter\n"                          // the main menu's first option: Control
      "key Tab\nkey Tab\nkey Enter\n";                // the control menu's second: Basic control
  for (long press = 0; press <= presses; ++press)
    script += "key Enter\n";
  // The menu's strip from its right end: Resume, Licence, Main menu; then the main menu's Quit.
  script += "key Shift+Tab\nkey Shift+Tab\nkey Shift+Tab\nkey Enter\n";
  script += "key Shift+Tab\nkey Shift+Tab\nkey Shift+Tab\nkey Enter\n";
  script += "key Enter\n";  // the farewell

  ProgramRun::Request request;
  request.Script = script;
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  Lines trace = result.TraceLines();
  std::erase_if(trace, [](const std::string& line) { return line.starts_with("tone "); });
  EXPECT_EQ(Between(trace, "option 1", "frame BasicControlPart 280"), mouseWalk);
  const Lines ending = TextLines::Only(trace, {"menu ", "strip MainMenu", "strip Quit", "mode "});
  ASSERT_GE(ending.size(), 5u);
  EXPECT_EQ(Lines(ending.end() - 5, ending.end()),
            (Lines{"menu ControlMenu", "strip MainMenu", "menu MenuMain", "strip Quit", "mode 640x480"}));
}

}  // namespace
