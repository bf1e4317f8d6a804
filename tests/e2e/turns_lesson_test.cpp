// The turns lesson as a whole: walked from the control menu to its end and back through every
// frame, its two-step frames, its questions with their feedback and marks, the flight, the scene
// whose dangers must stay in view, its closing rule and the report of a frame it does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "control_lesson_walk.h"
#include "glider/glid_modl.h"
#include "lessons/glider_scenes.h"
#include "lessons/turn_unit.h"
#include "platform/gr_window.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/text_disp.h"
#include "session/shell_fixture.h"

namespace {

using namespace ControlFixture;
using Lines = std::vector<std::string>;
using ShellFixture::Only;
using TurnUnit::TextIndex;
using TurnUnit::TurnsPart;

constexpr int StripTop = 333;
constexpr std::uint8_t Black = 0, Blue = 1, Grey = 7, White = 15;

std::string FrameLine(std::uint16_t frame) {
  return "frame TurnsPart " + std::to_string(frame);
}

bool Traced(const Result& result, const std::string& line) {
  return std::find(result.Trace.begin(), result.Trace.end(), line) != result.Trace.end();
}

std::string TextLine(std::uint16_t block) {
  return "text turns.xtx " + std::to_string(block);
}

// The frames with what the user does on each, going forward: a press ends the flight, the two-step
// frames take Next twice, the first question is answered rightly, the second first with the pool,
// then, after going back to it, with the power lines.
const std::vector<ControlLessonWalk::StepType> ForwardSteps{
    {20, "strip Next\n"},
    {30, "strip Next\n"},
    {40, "strip Next\n"},
    {50, "strip Next\n"},
    {60, "strip Next\nstrip Next\n"},
    {70, "strip Next\nstrip Next\n"},
    {80, "strip Next\n"},
    {87, "strip Next\n"},
    {88, "strip Next\n"},
    {90, "strip Next\n"},
    {100, "strip Next\nstrip Next\n"},
    {110, "strip Next\nstrip Next\n"},
    {120, "strip Next\n"},
    {125, "strip Next\n"},
    {130, "strip Next\n"},
    {140, "advance\nstrip Next\nstrip Next\n"},
    {150, "option 1\nstrip Next\n"},
    {155, "strip Next\n"},
    {160, "strip Next\n"},
    {170, "strip Next\n"},
    {175, "strip Next\n"},
    {178, "strip Next\n"},
    {180, "strip Next\n"},
    {185, "strip Next\n"},
    {190, "strip Next\n"},
    {200, "strip Next\n"},
    {210, "strip Next\n"},
    {220, "strip Next\n"},
    {230, "strip Next\n"},
    {240, "strip Next\n"},
    {250, "strip Next\nstrip Next\n"},
    {260, "strip Next\n"},
    {270, "strip Next\n"},
    {280, "option 4\nstrip GoBack\n"},
    {280, "option 6\nstrip Next\n"},
    {300, "strip Next\n"},
    {310, "strip Next\n"},
};
// Going back from the closing frame: each frame's back step, the questions left by the strip's
// Back while they wait, the flight ended by a press before its strip.
constexpr std::array<std::uint16_t, 31> BackFrames{310, 300, 280, 270, 260, 250, 240, 230, 220, 210, 200,
                                                   190, 185, 180, 178, 175, 170, 160, 155, 150, 140, 130,
                                                   125, 120, 110, 100, 90,  60,  40,  30,  20};

// From the opening to the control menu, Turns, every frame forward to the menu at the end, Resume,
// every frame back to the menu at the start, Resume, and out through the main menu.
TEST(TurnsLesson, WalksEveryFrameToTheMenuAtEachEnd) {
  ControlLessonWalk walk("TurnsPart", 4);
  for (const ControlLessonWalk::StepType& step : ForwardSteps)
    walk.Frame(step.Frame, step.Commands, step.Frame == 140);
  walk.MenuFrame(320, "strip Resume\n");
  for (std::uint16_t frame : BackFrames)
    walk.Frame(frame, std::string(frame == 140 ? "advance\n" : "") + "strip GoBack\n", frame == 140);
  walk.MenuFrame(10, "strip Resume\n");
  walk.Frame(20, "strip LastMenu\n");
  walk.Menu("strip MainMenu\n");
  walk.Check("turns_lesson");
}

// Back on the first strip of a two-step frame leaves at once with the frame's back step, the
// second text unread; Next adds the second text to the picture without drawing the picture again.
TEST(TurnsLesson, TwoStepFramesGoBackAtOnceOrAddTheSecondText) {
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    std::string Script;
    std::uint16_t SecondText;
    bool SecondShown;
    std::uint16_t FrameAfter;
    std::size_t Pictures;  // the library pictures of the scene, drawn once
  };
  const Row rows[] = {
      {"Back on the first text", 60, "strip GoBack\n", TextIndex.NextToYaw1, false, 40, 2},
      {"Next, then Next", 70, "strip Next\nstrip Next\n", TextIndex.NextToPushOut, true, 80, 3},
      {"Next, then Back", 100, "strip Next\nstrip GoBack\n", TextIndex.NextToPitchUp, true, 90, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    const Result result = Play(
        row.Script, [&](std::uint8_t& visualPage) { frames = RunFrame(TurnsPart, visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Frame, row.FrameAfter);
    EXPECT_EQ(Traced(result, TextLine(row.SecondText)), row.SecondShown);
    EXPECT_EQ(Only(result.Trace, {"picture "}).size(), row.Pictures) << "the scene drawn once";
  }
}

// The places of the options of a question as its box, moved up by three lines over the scene, lays
// them out on the hidden page, for finding the chosen marks on the screen.
Mult::OptionsInfoType OptionPlaces(std::uint8_t visualPage, std::uint16_t question, std::uint16_t options) {
  Mult::MultInfoType multInfo;
  DiskText::OpenText(TurnUnit::TextFileName);
  Mult::LoadQuestion(question, multInfo);
  DiskText::LoadText(options);
  DiskText::CloseText();
  Mult::SetPromptLine(GlobalTexts.SelectOneOfTheAbove);
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Mult::ShowMultVerticallyShifted(multInfo, -24);
  TextDisp::ZeroText();
  return multInfo.OptionsInfo;
}

// The chosen mark stands left of an option's highlight area, in blue while the option is not
// under the pointer.
bool Marked(const std::vector<std::uint8_t>& page, const Mult::OptionInfoType& option) {
  const int x = option.HiliteCoords.TopLeft.X - 4, y = option.HiliteCoords.TopLeft.Y + 8;
  return page[static_cast<std::size_t>(y * 640 + x)] == Blue;
}

// The dive scene alone, drawn on the hidden page, with a block centred on it when one is given.
std::vector<std::uint8_t> SceneWithCentredText(std::uint8_t visualPage, std::uint16_t block = 0) {
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  GliderScenes::SideViewBankedBackdropStayHidden(viewport, visualPage);
  if (block != 0) {
    DiskText::OpenText(TurnUnit::TextFileName);
    DiskText::LoadText(block);
    DiskText::CloseText();
    TextDisp::ShowTextCentered();
  }
  return Page(GrWindow::ReverseOfPage(visualPage));
}

// Each question answered: the feedback it gives, and where the strip goes from there. Back from the
// first question's feedback returns to the flight before it; Back from the second asks it again.
TEST(TurnsLesson, EachAnswerGetsItsFeedback) {
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    int Option;
    std::uint16_t Feedback;
    bool OverAFreshScene;  // else boxed under the options
    const char* Strip;
    std::uint16_t FrameAfter;
  };
  const Row rows[] = {
      {"turns: right", 150, 1, TextIndex.Good, false, "Next", 155},
      {"turns: wrong", 150, 3, TextIndex.TurnsMult1Fb2, false, "GoBack", 140},
      {"danger: the road", 280, 1, TextIndex.RoadNo, false, "Next", 300},
      {"danger: the building", 280, 2, TextIndex.BuildingNo, false, "Next", 300},
      {"danger: turbulence", 280, 3, TextIndex.TurbulenceNo, false, "Next", 300},
      {"danger: the pool", 280, 4, TextIndex.PoolNo, true, "GoBack", 280},
      {"danger: wind gradient", 280, 5, TextIndex.GradientNo, false, "Next", 300},
      {"danger: the power lines", 280, 6, TextIndex.PowerlinesYes, true, "GoBack", 280},
      {"danger: thermals", 280, 7, TextIndex.ThermalsNo, false, "Next", 300},
      {"danger: none of the above", 280, 8, TextIndex.NoneYesOneOfAbove, false, "GoBack", 280},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    std::vector<std::uint8_t> shown, scene;
    const Result result = Play("option " + std::to_string(row.Option) + "\nstrip " + row.Strip + "\n",
                               [&](std::uint8_t& visualPage) {
                                 frames = RunFrame(TurnsPart, visualPage, row.Frame);
                                 shown = Page(visualPage);
                                 if (row.Frame == 280)
                                   scene = SceneWithCentredText(visualPage, row.Feedback);
                               });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_TRUE(Traced(result, TextLine(row.Feedback)));
    EXPECT_EQ(frames.Frame, row.FrameAfter);
    if (row.Frame == 280) {
      const std::size_t aboveTheStrip = StripTop * 640;
      EXPECT_EQ(std::equal(shown.begin(), shown.begin() + aboveTheStrip, scene.begin()), row.OverAFreshScene)
          << "the feedback over a fresh copy of the scene";
    }
    // Boxed feedback ends above the strip: nothing white below it left of the strip's items.
    for (int y = StripTop; y < 350; ++y) {
      for (int x = 0; x < 320; ++x)
        ASSERT_NE(shown[static_cast<std::size_t>(y * 640 + x)], White) << x << ", " << y;
    }
  }
}

// The frames from the first one given, the screen kept after each; the run stops after count frames.
struct ScreensRun {
  FramesRun Frames;
  std::vector<std::vector<std::uint8_t>> Screens;
};
ScreensRun RunFramesKeepingScreens(std::uint8_t& visualPage, std::uint16_t firstFrame, std::size_t count) {
  ScreensRun run;
  run.Frames = RunFrames(TurnsPart, visualPage, firstFrame, [&](MeaningType) {
    run.Screens.push_back(Page(visualPage));
    return run.Screens.size() < count;
  });
  return run;
}

// Back from the feedback of the danger question asks it again with the answer still marked; Next
// from the question, or from a later feedback, clears the marks for the next time it is asked.
TEST(TurnsLesson, TheDangerQuestionKeepsItsMarksWhenAskedAgain) {
  ScreensRun run;
  Mult::OptionsInfoType places;
  const Result result =
      Play("option 2\nstrip GoBack\nstrip Next\nstrip GoBack\nstrip Next\n", [&](std::uint8_t& visualPage) {
        run = RunFramesKeepingScreens(visualPage, 280, 4);
        places = OptionPlaces(visualPage, TextIndex.WhatIsMainDangerHereQ, TextIndex.MainDangerOptions);
      });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame "}),
            (Lines{FrameLine(280), FrameLine(280), FrameLine(300), FrameLine(280)}));
  ASSERT_EQ(run.Screens.size(), 4U);
  // The second screen is the question asked again, left by Next; the fourth, the question after Next.
  for (int option = 1; option <= 8; ++option) {
    SCOPED_TRACE(option);
    EXPECT_EQ(Marked(run.Screens[1], places[option]), option == 2);
    EXPECT_FALSE(Marked(run.Screens[3], places[option]));
  }
}

// While the danger question waits, the house, its pool, the road and the power lines, which the
// question's options name, are in view exactly as the scene shows them.
TEST(TurnsLesson, TheDangerQuestionLeavesTheHazardsInView) {
  constexpr int BuildingX = 320, BuildingY = 210, BuildingWidth = 96, BuildingDepth = 80;
  std::vector<std::uint8_t> question, scene;
  const Result result = Play("strip Next\n", [&](std::uint8_t& visualPage) {
    RunFrame(TurnsPart, visualPage, 280);
    question = Page(visualPage);
    scene = SceneWithCentredText(visualPage);
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  int differences = 0;
  for (int y = BuildingY; y < BuildingY + BuildingDepth; ++y) {
    for (int x = BuildingX; x < BuildingX + BuildingWidth; ++x)
      differences +=
          question[static_cast<std::size_t>(y * 640 + x)] != scene[static_cast<std::size_t>(y * 640 + x)];
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(question[static_cast<std::size_t>(245 * 640 + 65)], Grey) << "the question's box is there";
}

// The flight flies with the model's start switches and leaves them so; the question after it
// stands over its scenery without the flight's status line.
TEST(TurnsLesson, TheFlightKeepsTheStartSwitchesAndTheQuestionClearsItsStatusLine) {
  const auto switches = [] {
    using namespace GlidModl;
    return std::array{RollAllowed,
                      PitchAllowed,
                      LimitedBank,
                      FixedNonZeroElevationForStallResponse,
                      NoResistForControlSectionDemo,
                      HighRollResistForAtlas,
                      SluggishRollForControlSectionDemo,
                      PitchLimitedToPreventStall};
  };
  const auto startSwitches = switches();
  ScreensRun run;
  std::array<bool, 8> switchesAfter{};
  const Result result = Play("move 500 100\nwait 2000\nadvance\nstrip Next\nstrip Next\nstrip Next\n",
                             [&](std::uint8_t& visualPage) {
                               run = RunFramesKeepingScreens(visualPage, 140, 2);
                               switchesAfter = switches();
                             });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame ", "sim "}),
            (Lines{FrameLine(140), "sim begin", "sim end", FrameLine(150)}));
  EXPECT_EQ(switchesAfter, startSwitches);
  EXPECT_EQ(startSwitches, (std::array{true, true, true, false, false, false, false, false}));
  ASSERT_EQ(run.Screens.size(), 2U);
  for (int y = 340; y < 350; ++y) {
    for (int x = 0; x < 320; ++x)
      ASSERT_EQ(run.Screens[1][static_cast<std::size_t>(y * 640 + x)], Black) << x << ", " << y;
  }
}

// The closing frame marks the part done; once all four are done it shows the section's closing
// words instead of its own and the marks start again from none.
TEST(TurnsLesson, TheClosingFrameShowsTheAllPartsPageOnceAllFourAreDone) {
  struct Row {
    const char* Name;
    bool OthersDone;
  };
  for (const Row& row : {Row{"the first part done", false}, Row{"the fourth part done", true}}) {
    SCOPED_TRACE(row.Name);
    const ClosingRun closing = RunClosingFrame(TurnsPart, 4, 310, row.OthersDone);
    ASSERT_FALSE(closing.Played.ExitCode) << closing.Played.Errors;
    EXPECT_EQ(Traced(closing.Played, TextLine(TextIndex.Last)), !row.OthersDone);
    EXPECT_EQ(closing.Marks.Marks, (std::array<bool, 4>{false, false, false, !row.OthersDone}));
    EXPECT_EQ(closing.AllPartsPage, row.OthersDone);
  }
}

TEST(TurnsLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(TurnsPart, visualPage, 285); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Control, Turns CASE frame = 285"), std::string::npos) << result.Console;
}

}  // namespace
