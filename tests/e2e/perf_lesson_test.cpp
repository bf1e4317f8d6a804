// The performance lesson as a whole: its two screen walks (through the history of designs, and
// with the history skipped), the menu at either end, the skip offer and the way back after a skip,
// the glides on a next request only, the frames that add a second text, the closing page or the
// closing quotation, each picture's colours however the user comes to it, the pterodactyl's cry,
// and the report of a frame the lesson does not have.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "lessons/lesson_frames.h"
#include "lessons/perf_unit.h"
#include "lessons/sections.h"
#include "principles_fixture.h"
#include "program_run.h"
#include "session/shell_fixture.h"

namespace {

using PrinciplesFixture::FramesRun;
using PrinciplesFixture::Play;
using PrinciplesFixture::Result;
using Lines = std::vector<std::string>;
using ShellFixture::Only;

std::string FrameLine(std::uint16_t frame) {
  return "frame PerformancePart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text perf.xtx " + std::to_string(block);
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

Lines FrameLines(std::initializer_list<std::uint16_t> frames) {
  Lines lines;
  for (std::uint16_t frame : frames)
    lines.push_back(FrameLine(frame));
  return lines;
}

// The lesson's frames from the given one until it leaves (or, with oneFrame, that frame alone).
FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame, bool oneFrame = false) {
  return PrinciplesFixture::RunFrames(PerfUnit::PerformancePart, visualPage, firstFrame,
                                      [oneFrame](MeaningType) { return !oneFrame; });
}

// The menu, then another part: the lesson ends.
const std::string Leave = "strip LastMenu\noption 1\n";

// The frames of the lesson in the order that Next shows them: to the skip offer, and through the
// history to its last picture.
constexpr std::array<std::uint16_t, 36> ToTheSkipOffer{
    10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180,
    190, 200, 205, 210, 220, 225, 230, 240, 250, 255, 320, 335, 340, 345, 350, 360, 365, 370};
constexpr std::array<std::uint16_t, 23> History{380, 385, 390, 400, 403, 407, 410, 420, 430, 440, 450, 460,
                                                465, 470, 480, 490, 495, 500, 505, 508, 510, 511, 512};

Lines Forward(std::span<const std::uint16_t> frames) {
  Lines lines;
  for (std::uint16_t frame : frames) {
    lines.push_back(FrameLine(frame));
    if (frame == 40)
      lines.insert(lines.end(), {"glide 6 normal", "glide end"});
    if (frame == 50 || frame == 320)
      lines.insert(lines.end(), {"glide 12 normal", "glide end"});
    if (frame == 335)
      lines.insert(lines.end(), {"glide 12 fast", "glide end"});
  }
  return lines;
}

Lines Backward(std::span<const std::uint16_t> frames) {
  Lines lines;
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
    lines.push_back(FrameLine(*frame));
  return lines;
}

Lines Walk(const std::string& scriptName) {
  ProgramRun::Request request;
  request.Script = GoldenTrace::ScriptWithoutShots(scriptName);
  const ProgramRun::Result result = ProgramRun::Run(request);
  EXPECT_EQ(result.ExitCode, 0) << result.Console;
  return ShellFixture::From(
      Only(result.TraceLines(), {"frame PerformancePart", "menu PrinciplesMenu", "menu MenuMain", "glide "}),
      FrameLine(10));
}

// Through the history: every frame with Next to the menu at the end, Resume to the Seagull and on
// to the end, every frame back with GoBack to the menu at the start, Resume, and out. With the history
// skipped: the offer, Skip to the end, back to the offer, Skip again, the menu, Resume to the Seagull, on
// through the last pictures to the end and back to the last picture.
TEST(PerformanceLesson, TheWalksVisitEveryFrameInOrder) {
  std::vector<std::uint16_t> toTheEnd(ToTheSkipOffer.begin(), ToTheSkipOffer.end());
  toTheEnd.insert(toTheEnd.end(), History.begin(), History.end());
  toTheEnd.insert(toTheEnd.end(), {513, 515});
  const Lines throughTheHistory = Joined({Forward(toTheEnd),
                                          FrameLines({520}),
                                          {"menu PrinciplesMenu"},
                                          FrameLines({505, 508, 510, 511, 512, 513}),
                                          Backward(toTheEnd),
                                          FrameLines({0}),
                                          {"menu PrinciplesMenu"},
                                          FrameLines({10}),
                                          {"menu PrinciplesMenu", "menu MenuMain"}});
  EXPECT_EQ(Walk("performance_lesson"), throughTheHistory);

  const Lines skipped = Joined({Forward(ToTheSkipOffer),
                                FrameLines({515, 370, 515, 520}),
                                {"menu PrinciplesMenu"},
                                FrameLines({505, 508, 510, 511, 512, 513, 515, 513}),
                                {"menu PrinciplesMenu", "menu MenuMain"}});
  EXPECT_EQ(Walk("performance_skip"), skipped);
}

// The steps between frames that the walks do not take, and the menu at either end. Each run ends
// by choosing another part in the menu, which ends the lesson.
TEST(PerformanceLesson, StepsBetweenFramesLandOnTheirNeighbours) {
  struct Row {
    const char* Name;
    std::uint16_t From;
    std::string Script;
    Lines Frames;
  };
  const std::array rows{
      Row{"back from the first frame to the menu, and Resume", 10, "strip GoBack\nstrip Resume\n" + Leave,
          FrameLines({10, 0, 10})},
      Row{"Resume in the final menu goes back to the Seagull", 520, "strip Resume\n" + Leave,
          FrameLines({520, 505})},
      Row{"the calm-air page lies between 70 and 90 both ways", 70,
          "strip Next\nstrip Next\nstrip GoBack\nstrip GoBack\n" + Leave, FrameLines({70, 80, 90, 80, 70})},
      Row{"back from the wing loading steps over the missing frames", 320, "strip GoBack\n" + Leave,
          FrameLines({320, 255})},
      Row{"back from the Icarus to the page before it", 510, "strip GoBack\n" + Leave,
          FrameLines({510, 508})},
      Row{"Skip at the offer goes to the end, and back to the offer", 370,
          "strip Skip\nstrip GoBack\n" + Leave, FrameLines({370, 515, 370})},
      Row{"back from the offer", 370, "strip GoBack\n" + Leave, FrameLines({370, 365})},
      Row{"Next at the offer shows the history", 370, "strip Next\n" + Leave, FrameLines({370, 380})},
      Row{"the licence at the offer shows the offer again", 370, "strip Licence\nstrip Resume\n" + Leave,
          FrameLines({370, 370})},
      Row{"after a skip and Resume, the end goes back to the last picture", 370,
          "strip Skip\nstrip Next\nstrip Resume\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\n"
          "strip Next\nstrip GoBack\n" +
              Leave,
          FrameLines({370, 515, 520, 505, 508, 510, 511, 512, 513, 515, 513})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrames(visualPage, row.From); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"frame PerformancePart"}), row.Frames);
    EXPECT_EQ(frames.Frame, LessonFrames::LeaveFrame);
    EXPECT_EQ(frames.Request, MeaningType::None);
  }
}

// Any other choice in the final menu ends the lesson with that request.
TEST(PerformanceLesson, ChoosingAPartInTheFinalMenuEndsTheLesson) {
  FramesRun frames;
  const Result result =
      Play("option 1\n", [&](std::uint8_t& visualPage) { frames = RunFrames(visualPage, 520); });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(frames.Frame, 530);
  EXPECT_EQ(frames.Request, MeaningType::None);
  EXPECT_EQ(frames.Part, 1);
}

// The four glides play on a next request only, the frame counter then on the next frame; back,
// the licence and the menu leave them unplayed.
TEST(PerformanceLesson, TheGlidesPlayOnNextOnly) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    std::uint16_t EndsAt;
    Lines Glides;
  };
  const std::array rows{
      Row{40, "strip GoBack\n", 30, {}},
      Row{40, "strip Licence\nstrip Resume\n", 40, {}},
      Row{40, "strip LastMenu\nstrip Resume\n", 40, {}},
      Row{40, "strip Next\n", 50, {"glide 6 normal", "glide end"}},
      Row{50, "strip GoBack\n", 40, {}},
      Row{50, "strip Next\n", 60, {"glide 12 normal", "glide end"}},
      Row{320, "strip Licence\nstrip Resume\n", 320, {}},
      Row{320, "strip Next\n", 335, {"glide 12 normal", "glide end"}},
      Row{335, "strip GoBack\n", 320, {}},
      Row{335, "strip Next\n", 340, {"glide 12 fast", "glide end"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrames(visualPage, row.Frame, true); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(Only(result.Trace, {"glide "}), row.Glides);
  }
}

// A frame with two texts adds the second on a next request, on the same screen; back at either
// step leaves the frame, and only Next at the second moves on.
TEST(PerformanceLesson, TheTwoTextFramesAddTheirSecondTextOnNext) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    Lines Texts;
    std::uint16_t EndsAt;
  };
  const std::array rows{
      Row{20, "strip GoBack\n", {TextLine(1200)}, 10},
      Row{20, "strip Next\nstrip GoBack\n", {TextLine(1200), TextLine(1300)}, 10},
      Row{20, "strip Next\nstrip Next\n", {TextLine(1200), TextLine(1300)}, 30},
      Row{495, "strip GoBack\n", {TextLine(8500)}, 490},
      Row{495, "strip Next\nstrip GoBack\n", {TextLine(8500), TextLine(8600)}, 490},
      Row{495, "strip Next\nstrip Next\n", {TextLine(8500), TextLine(8600)}, 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrames(visualPage, row.Frame, true); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"text perf.xtx"}), row.Texts);
    EXPECT_EQ(Only(result.Trace, {"picture "}).size(), 1u) << "the screen is drawn once";
    EXPECT_EQ(frames.Frame, row.EndsAt);
  }
}

// The end marks performance done. With the other three done it shows the closing quotation instead
// of its own page: on from it clears the marks and goes to the final menu; back goes to the last
// picture, or to the skip offer after a skip. The lesson's pages keep their brown tint after it.
TEST(PerformanceLesson, TheEndShowsTheQuotationOnceAllFourPartsAreDone) {
  struct Row {
    const char* Name;
    bool OthersDone;
    std::uint16_t From;
    std::string Script;
    Lines Shown;
    std::uint16_t EndsAt;
    std::array<bool, 4> Marks;
  };
  const Lines quotation{"frame QuillaryBrothersQuote 10", "frame QuillaryBrothersQuote 20",
                        "frame QuillaryBrothersQuote 30"};
  const std::array rows{
      Row{"the first part done",
          false,
          515,
          "strip Next\noption 1\n",
          {FrameLine(515), TextLine(9100), FrameLine(520)},
          530,
          {false, false, false, true}},
      Row{"the fourth part done, on",
          true,
          515,
          "strip Next\nstrip Next\nstrip Next\noption 1\n",
          Joined({{FrameLine(515)}, quotation, {FrameLine(520)}}),
          530,
          {false, false, false, false}},
      Row{"the fourth part done, back",
          true,
          515,
          "strip GoBack\n" + Leave,
          {FrameLine(515), "frame QuillaryBrothersQuote 10", FrameLine(513), TextLine(9050)},
          LessonFrames::LeaveFrame,
          {true, true, true, true}},
      Row{"the fourth part done by a skip, back",
          true,
          370,
          "strip Skip\nstrip GoBack\n" + Leave,
          {FrameLine(370), TextLine(6800), FrameLine(515), "frame QuillaryBrothersQuote 10", FrameLine(370),
           TextLine(6800)},
          LessonFrames::LeaveFrame,
          {true, true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    Sections::PartsDoneType marks;
    TintType tint = TintType::GrayTint;
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      for (int part = 1; part <= 3; ++part)
        Sections::Principles.PartsDone[part] = row.OthersDone;
      frames = RunFrames(visualPage, row.From);
      marks = Sections::Principles.PartsDone;
      tint = ScreenText.Tint;
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"frame ", "text perf.xtx"}), row.Shown);
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(marks.Marks, row.Marks);
    EXPECT_EQ(tint, TintType::BrownTint);
  }
}

// The screen that a frame's strip was clicked on, at the visit given (1 for the first).
std::string ScreenAt(const Lines& trace, std::uint16_t frame, int visit) {
  int visits = 0;
  for (auto line = trace.begin(); line != trace.end(); ++line) {
    if (*line != FrameLine(frame) || ++visits < visit)
      continue;
    const auto screen =
        std::find_if(line, trace.end(), [](const std::string& l) { return l.starts_with("screen "); });
    return screen == trace.end() ? std::string() : *screen;
  }
  return {};
}

// A picture shows the same colours, and so the same screen, whichever way the user comes to it: on
// with Next, back from a recoloured picture or a tinted page, after the licence's tinted page, or
// resumed from the principles menu. Both runs click the same strip item on the frame compared.
TEST(PerformanceLesson, APictureLooksTheSameHoweverTheUserComesToIt) {
  struct Visit {
    std::uint16_t From;
    std::string Script;
    int Visit = 1;
  };
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    Visit First, Second;
  };
  const std::array rows{
      Row{"the drawn glider, back from the calm-air page",
          70,
          {60, "strip Next\n" + Leave},
          {80, "strip GoBack\n" + Leave}},
      Row{"a swallowtail after the principles menu",
          400,
          {400, "strip LastMenu\nstrip Resume\nstrip LastMenu\nstrip Resume\n" + Leave, 1},
          {400, "strip LastMenu\nstrip Resume\nstrip LastMenu\nstrip Resume\n" + Leave, 2}},
      Row{"a Rogallo after the licence",
          390,
          {390, "strip Licence\nstrip Resume\nstrip Licence\nstrip Resume\n" + Leave, 1},
          {390, "strip Licence\nstrip Resume\nstrip Licence\nstrip Resume\n" + Leave, 2}},
      Row{"the Seagull, back from the Icarus",
          508,
          {505, "strip Next\n" + Leave},
          {510, "strip GoBack\n" + Leave}},
      Row{"the Icarus, back from the Swift",
          510,
          {508, "strip Next\n" + Leave},
          {511, "strip GoBack\n" + Leave}},
      Row{"the Seagull, resumed from the final menu",
          505,
          {500, "strip Next\n" + Leave},
          {520, "strip Resume\n" + Leave}},
  };
  const auto screen = [](const Visit& visit, std::uint16_t frame) {
    const Result result =
        Play(visit.Script, [&](std::uint8_t& visualPage) { RunFrames(visualPage, visit.From); });
    EXPECT_FALSE(result.ExitCode) << result.Errors;
    return ScreenAt(result.Trace, frame, visit.Visit);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const std::string first = screen(row.First, row.Frame);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(screen(row.Second, row.Frame), first);
  }
}

std::vector<std::int16_t> WavSamples(const std::filesystem::path& path, std::uint32_t& rate) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto word = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
  };
  if (bytes.size() < 44)
    return {};
  rate = word(24, 4);
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(word(at, 2)));
  return samples;
}

// The Seagull's picture plays the pterodactyl's cry: thirty 10 ms tones rising from 33 Hz, every
// second one three times as high, then twenty falling from 40 Hz, and silence: half a second.
TEST(PerformanceLesson, TheSeagullPlaysThePterodactylsCry) {
  Lines expected;
  const auto warble = [&](int base, int step, int tones) {
    for (int tone = 0; tone < tones; ++tone) {
      const int frequency = base + step * tone;
      expected.push_back("tone " + std::to_string(tone % 2 == 0 ? frequency : 3 * frequency));
    }
  };
  warble(33, +1, 30);
  expected.push_back("tone off");
  warble(40, -1, 20);
  expected.push_back("tone off");
  ASSERT_EQ(expected[1], "tone 102");
  ASSERT_EQ(expected[31], "tone 40");

  const std::filesystem::path wav =
      std::filesystem::temp_directory_path() / ("ridgelift-ptero-" + std::to_string(::getpid()) + ".wav");
  ProgramRun::Request request;
  request.Script = "advance\nadvance\nadvance\nadvance\nstrip LastMenu\noption 3\noption 4\n";
  // The frames before the offer, three of them with a second text.
  for (std::size_t next = 0; next < ToTheSkipOffer.size() - 1 + 3; ++next)
    request.Script += "strip Next\n";
  request.Script += "strip Skip\nstrip Next\nstrip Resume\nquit\n";
  request.WavPath = wav;
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  const Lines trace = result.TraceLines();
  EXPECT_EQ(Only(ShellFixture::From(trace, FrameLine(505)), {"tone "}), expected);

  std::uint32_t rate = 0;
  const std::vector<std::int16_t> samples = WavSamples(wav, rate);
  std::filesystem::remove(wav);
  ASSERT_GT(rate, 0u);
  const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
  ASSERT_NE(first, samples.end()) << "the cry is heard";
  const double heardMs = 1000.0 * static_cast<double>(std::distance(first, last.base())) / rate;
  EXPECT_NEAR(heardMs, 500.0, 10.0);
}

TEST(PerformanceLesson, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrames(visualPage, 260, true); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Performance CASE frame = 260"), std::string::npos) << result.Console;
}

}  // namespace
