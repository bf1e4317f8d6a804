// The stalls lesson as a whole: walked from the control menu to its end and back through every
// frame; the shrinking resultant and its caption read once; the three flights with their attitude,
// buzz and switches; the rain picture's colours; its closing rule and the report of a frame it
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
#include "lessons/stal_unit.h"
#include "machine/graph.h"
#include "platform/maths.h"
#include "session/shell_fixture.h"

namespace {

using namespace ControlFixture;
using Lines = std::vector<std::string>;
using ShellFixture::Count;
using ShellFixture::Only;
using StalUnit::StallsPart;
using StalUnit::TextIndex;

constexpr std::uint8_t Red = 4, Grey = 7;  // pixel values of colours 20 and 7

std::string FrameLine(std::uint16_t frame) {
  return "frame StallsPart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text stalls.xtx " + std::to_string(block);
}

// The frames with what the user does on each, going forward: a press ends each animated flow
// picture and each flight, the frames of several steps take Next at each.
const std::vector<ControlLessonWalk::StepType> ForwardSteps{
    {20, "strip Next\n"},
    {30, "strip Next\n"},
    {50, "strip Next\n"},
    {55, "advance\nstrip Next\nstrip Next\n"},
    {70, "strip Next\nstrip Next\n"},
    {75, "strip Next\n"},
    {80, "advance\nadvance\nstrip Next\n"},
    {90, "strip Next\nstrip Next\nstrip Next\n"},
    {100, "strip Next\n"},
    {110, "advance\nadvance\nstrip Next\nstrip Next\n"},
    {120, "strip Next\n"},
    {130, "advance\nadvance\nadvance\nstrip Next\nstrip Next\nstrip Next\n"},
    {140, "strip Next\n"},
    {150, "strip Next\n"},
    {160, "strip Next\n"},
    {170, "strip Next\n"},
    {180, "strip Next\n"},
    {190, "strip Next\n"},
    {200, "strip Next\n"},
    {210, "strip Next\n"},
    {220, "strip Next\n"},
    {230, "strip Next\n"},
    {235, "strip Next\n"},
    {240, "advance\nstrip Next\n"},
    {250, "strip Next\n"},
    {260, "strip Next\n"},
    {270, "strip Next\n"},
    {275, "strip Next\n"},
    {280, "advance\nstrip Next\n"},
    {290, "strip Next\n"},
    {300, "advance\nstrip Next\n"},
    {310, "strip Next\n"},
    {315, "strip Next\n"},
    {320, "strip Next\n"},
    {330, "strip Next\n"},
    {340, "strip Next\n"},
    {345, "strip Next\n"},
    {350, "strip Next\n"},
    {360, "strip Next\n"},
    {370, "strip Next\n"},
    {375, "strip Next\n"},
    {380, "strip Next\n"},
    {390, "strip Next\n"},
    {400, "strip Next\n"},
};
// Going back from the closing frame, each frame's back step; the flows and flights run again and
// end with a press.
constexpr std::array<std::uint16_t, 40> BackFrames{
    400, 390, 380, 375, 370, 360, 350, 345, 340, 330, 320, 315, 310, 300, 290, 280, 275, 270, 260, 250,
    240, 235, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140, 120, 100, 90,  70,  55,  50,  30,  20};
// The presses that end what a frame shows before its first strip, going back.
std::string PressesBefore(std::uint16_t frame) {
  switch (frame) {
    case 55:
    case 240:
    case 280:
    case 300:
      return "advance\n";
    default:
      return "";
  }
}
bool Flight(std::uint16_t frame) {
  return frame == 240 || frame == 280 || frame == 300;
}

// From the opening to the control menu, Stalls, every frame forward to the menu at the end, Resume,
// every frame back to the menu at the start, Resume, and out through the main menu.
TEST(StallsLesson, WalksEveryFrameToTheMenuAtEachEnd) {
  ControlLessonWalk walk("StallsPart", 3);
  for (const ControlLessonWalk::StepType& step : ForwardSteps)
    walk.Frame(step.Frame, step.Commands, Flight(step.Frame));
  walk.MenuFrame(410, "strip Resume\n");
  for (std::uint16_t frame : BackFrames)
    walk.Frame(frame, PressesBefore(frame) + "strip GoBack\n", Flight(frame));
  walk.MenuFrame(10, "strip Resume\n");
  walk.Frame(20, "strip LastMenu\n");
  walk.Menu("strip MainMenu\n");
  walk.Check("stalls_lesson");
}

// On the first Next the full resultant comes back in grey, with its caption above its head, and the
// half-length red one is drawn over it; the caption's block is read then, and not again when the
// frame is shown a second time.
TEST(StallsResultant, TheOriginalResultantIsDrawnUnderTheShrunkOneAndItsCaptionReadOnce) {
  std::uint8_t grey = 0, red = 0, captionPixels = 0;
  const Result result = Play("strip Next\nstrip GoBack\n", [&](std::uint8_t& visualPage) {
    RunFrame(StallsPart, visualPage, 90);
    grey = Pixel(visualPage, 260, 80);
    red = Pixel(visualPage, 260, 115);
    for (int y = 50; y < 58; ++y) {
      for (int x = 274; x < 354; ++x)
        captionPixels = static_cast<std::uint8_t>(captionPixels + (Pixel(visualPage, x, y) == Grey ? 1 : 0));
    }
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(grey, Grey) << "the full arrow, above the shrunk one's head at y 95";
  EXPECT_EQ(red, Red) << "the shrunk arrow over it";
  EXPECT_GT(captionPixels, 20) << "the caption at (274, 50)";

  int frames = 0;
  const Result again =
      Play("strip Next\nstrip Next\nstrip Next\nstrip GoBack\nstrip Next\nstrip GoBack\n",
           [&](std::uint8_t& visualPage) {
             RunFrames(StallsPart, visualPage, 90, [&](MeaningType) { return ++frames < 3; });
           });
  ASSERT_FALSE(again.ExitCode) << again.Errors;
  EXPECT_EQ(Only(again.Trace, {"frame "}), (Lines{FrameLine(90), FrameLine(100), FrameLine(90)}));
  EXPECT_EQ(Count(again.Trace, TextLine(TextIndex.OriginalVerticalResultant)), 1);
}

// The tones the speaker played during a run, 0 for silence.
std::vector<int> Tones(const Result& result) {
  std::vector<int> tones;
  for (const std::string& line : result.Tones)
    tones.push_back(line == "tone off" ? 0 : std::stoi(line.substr(5)));
  return tones;
}

// The two rolling flights hold the nose at half the stall angle, down at normal speed and up at
// slow speed, whatever the mouse does up and down; the buzz holds the tone of that attitude; the
// slow one rolls far more sluggishly. Every switch is back at its start value afterwards.
TEST(StallsFlights, TheRollingFlightsHoldTheirAttitudeAndBuzz) {
  struct Row {
    std::uint16_t Frame;
    double Elevation;
    int Hertz;
    double BankRight = 0.0;
  };
  Row normal{280, -Maths::SixteenthPi / 2, 25}, slow{300, Maths::SixteenthPi / 2, 21};
  for (Row* row : {&normal, &slow}) {
    SCOPED_TRACE(row->Frame);
    const Result result =
        Play("move 560 0\nwait 300\nmove 560 349\nwait 300\npress left\nrelease\nstrip GoBack\n",
             [&](std::uint8_t& visualPage) { RunFrame(StallsPart, visualPage, row->Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(GlidModl::Elevation, row->Elevation);
    row->BankRight = Maths::TwoPi - GlidModl::Bank;
    std::vector<int> tones = Tones(result);
    ASSERT_GE(tones.size(), 2U);
    EXPECT_EQ(tones.back(), 0) << "silent when the flight ends";
    tones.pop_back();
    EXPECT_TRUE(std::all_of(tones.begin(), tones.end(), [&](int hertz) { return hertz == row->Hertz; }))
        << tones.front() << " Hz first";
    EXPECT_TRUE(GlidModl::PitchAllowed);
    EXPECT_TRUE(GlidModl::RollAllowed);
    EXPECT_FALSE(GlidModl::FixedNonZeroElevationForStallResponse);
    EXPECT_FALSE(GlidModl::SluggishRollForControlSectionDemo);
  }
  EXPECT_GT(normal.BankRight, 0.0);
  EXPECT_GT(slow.BankRight, 0.0);
  EXPECT_LT(slow.BankRight, normal.BankRight / 4) << "ten times the roll inertia";
}

// The stall flight holds the wings level and leaves the nose to the mouse: pushed out and held, the
// buzz falls silent as the glider slows, and comes back as the stalled glider drops its nose. The
// roll is free again after it.
TEST(StallsFlights, TheStallFlightHoldsTheWingsLevelAndLetsTheGliderStall) {
  const Result result = Play("move 600 0\nwait 6000\npress left\nrelease\nstrip GoBack\n",
                             [&](std::uint8_t& visualPage) { RunFrame(StallsPart, visualPage, 240); });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(GlidModl::Bank, 0.0) << "the weight shift to the right rolled nothing";
  EXPECT_TRUE(GlidModl::RollAllowed);
  const std::vector<int> tones = Tones(result);
  const auto silence = std::find(tones.begin(), tones.end(), 0);
  ASSERT_NE(silence, tones.end());
  EXPECT_NE(std::find_if(silence, tones.end(), [](int hertz) { return hertz != 0; }), tones.end())
      << "the buzz returns after the silence";
}

// The rain picture shows in its own colours: ten slots set from percentages of full intensity.
TEST(StallsRain, TheRainPictureSetsItsColours) {
  struct Row {
    std::uint8_t PixelValue;
    Graph::Rgb Colour;
  };
  // Each percentage p as round(p x 0.63): colour 1, 2, 3, 5, 20, 57, 58, 59, 61, 62.
  constexpr std::array<Row, 10> rows{{{1, {40, 37, 32}},
                                      {2, {51, 42, 33}},
                                      {3, {60, 47, 37}},
                                      {5, {45, 43, 35}},
                                      {6, {14, 40, 51}},
                                      {9, {14, 49, 63}},
                                      {10, {46, 46, 47}},
                                      {11, {51, 51, 51}},
                                      {13, {55, 55, 55}},
                                      {14, {59, 59, 59}}}};
  for (const std::uint16_t frame : std::array<std::uint16_t, 3>{375, 380, 390}) {
    SCOPED_TRACE(frame);
    std::array<Graph::Rgb, 16> colours{};
    const Result result = Play("strip Next\n", [&](std::uint8_t& visualPage) {
      RunFrame(StallsPart, visualPage, frame);
      colours = Graph::VisibleScreen().Colours;
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    for (const Row& row : rows)
      EXPECT_EQ(colours[row.PixelValue], row.Colour) << "pixel value " << int{row.PixelValue};
  }
}

// The closing frame marks part 3 done; once all four are done it shows the section's closing words
// instead of its own and the marks start again from none.
TEST(StallsLesson, TheClosingFrameShowsTheAllPartsPageOnceAllFourAreDone) {
  for (const bool othersDone : {false, true}) {
    SCOPED_TRACE(othersDone);
    const ClosingRun closing = RunClosingFrame(StallsPart, 3, 400, othersDone);
    ASSERT_FALSE(closing.Played.ExitCode) << closing.Played.Errors;
    EXPECT_EQ(Count(closing.Played.Trace, TextLine(TextIndex.Last)), othersDone ? 0 : 1);
    EXPECT_EQ(closing.Marks.Marks, (std::array<bool, 4>{false, false, !othersDone, false}));
    EXPECT_EQ(closing.AllPartsPage, othersDone);
  }
}

TEST(StallsLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(StallsPart, visualPage, 60); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Control, Stalls CASE frame = 60"), std::string::npos) << result.Console;
}

}  // namespace
