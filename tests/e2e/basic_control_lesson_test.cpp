// The basic-control lesson as a whole: walked from the control menu to its end and back through
// every frame, its closing rule, the licence and the menu from inside it, and the report of a frame
// it does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "control_lesson_walk.h"
#include "lessons/axes_unit.h"
#include "lessons/lesson_frames.h"
#include "machine/graph.h"
#include "session/shell_fixture.h"

namespace {

using namespace ControlFixture;
using Lines = std::vector<std::string>;
using ShellFixture::Only;

constexpr std::array<std::uint16_t, 36> ForwardFrames{
    15,  20,  30,  40,  50,  54,  57,  60,  70,  80,  90,  100, 105, 107, 110, 120, 125, 130,
    140, 150, 160, 170, 180, 190, 200, 205, 210, 220, 230, 240, 250, 260, 264, 268, 270, 280};
// Frames that take the mouse before their strip: the demonstrations and the flights.
const std::set<std::uint16_t> Demonstrations{20, 30, 40, 60, 70, 140, 170};
const std::set<std::uint16_t> Flights{220, 250, 264};

std::string FrameLine(std::uint16_t frame) {
  return "frame BasicControlPart " + std::to_string(frame);
}

// From the opening to the control menu, Basics, every frame with Next to the menu at the end,
// Resume, every frame with GoBack to the menu at the start, Resume, and out through the main menu.
TEST(BasicControlLesson, WalksEveryFrameToTheMenuAtEachEnd) {
  ControlLessonWalk walk("BasicControlPart", 1);
  const auto step = [&walk](std::uint16_t frame, const char* strip) {
    const bool flight = Flights.contains(frame);
    walk.Frame(frame, std::string(Demonstrations.contains(frame) || flight ? "advance\n" : "") + strip,
               flight);
  };
  for (auto frame = ForwardFrames.begin(); frame + 1 != ForwardFrames.end(); ++frame)
    step(*frame, "strip Next\n");
  walk.MenuFrame(280, "strip Resume\n");
  for (auto frame = ForwardFrames.rbegin() + 1; frame != ForwardFrames.rend(); ++frame)
    step(*frame, "strip GoBack\n");
  walk.MenuFrame(10, "strip Resume\n");
  walk.Frame(15, "strip LastMenu\n");
  walk.Menu("strip MainMenu\n");
  walk.Check("basic_control_lesson");
}

// The closing frame marks the part done; once all four are done it shows the section's closing
// words instead of its own and the marks start again from none.
TEST(BasicControlLesson, TheClosingFrameShowsTheAllPartsPageOnceAllFourAreDone) {
  struct Row {
    const char* Name;
    bool OthersDone;
  };
  for (const Row& row : {Row{"the first part done", false}, Row{"the fourth part done", true}}) {
    SCOPED_TRACE(row.Name);
    const ClosingRun closing = RunClosingFrame(AxesUnit::BasicControlPart, 1, 270, row.OthersDone);
    ASSERT_FALSE(closing.Played.ExitCode) << closing.Played.Errors;
    const auto& trace = closing.Played.Trace;
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "text axes.xtx 4000") != trace.end(), !row.OthersDone);
    EXPECT_EQ(closing.Marks.Marks, (std::array<bool, 4>{!row.OthersDone, false, false, false}));
    EXPECT_EQ(closing.AllPartsPage, row.OthersDone);
  }
}

// The licence notice from the paraglider's picture: Resume shows the picture again, in the colours
// it is painted for, although the notice recoloured the palette as a text page does.
TEST(BasicControlLesson, LicenceShowsTheNoticeAndResumeRedrawsTheFrameInItsColours) {
  Graph::Rgb green;
  const Result result = Play("strip Licence\nstrip Resume\nstrip Next\n", [&](std::uint8_t& visualPage) {
    RunFrames(visualPage, 80, [](MeaningType request) { return request != MeaningType::Next; });
    green = Graph::VisibleScreen().Colours[2];
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame ", "strip "}),
            (Lines{FrameLine(80), "strip Licence", "strip Resume", FrameLine(80), "strip Next"}));
  EXPECT_EQ(green, (Graph::Rgb{0, 42, 0})) << "the standard green of slot 2";
}

// LastMenu after a demonstration: Resume runs the frame again, demonstration and all; choosing
// another part leaves the lesson at once.
TEST(BasicControlLesson, LastMenuOpensTheControlMenuAndAnotherPartEndsTheLesson) {
  FramesRun frames;
  const Result result = Play("advance\nstrip LastMenu\nstrip Resume\nadvance\nstrip LastMenu\noption 2\n",
                             [&](std::uint8_t& visualPage) {
                               frames = RunFrames(visualPage, 30, [](MeaningType) { return true; });
                             });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame ", "strip ", "menu ", "option "}),
            (Lines{FrameLine(30), "strip LastMenu", "menu ControlMenu", "strip Resume", FrameLine(30),
                   "strip LastMenu", "menu ControlMenu", "option 2", "strip None"}));
  EXPECT_EQ(frames.Request, MeaningType::None);
  EXPECT_EQ(frames.Part, 2);
  EXPECT_EQ(frames.Frame, LessonFrames::LeaveFrame);
}

TEST(BasicControlLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(visualPage, 35); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Control, Basics (AxesUnit) CASE frame = 35"), std::string::npos)
      << result.Console;
}

}  // namespace
