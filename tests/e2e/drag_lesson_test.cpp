// The drag lesson as a whole: its screen walk through every frame each way, the frames that add
// their texts one at a time, the back steps that pass over its animations, the resume rule of the
// steepening, the pause of the last linking picture, the quoted-lift label read once a run, the
// picture frames shown in the same colours again after the licence notice, its closing page, and
// the report of a frame it does not have.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "lessons/drag_unit.h"
#include "lessons/sections.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/screen_trace.h"
#include "principles_fixture.h"
#include "program_run.h"
#include "session/shell_fixture.h"

namespace {

using DragUnit::DragPart;
using DragUnit::TextIndex;
using PrinciplesFixture::FramesRun;
using PrinciplesFixture::Play;
using PrinciplesFixture::Result;
using Lines = std::vector<std::string>;
using ShellFixture::Count;
using ShellFixture::Only;

std::string FrameLine(std::uint16_t frame) {
  return "frame DragPart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text drag.xtx " + std::to_string(block);
}

// The blocks of the lesson's file that the frames show, without the names and labels read into
// strings.
Lines FrameTexts(const Lines& trace) {
  const std::array<std::uint16_t, 5> labels{TextIndex.InducedDrag, TextIndex.ProfileDrag,
                                            TextIndex.LiftInQuotes, TextIndex.HigherPressureAnnot,
                                            TextIndex.LowerPressureAnnot};
  Lines texts;
  for (const std::string& line : Only(trace, {"text drag.xtx "})) {
    if (std::none_of(labels.begin(), labels.end(),
                     [&](std::uint16_t block) { return line == TextLine(block); }))
      texts.push_back(line);
  }
  return texts;
}

// The lesson's frames from the first one given, for the given number of frames.
FramesRun RunFramesCounted(std::uint8_t& visualPage, std::uint16_t firstFrame, int count) {
  int run = 0;
  return PrinciplesFixture::RunFrames(DragPart, visualPage, firstFrame,
                                      [&](MeaningType) { return ++run < count; });
}

FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return PrinciplesFixture::RunFrame(DragPart, visualPage, frame);
}

// The walk of scripts/drag_lesson.script: every frame with Next to the menu at the end, Resume
// back to the last picture, every frame back with GoBack to the menu at the start, Resume, and out.
// Going back passes over the wake (195) and the two animations (130, 150) and the photograph after
// the second (155).
TEST(DragLesson, TheWalkVisitsEveryFrameInOrderEachWay) {
  constexpr std::array<std::uint16_t, 42> Forward{20,  30,  31,  33,  35,  40,  45,  50,  60,  70,  80,
                                                  85,  90,  100, 110, 115, 120, 130, 140, 150, 155, 160,
                                                  170, 180, 185, 190, 195, 200, 201, 203, 206, 209, 211,
                                                  213, 215, 220, 230, 240, 250, 260, 270, 340};
  constexpr std::array<std::uint16_t, 4> PassedOverGoingBack{195, 155, 150, 130};
  Lines expected{"menu PrinciplesMenu"};
  for (std::uint16_t frame : Forward)
    expected.push_back(FrameLine(frame));
  expected.insert(expected.end(), {FrameLine(350), "menu PrinciplesMenu"});
  for (auto frame = Forward.rbegin() + 1; frame != Forward.rend(); ++frame) {
    if (std::find(PassedOverGoingBack.begin(), PassedOverGoingBack.end(), *frame) ==
        PassedOverGoingBack.end())
      expected.push_back(FrameLine(*frame));
  }
  expected.insert(expected.end(), {FrameLine(10), "menu PrinciplesMenu", FrameLine(20), "menu PrinciplesMenu",
                                   "menu MenuMain"});

  const std::filesystem::path shots =
      std::filesystem::temp_directory_path() / ("ridgelift-drag-walk-" + std::to_string(::getpid()));
  ProgramRun::Request request;
  request.Script = GoldenTrace::Walk("drag_lesson").Script();
  request.ShotsDirectory = shots;
  const ProgramRun::Result result = ProgramRun::Run(request);
  std::filesystem::remove_all(shots);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  const Lines walk = ShellFixture::From(
      Only(result.TraceLines(), {"frame DragPart", "menu PrinciplesMenu", "menu MenuMain"}),
      "menu PrinciplesMenu");
  EXPECT_EQ(walk, expected);
}

// Where each frame goes: the texts added one at a time on Next, a back request at any step leaving
// with the frame's own back step, the back steps that pass over the animations, the resume rule of
// the steepening (after the licence or the menu at either of its strips, its start frame), the
// closing page back to the last picture, and the menus at either end.
TEST(DragLesson, EachFrameGoesWhereItsStepsSay) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    std::uint16_t EndsAt;
    Lines Texts;  // the frame's own texts, in order
  };
  const std::array rows{
      Row{20, "strip GoBack\n", 10, {TextLine(TextIndex.DragDefined)}},
      Row{20,
          "strip Next\nstrip Next\n",
          30,
          {TextLine(TextIndex.DragDefined), TextLine(TextIndex.DragDetrimental)}},
      Row{70,
          "strip Next\nstrip GoBack\n",
          60,
          {TextLine(TextIndex.LiftFromDeflectionAgain), TextLine(TextIndex.CausesLiftToAngleBack)}},
      Row{70,
          "strip Next\nstrip Next\nstrip Next\n",
          80,
          {TextLine(TextIndex.LiftFromDeflectionAgain), TextLine(TextIndex.CausesLiftToAngleBack),
           TextLine(TextIndex.WhyLiftInQuotes)}},
      Row{120,
          "strip Next\nstrip Next\nstrip Next\nstrip Next\n",
          130,
          {TextLine(TextIndex.TotalForceBalancesGravity), TextLine(TextIndex.GlidingNotHorizontal),
           TextLine(TextIndex.NextToTiltNoseUp)}},
      Row{120,
          "strip Next\nstrip Next\nstrip GoBack\n",
          115,
          {TextLine(TextIndex.TotalForceBalancesGravity), TextLine(TextIndex.GlidingNotHorizontal)}},
      Row{140, "strip GoBack\n", 120, {TextLine(TextIndex.AdditionalBackwardIsDeltaInduced)}},
      Row{150, "strip GoBack\n", 140, {TextLine(TextIndex.GlideSteepens)}},
      Row{150, "strip Licence\nstrip Resume\n", 140, {TextLine(TextIndex.GlideSteepens)}},
      Row{150, "strip LastMenu\nstrip Resume\n", 140, {TextLine(TextIndex.GlideSteepens)}},
      Row{150,
          "strip Next\nstrip Licence\nstrip Resume\n",
          140,
          {TextLine(TextIndex.GlideSteepens), TextLine(TextIndex.ReferToPerfPart)}},
      Row{150,
          "strip Next\nstrip Next\n",
          155,
          {TextLine(TextIndex.GlideSteepens), TextLine(TextIndex.ReferToPerfPart)}},
      Row{160, "strip GoBack\n", 140, {TextLine(TextIndex.DoesntNecessarilySteepen)}},
      Row{195,
          "strip Next\nstrip Next\nstrip Next\n",
          200,
          {TextLine(TextIndex.Beware1), TextLine(TextIndex.Beware2)}},
      Row{195, "strip GoBack\n", 190, {}},
      Row{200, "strip GoBack\n", 190, {TextLine(TextIndex.FliesInOwnWash)}},
      Row{213, "strip GoBack\n", 211, {TextLine(TextIndex.StudyThisDiagram)}},
      Row{270, "strip Next\n", 340, {TextLine(TextIndex.Eagle3)}},
      Row{340, "strip GoBack\n", 270, {TextLine(TextIndex.Last)}},
      Row{340, "strip Next\n", 350, {TextLine(TextIndex.Last)}},
      Row{350, "strip Resume\n", 270, {}},
      Row{10, "strip Resume\n", 20, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    FramesRun frames;
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      Sections::ClearPartsDone(Sections::Principles.PartsDone);
      frames = RunFrame(visualPage, row.Frame);
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(FrameTexts(result.Trace), row.Texts);
  }
}

// The label of the quoted lift is read from the file the first time it is drawn in a run of the
// lesson, however often the frames draw it after that, and afresh in the next run.
TEST(DragLesson, TheQuotedLiftLabelIsReadOnceARun) {
  const Result result = Play(
      "strip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\n"
      "strip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\n",
      [](std::uint8_t& visualPage) {
        for (int run = 0; run < 2; ++run)
          RunFramesCounted(visualPage, 70, 4);
      });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame "}),
            (Lines{FrameLine(70), FrameLine(80), FrameLine(85), FrameLine(90), FrameLine(70), FrameLine(80),
                   FrameLine(85), FrameLine(90)}));
  EXPECT_EQ(Count(result.Trace, TextLine(TextIndex.LiftInQuotes)), 2);
}

// The last of the linking pictures shows its text for three seconds, then the diagram alone, and
// only then waits on the strip: under the text's place no letter is left.
TEST(DragLesson, TheLastLinkingPictureShowsItsTextForThreeSecondsThenTheBareDiagram) {
  std::uint64_t elapsed = 0;
  std::vector<std::uint8_t> shown;
  const Result result = Play("strip Next\n", [&](std::uint8_t& visualPage) {
    const std::uint64_t start = Clock::MillisecondsSinceStart();
    RunFrame(visualPage, 213);
    elapsed = Clock::MillisecondsSinceStart() - start;
    const auto pixels = Graph::PagePixels(visualPage);
    shown.assign(pixels.begin(), pixels.end());
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(FrameTexts(result.Trace), Lines{TextLine(TextIndex.StudyThisDiagram)});
  EXPECT_GE(elapsed, 3000U);
  EXPECT_LT(elapsed, 3500U);
  constexpr std::uint8_t Black = 0;
  ASSERT_EQ(shown.size(), 640U * 350U);
  for (int y = 247; y < 290; ++y) {
    for (int x = 104; x < 280; ++x)
      ASSERT_NE(shown[static_cast<std::size_t>(y * 640 + x)], Black) << x << ", " << y;
  }
}

// After the licence notice (a tinted text page) each picture frame is shown again exactly as
// before, above the strip and in the same colours: the frames that draw on the standard colours
// put them back first.
TEST(DragLesson, PictureFramesLookTheSameAgainAfterTheLicence) {
  struct Screen {
    std::vector<std::uint8_t> AboveTheStrip;
    std::array<Graph::Rgb, 16> Colours;
  };
  constexpr std::size_t AboveTheStrip = 333 * 640;
  constexpr std::array<std::uint16_t, 23> PictureFrames{20,  35,  60,  70,  80,  85,  90,  100,
                                                        115, 120, 130, 140, 155, 180, 185, 190,
                                                        195, 200, 203, 213, 215, 220, 250};
  for (std::uint16_t frame : PictureFrames) {
    SCOPED_TRACE(frame);
    std::vector<Screen> screens;
    ScreenTrace::SetKeeper([&](std::string_view, const Graph::ScreenView& screen) {
      screens.push_back({{screen.Pixels, screen.Pixels + AboveTheStrip}, screen.Colours});
    });
    const Result result = Play("strip Licence\nstrip Resume\nstrip GoBack\n",
                               [&](std::uint8_t& visualPage) { RunFramesCounted(visualPage, frame, 2); });
    ScreenTrace::SetKeeper({});
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    ASSERT_EQ(screens.size(), 3U) << "the frame, the notice, the frame again";
    EXPECT_EQ(screens[2].Colours, screens[0].Colours);
    EXPECT_TRUE(screens[2].AboveTheStrip == screens[0].AboveTheStrip);
    EXPECT_FALSE(screens[1].AboveTheStrip == screens[0].AboveTheStrip) << "the notice between them";
  }
}

// The drawing of the upright total force shows the photograph's text again, also when it is reached
// going back from the steepening, which keeps a text of its own for the photograph after it.
TEST(DragLesson, BackFromTheSteepeningTheDrawingShowsItsOwnText) {
  std::vector<std::vector<std::uint8_t>> screens;
  constexpr std::size_t AboveTheStrip = 333 * 640;
  ScreenTrace::SetKeeper([&](std::string_view, const Graph::ScreenView& screen) {
    screens.emplace_back(screen.Pixels, screen.Pixels + AboveTheStrip);
  });
  const Result result = Play(
      "strip Next\n"
      "strip Next\nstrip Next\nstrip Next\nstrip Next\n"
      "strip Next\nstrip Next\n"
      "strip Next\nstrip Next\nstrip Next\n"
      "strip GoBack\nstrip GoBack\nstrip GoBack\n",
      [](std::uint8_t& visualPage) { RunFramesCounted(visualPage, 115, 7); });
  ScreenTrace::SetKeeper({});
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame "}),
            (Lines{FrameLine(115), FrameLine(120), FrameLine(130), FrameLine(140), FrameLine(150),
                   FrameLine(140), FrameLine(120)}));
  ASSERT_EQ(screens.size(), 13U);
  EXPECT_TRUE(screens[12] == screens[1]) << "the drawing as first shown, its text included";
}

// With the other three parts done, the closing frame shows the closing quotation instead of its
// own page: back from the quotation goes to the last picture, on from it clears the marks and goes
// to the menu frame. The lesson's pages keep their magenta tint after it.
TEST(DragLesson, TheClosingFrameShowsTheQuotationOnceAllFourPartsAreDone) {
  struct Row {
    const char* Script;
    std::uint16_t EndsAt;
    std::array<bool, 4> Marks;
  };
  const std::array rows{
      Row{"strip GoBack\n", 270, {true, true, true, true}},
      Row{"strip Next\nstrip Next\nstrip Next\n", 350, {false, false, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Script);
    FramesRun frames;
    Sections::PartsDoneType marks;
    TintType tint = TintType::GrayTint;
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      for (int part : {1, 2, 4})
        Sections::Principles.PartsDone[part] = true;
      frames = RunFrame(visualPage, 340);
      marks = Sections::Principles.PartsDone;
      tint = ScreenText.Tint;
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"frame QuillaryBrothersQuote 10"}).size(), 1U);
    EXPECT_EQ(FrameTexts(result.Trace), Lines{}) << "not the lesson's own closing page";
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(marks.Marks, row.Marks);
    EXPECT_EQ(tint, TintType::MagentaTint);
  }
}

TEST(DragLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(visualPage, 280); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("DragPart CASE frame = 280"), std::string::npos) << result.Console;
}

}  // namespace
