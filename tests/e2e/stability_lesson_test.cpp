// The stability lesson as a whole: walked from the control menu to its end and back through every
// frame; the pitch demonstration's attitude, arrow and notice; the washout annotations read once;
// the animations' resume rule; the flights' switches; its closing rule and the report of a frame it
// does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "control_lesson_walk.h"
#include "glider/glid_modl.h"
#include "glider/hang_2d.h"
#include "lessons/centre_of_pressure.h"
#include "lessons/stab_unit.h"
#include "lessons/washout_views.h"
#include "platform/gr_window.h"
#include "platform/graphics.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "session/shell_fixture.h"

namespace {

using namespace ControlFixture;
using Lines = std::vector<std::string>;
using ShellFixture::Count;
using ShellFixture::Only;
using StabUnit::StabilityPart;
using StabUnit::TextIndex;

constexpr std::uint8_t Black = 0, LightRed = 12;  // pixel values of colours 0 and 60

std::string FrameLine(std::uint16_t frame) {
  return "frame StabilityPart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text stab.xtx " + std::to_string(block);
}

// The frames with what the user does on each, going forward: a press ends the demonstrations and
// the flights, the frames of two steps take Next twice.
const std::vector<ControlLessonWalk::StepType> ForwardSteps{
    {20, "strip Next\n"},
    {30, "strip Next\n"},
    {40, "strip Next\n"},
    {50, "strip Next\n"},
    {55, "strip Next\n"},
    {60, "strip Next\n"},
    {70, "strip Next\n"},
    {80, "strip Next\nstrip Next\n"},
    {90, "advance\nstrip Next\nstrip Next\n"},
    {100, "advance\nstrip Next\n"},
    {110, "strip Next\n"},
    {120, "strip Next\n"},
    {130, "strip Next\n"},
    {140, "strip Next\n"},
    {142, "strip Next\n"},
    {144, "strip Next\n"},
    {146, "strip Next\n"},
    {147, "strip Next\n"},
    {148, "strip Next\n"},
    {149, "strip Next\n"},
    {150, "strip Next\n"},
    {155, "strip Next\n"},
    {160, "strip Next\n"},
    {170, "strip Next\n"},
    {180, "strip Next\nstrip Next\n"},
    {190, "strip Next\n"},
    {200, "strip Next\n"},
    {210, "strip Next\n"},
    {220, "strip Next\n"},
    {230, "strip Next\n"},
    {240, "strip Next\n"},
    {250, "strip Next\n"},
    {260, "strip Next\n"},
    {265, "strip Next\n"},
    {270, "strip Next\n"},
    {280, "strip Next\n"},
    {290, "strip Next\n"},
    {295, "strip Next\n"},
    {300, "strip Next\n"},
    {310, "strip Next\n"},
    {320, "strip Next\n"},
    {330, "strip Next\n"},
    {340, "strip Next\n"},
    {345, "strip Next\n"},
    {350, "advance\nstrip Next\n"},
    {380, "strip Next\n"},
    {390, "advance\nstrip Next\n"},
    {410, "strip Next\n"},
    {412, "strip Next\nstrip Next\n"},
    {414, "strip Next\n"},
    {418, "strip Next\n"},
    {420, "strip Next\n"},
    {430, "strip Next\n"},
    {440, "strip Next\n"},
    {450, "strip Next\n"},
    {460, "strip Next\n"},
    {465, "strip Next\n"},
    {470, "strip Next\n"},
};
// Going back from the closing frame, each frame's back step: the dive's animations are passed by
// (190 goes back to 160), the demonstrations and flights run again and end with a press.
constexpr std::array<std::uint16_t, 56> BackFrames{
    470, 465, 460, 450, 440, 430, 420, 418, 414, 412, 410, 390, 380, 350, 345, 340, 330, 320, 310,
    300, 295, 290, 280, 270, 265, 260, 250, 240, 230, 220, 210, 200, 190, 160, 155, 150, 149, 148,
    147, 146, 144, 142, 140, 130, 120, 110, 100, 90,  80,  70,  60,  55,  50,  40,  30,  20};
bool EndedByAPress(std::uint16_t frame) {
  return frame == 90 || frame == 100 || frame == 350 || frame == 390;
}
bool Flight(std::uint16_t frame) {
  return frame == 350 || frame == 390;
}

// From the opening to the control menu, Stability, every frame forward to the menu at the end,
// Resume, every frame back to the menu at the start, Resume, and out through the main menu.
TEST(StabilityLesson, WalksEveryFrameToTheMenuAtEachEnd) {
  ControlLessonWalk walk("StabilityPart", 2);
  for (const ControlLessonWalk::StepType& step : ForwardSteps)
    walk.Frame(step.Frame, step.Commands, Flight(step.Frame));
  walk.MenuFrame(480, "strip Resume\n");
  for (std::uint16_t frame : BackFrames)
    walk.Frame(frame, std::string(EndedByAPress(frame) ? "advance\n" : "") + "strip GoBack\n", Flight(frame));
  walk.MenuFrame(10, "strip Resume\n");
  walk.Frame(20, "strip LastMenu\n");
  walk.Menu("strip MainMenu\n");
  walk.Check("stability_lesson");
}

// The shown page's band, from the strap down to where the prompt begins, against the same band
// drawn on the hidden page with the glider and the arrow as they should stand last.
int BandDifferencesFrom(std::uint8_t visualPage, double elevation, double pilotSwing, PointType arrowFoot) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Graphics::FilledRectangle(0, 31, 639, 250, 59);
  Hang2D::HangGliderSideView({79, -43}, elevation, pilotSwing * elevation, 1.0);
  Graphics::ThickArrowPoints(arrowFoot.X, arrowFoot.Y, arrowFoot.X, ToCoord(arrowFoot.Y - 50), 60);
  int differences = 0;
  for (int y = 31; y <= 250; ++y) {
    for (int x = 0; x <= 639; ++x)
      differences += Pixel(0, x, y) != Pixel(1, x, y);
  }
  return differences;
}

// The glider starts level, with the arrow on the level wing's centre of pressure (334, 107), however
// the mouse lay before; at the top of the screen the nose is up 20 degrees, at the foot down 20
// degrees and a little more (the middle row is 174 of 349), and the arrow has moved 30 pixels along
// the tilted chord (15 rows): without reflex forward, towards the nose, as the nose rises; with
// reflex aft. The notice without reflex goes by the sign of the last pitch, level counting as down.
TEST(StabilityPitchDemonstration, TheMouseTurnsTheGliderAndMovesTheCentreOfPressure) {
  struct Row {
    const char* Name;
    bool Stable;
    std::string Mouse;
    double Elevation;
    PointType ArrowFoot;
    std::uint16_t Notice;
  };
  constexpr double TwentyDegrees = 0.3490658503988659;
  constexpr double FootDegrees = TwentyDegrees * 175 / 174;
  const CentreOfPressure::TextIndexType& texts = CentreOfPressure::TextIndex;
  const Row rows[] = {
      {"without reflex, the mouse left alone", false, "", 0.0, {334, 107}, texts.NoticeUnstable1NoseDown},
      {"without reflex, the mouse at the top",
       false,
       "move 320 0\n",
       -TwentyDegrees,
       {304, 92},
       texts.NoticeUnstable1NoseUp},
      {"without reflex, the mouse at the foot",
       false,
       "move 320 349\n",
       FootDegrees,
       {364, 92},
       texts.NoticeUnstable1NoseDown},
      {"with reflex, the mouse at the top",
       true,
       "move 320 0\n",
       -TwentyDegrees,
       {364, 122},
       texts.NoticeStable},
      {"with reflex, the mouse at the foot",
       true,
       "move 320 349\n",
       FootDegrees,
       {304, 122},
       texts.NoticeStable},
      {"with reflex, both buttons, then the mouse at the top",
       true,
       "press both\nwait 100\nrelease\nmove 320 0\n",
       -TwentyDegrees,
       {364, 122},
       texts.NoticeStable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    int differences = -1;
    const Result result =
        Play(row.Mouse + "wait 100\npress left\nrelease\nstrip GoBack\n", [&](std::uint8_t& visualPage) {
          User::MoveMouse(600, 30);
          RunFrame(StabilityPart, visualPage, row.Stable ? 100 : 90);
          differences =
              BandDifferencesFrom(visualPage, row.Elevation, row.Stable ? -1.25 : -0.75, row.ArrowFoot);
        });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(differences, 0) << "the glider at " << row.Elevation << " rad, the arrow's foot at ("
                              << row.ArrowFoot.X << ", " << row.ArrowFoot.Y << ")";
    EXPECT_EQ(Count(result.Trace, TextLine(row.Notice)), 1);
  }
}

// Without reflex, Next brings the second notice, again by the sign of the last pitch.
TEST(StabilityPitchDemonstration, TheSecondNoticeWithoutReflexFollowsTheSignOfThePitch) {
  struct Row {
    const char* Mouse;
    std::uint16_t Notice;
  };
  const CentreOfPressure::TextIndexType& texts = CentreOfPressure::TextIndex;
  for (const Row& row :
       {Row{"move 320 100\n", texts.NoticeUnstable2NoseUp}, Row{"", texts.NoticeUnstable2NoseDown}}) {
    SCOPED_TRACE(row.Notice);
    FramesRun frames;
    const Result result =
        Play(std::string(row.Mouse) + "wait 100\npress left\nrelease\nstrip Next\nstrip Next\n",
             [&](std::uint8_t& visualPage) { frames = RunFrame(StabilityPart, visualPage, 90); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Count(result.Trace, TextLine(row.Notice)), 1);
    EXPECT_EQ(frames.Frame, 100);
  }
}

// Each annotation block is read the first time it is drawn in a run of the lesson, and never again
// in that run, however often the views come round.
TEST(StabilityWashoutViews, TheAnnotationBlocksAreReadOncePerRun) {
  int frames = 0;
  const Result result =
      Play("strip Next\nstrip Next\nstrip GoBack\nstrip GoBack\nstrip Next\n", [&](std::uint8_t& visualPage) {
        RunFrames(StabilityPart, visualPage, 144, [&](MeaningType) { return ++frames < 5; });
      });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"frame "}),
            (Lines{FrameLine(144), FrameLine(146), FrameLine(147), FrameLine(146), FrameLine(144)}));
  const WashoutViews::TextIndexType& annotations = WashoutViews::TextIndex;
  EXPECT_EQ(Count(result.Trace, TextLine(annotations.AnnotationLeastAOfA)), 1);
  EXPECT_EQ(Count(result.Trace, TextLine(annotations.AnnotationMostAOfA)), 1);
  EXPECT_EQ(Count(result.Trace, TextLine(annotations.AnnotationMostAOfAStallStartsHere)), 0);
}

// A frame that loads its own text before its view reads an annotation for the first time still
// shows its text: black letters in its first row, further right than any annotation's line reaches
// (26 characters), below the drawing.
TEST(StabilityWashoutViews, AFrameKeepsItsTextWhenItsViewReadsAnAnnotation) {
  struct Row {
    std::uint16_t Frame;
    PointType TextAt;
  };
  for (const Row& row : {Row{147, {50, 255}}, Row{250, {30, 240}}, Row{290, {40, 240}}}) {
    SCOPED_TRACE(row.Frame);
    int letterPixels = 0;
    const Result result = Play("strip Next\n", [&](std::uint8_t& visualPage) {
      RunFrame(StabilityPart, visualPage, row.Frame);
      for (int y = row.TextAt.Y; y < row.TextAt.Y + 8; ++y) {
        for (int x = row.TextAt.X + 8 * 27; x < row.TextAt.X + 8 * 45; ++x)
          letterPixels += Pixel(visualPage, x, y) == Black;
      }
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_GT(letterPixels, 50);
  }
}

// The dive's two animated frames carry the glider's attitude on: after the licence notice or the
// menu, the lesson goes back to the dive before them rather than start an animation half way.
TEST(StabilityDive, ResumeAfterTheAnimationsGoesBackToTheDive) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
  };
  for (const Row& row :
       {Row{170, "strip Licence\nstrip Resume\n"}, Row{180, "strip LastMenu\nstrip Resume\n"}}) {
    SCOPED_TRACE(row.Frame);
    FramesRun frames;
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      frames = RunFrame(StabilityPart, visualPage, row.Frame);
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Request, MeaningType::Resume);
    EXPECT_EQ(frames.Frame, 160);
  }
}

// Both flights hold the wings level and leave the pitch to the mouse; the roll is free again after
// each, and the sail's buzz stays a continuous tone.
TEST(StabilityFlights, TheWingsAreHeldLevelAndTheRollIsFreedAfterwards) {
  for (const std::uint16_t frame : std::array<std::uint16_t, 2>{350, 390}) {
    SCOPED_TRACE(frame);
    const Result result = Play("move 600 100\nwait 800\npress left\nrelease\nstrip GoBack\n",
                               [&](std::uint8_t& visualPage) { RunFrame(StabilityPart, visualPage, frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(GlidModl::Bank, 0.0) << "the weight shift to the right rolled nothing";
    EXPECT_GT(GlidModl::Elevation, 0.0) << "the bar pushed out raised the nose";
    EXPECT_TRUE(GlidModl::RollAllowed);
    EXPECT_TRUE(GlidModl::PitchAllowed);
    EXPECT_FALSE(Sounder::PulsesRequired);
  }
}

// The closing frame marks part 2 done; once all four are done it shows the section's closing words
// instead of its own and the marks start again from none.
TEST(StabilityLesson, TheClosingFrameShowsTheAllPartsPageOnceAllFourAreDone) {
  for (const bool othersDone : {false, true}) {
    SCOPED_TRACE(othersDone);
    const ClosingRun closing = RunClosingFrame(StabilityPart, 2, 470, othersDone);
    ASSERT_FALSE(closing.Played.ExitCode) << closing.Played.Errors;
    EXPECT_EQ(Count(closing.Played.Trace, TextLine(TextIndex.Last)), othersDone ? 0 : 1);
    EXPECT_EQ(closing.Marks.Marks, (std::array<bool, 4>{false, !othersDone, false, false}));
    EXPECT_EQ(closing.AllPartsPage, othersDone);
  }
}

TEST(StabilityLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(StabilityPart, visualPage, 360); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Control, Stability CASE frame = 360"), std::string::npos) << result.Console;
}

}  // namespace
