// The basics lesson as a whole: its screen walk through every frame each way, the branches of its
// frames (the three texts of the wing, the back steps round the turning animation, the glides on a
// next request only), its closing page or the closing quotation, and the report of a frame it does
// not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "principles_fixture.h"
#include "program_run.h"
#include "session/shell_fixture.h"

namespace {

using namespace PrinciplesFixture;
using Lines = std::vector<std::string>;
using ShellFixture::Only;

std::string FrameLine(std::uint16_t frame) {
  return "frame BasicsPart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text basics.xtx " + std::to_string(block);
}

// The walk of scripts/basics_lesson.script: the three other parts visited first, each to its end,
// so that the lesson's end shows the closing quotation; from the lesson's first frame, every frame
// with Next to the menu at the end, Resume back to the summary; every frame with GoBack to the menu
// at the start, Resume, and out.
TEST(BasicsLesson, TheWalkVisitsEveryFrameInOrderEachWay) {
  constexpr std::array<std::uint16_t, 28> Forward{20,  25,  30,  40,  50,  60,  65,  70,  75,  80,
                                                  90,  100, 110, 120, 130, 160, 170, 180, 185, 190,
                                                  210, 220, 225, 227, 230, 240, 250, 330};
  Lines expected;
  for (std::uint16_t frame : Forward) {
    expected.push_back(FrameLine(frame));
    if (frame == 185)
      expected.insert(expected.end(), {"glide 8 normal", "glide end"});
    if (frame == 210)
      expected.insert(expected.end(), {"glide 8 normal thermal", "glide end"});
  }
  expected.insert(expected.end(), {"frame QuillaryBrothersQuote 10", "frame QuillaryBrothersQuote 20",
                                   "frame QuillaryBrothersQuote 30", FrameLine(340), "menu PrinciplesMenu"});
  // Back from the summary; the turning animation's frame is stepped over.
  for (auto frame = Forward.rbegin() + 1; frame != Forward.rend(); ++frame) {
    if (*frame != 110)
      expected.push_back(FrameLine(*frame));
  }
  expected.insert(expected.end(), {FrameLine(10), "menu PrinciplesMenu", FrameLine(20), "menu PrinciplesMenu",
                                   "menu MenuMain"});

  ProgramRun::Request request;
  request.Script = GoldenTrace::ScriptWithoutShots("basics_lesson");
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  const Lines walk = ShellFixture::From(
      Only(result.TraceLines(), {"frame ", "menu PrinciplesMenu", "menu MenuMain", "glide "}), FrameLine(20));
  EXPECT_EQ(walk, expected);
}

// Frame 30: the air-flow animation ends on a press; then each next request adds a text, and only
// the third moves on. Back at any step goes to the drawn profile.
TEST(BasicsLesson, FrameThirtyShowsItsThreeTextsOneNextAtATime) {
  struct Row {
    const char* Strips;
    Lines Texts;
    std::uint16_t EndsAt;
  };
  const std::array rows{
      Row{"strip GoBack\n", {TextLine(200)}, 25},
      Row{"strip Next\nstrip GoBack\n", {TextLine(200), TextLine(300)}, 25},
      Row{"strip Next\nstrip Next\nstrip GoBack\n", {TextLine(200), TextLine(300), TextLine(400)}, 25},
      Row{"strip Next\nstrip Next\nstrip Next\n", {TextLine(200), TextLine(300), TextLine(400)}, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Strips);
    FramesRun frames;
    const Result result = Play(std::string("advance\n") + row.Strips,
                               [&](std::uint8_t& visualPage) { frames = RunFrame(visualPage, 30); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"text basics.xtx"}), row.Texts);
    EXPECT_EQ(frames.Frame, row.EndsAt);
  }
}

// Going back never lands on the turning animation: 120 goes back to 100, and the licence (or the
// menu) answered with Resume in 110 shows 100 again. 185 and 210 glide on Next only.
TEST(BasicsLesson, BackStepsAvoidTheAnimationsAndTheGlidesRunOnNextOnly) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    std::uint16_t EndsAt;
    Lines Glides;
  };
  const std::array rows{
      Row{120, "strip GoBack\n", 100, {}},
      Row{110, "strip Licence\nstrip Resume\n", 100, {}},
      Row{110, "strip LastMenu\nstrip Resume\n", 100, {}},
      Row{110, "strip Next\n", 120, {}},
      Row{185, "strip GoBack\n", 180, {}},
      Row{185, "strip Licence\nstrip Resume\n", 185, {}},
      Row{185, "strip Next\n", 190, {"glide 8 normal", "glide end"}},
      Row{210, "strip GoBack\n", 190, {}},
      Row{210, "strip Next\n", 220, {"glide 8 normal thermal", "glide end"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrame(visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(Only(result.Trace, {"glide "}), row.Glides);
  }
}

// The closing frame marks basics done. With the other three done it shows the closing quotation
// instead of its own page: back from the quotation goes to the summary, whose text still comes
// from the lesson's file, and on from it clears all four marks and goes to the menu frame. Each
// run ends with a part chosen in the menu.
TEST(BasicsLesson, TheClosingFrameShowsTheQuotationOnceAllFourPartsAreDone) {
  struct Row {
    const char* Name;
    bool OthersDone;
    const char* Script;
    Lines Shown;
    std::uint16_t EndsAt;
    std::array<bool, 4> Marks;
  };
  const Lines quotationPage1{"frame QuillaryBrothersQuote 10", "text principl.xtx 1000",
                             "text principl.xtx 1100"};
  const Lines quotationPages2And3{"frame QuillaryBrothersQuote 20", "text principl.xtx 1200",
                                  "frame QuillaryBrothersQuote 30", "text principl.xtx 1300"};
  const auto joined = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::array rows{
      Row{"the first part done",
          false,
          "strip Next\noption 1\n",
          {TextLine(5000), FrameLine(340)},
          350,
          {true, false, false, false}},
      Row{"the fourth part done, on",
          true,
          "strip Next\nstrip Next\nstrip Next\noption 1\n",
          joined({quotationPage1, quotationPages2And3, {FrameLine(340)}}),
          350,
          {false, false, false, false}},
      Row{"the fourth part done, back",
          true,
          "strip GoBack\nstrip LastMenu\noption 1\n",
          joined({quotationPage1, {FrameLine(250), TextLine(2800)}}),
          LessonFrames::LeaveFrame,
          {true, true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    Sections::PartsDoneType marks;
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      for (int part = 2; part <= 4; ++part)
        Sections::Principles.PartsDone[part] = row.OthersDone;
      frames = RunFrames(visualPage, 330, [](MeaningType) { return true; });
      marks = Sections::Principles.PartsDone;
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"frame ", "text "}), joined({{FrameLine(330)}, row.Shown}));
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(marks.Marks, row.Marks);
  }
}

TEST(BasicsLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(visualPage, 140); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Basics CASE frame = 140"), std::string::npos) << result.Console;
}

}  // namespace
