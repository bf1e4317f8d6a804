// The parts section as a whole: walked from the main menu to its end and back through every frame,
// its way out through the main menu at its first frame, its two-step frames, the labels' arrows on
// the parts they name in its pictures, its start in the working mode after the farewell, and the
// report of a frame it does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "golden_trace.h"
#include "lesson_fixture.h"
#include "lessons/prts_unit.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "present/disk_text.h"
#include "present/pcx_disp.h"
#include "program_run.h"
#include "session/shell_fixture.h"
#include "shell/common.h"
#include "shell/odds_unit.h"
#include "shell/single_level.h"

namespace {

using Common::MainSectionType;
using LessonFixture::FramesRun;
using LessonFixture::Result;
using Lines = std::vector<std::string>;
using PrtsUnit::PartsSection;
using PrtsUnit::TextIndex;
using ShellFixture::Only;

std::string FrameLine(std::uint16_t frame) {
  return "frame PartsSection " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text parts.xtx " + std::to_string(block);
}

Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body) {
  return LessonFixture::PlaySingleLevel(MainSectionType::PartsSection, script, body);
}

FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return LessonFixture::RunSingleLevelFrames(PartsSection, visualPage, frame,
                                             [](MeaningType) { return false; });
}

std::uint8_t Pixel(std::uint8_t page, int x, int y) {
  return Graph::PagePixels(page)[static_cast<std::size_t>(y * 640 + x)];
}

// The frames forward, and how many times Next is pressed on each: twice on the frames that add
// labels on Next.
struct StepType {
  std::uint16_t Frame;
  int Nexts;
};
constexpr std::array<StepType, 20> Forward{
    {{20, 1}, {30, 1},  {35, 1},  {36, 1},  {37, 1},  {40, 1},  {50, 1},  {60, 1},  {70, 1},  {80, 1},
     {90, 1}, {100, 2}, {110, 1}, {120, 2}, {130, 1}, {140, 2}, {160, 1}, {170, 2}, {180, 1}, {190, 1}}};

// From the opening to the main menu, the parts of the glider, every frame forward to the main menu
// at the end, Resume, every frame back to the main menu at the start (Back on a two-step frame's
// first strip leaves it at once: 160 goes back to 140), Resume, and out through the main menu. The
// frames come in order, and every screen on the way is the one in the golden trace
// scripts/parts_section.trace.
TEST(PartsSection, WalksEveryFrameToTheMainMenuAtEachEnd) {
  const GoldenTrace::Walk walk("parts_section");
  std::string script = "advance\nadvance\nadvance\nadvance\nstrip LastMenu\noption 1\n";
  Lines expected{"menu MenuMain"};
  for (const StepType& step : Forward) {
    expected.push_back(FrameLine(step.Frame));
    for (int next = 0; next < step.Nexts; ++next)
      script += "strip Next\n";
  }
  expected.insert(expected.end(), {FrameLine(200), "menu MenuMain"});
  script += "strip Resume\n";
  for (auto step = Forward.rbegin(); step != Forward.rend(); ++step) {
    expected.push_back(FrameLine(step->Frame));
    script += "strip GoBack\n";
  }
  expected.insert(expected.end(), {FrameLine(10), "menu MenuMain", FrameLine(20), "menu MenuMain"});
  script += "strip Resume\nstrip LastMenu\nstrip Quit\nadvance\n";

  ProgramRun::Request request;
  request.Script = script;
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(
      ShellFixture::From(Only(result.TraceLines(), {"frame PartsSection", "menu MenuMain"}), "menu MenuMain"),
      expected);
  EXPECT_TRUE(walk.Follows(result.TraceLines()));
}

// Back from the first frame opens the main menu; Resume there shows the first frame again, and
// another section chosen there ends this one, with that section to run next.
TEST(PartsSection, BackFromTheFirstFrameOpensTheMainMenu) {
  MeaningType answer = MeaningType::Quit;
  const Result result =
      Play("strip GoBack\nstrip Resume\nstrip GoBack\noption 5\n", [&](std::uint8_t& visualPage) {
        answer = SingleLevel::RunSection(PartsSection, visualPage, Common::Section);
      });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(answer, MeaningType::None);
  EXPECT_EQ(Common::Section, MainSectionType::ReadingSection);
  EXPECT_TRUE(Common::ExitToNewMainSection);
  EXPECT_EQ(Only(result.Trace, {"frame ", "menu "}), (Lines{FrameLine(20), FrameLine(10), "menu MenuMain",
                                                            FrameLine(20), FrameLine(10), "menu MenuMain"}));
}

// Back on the first strip of a two-step frame leaves at once with its back step, the second labels
// unread; Next adds them to the picture on show, which is not drawn again.
TEST(PartsSection, TwoStepFramesGoBackAtOnceOrAddTheirSecondLabels) {
  struct Row {
    const char* Name;
    std::uint16_t Frame;
    std::string Script;
    std::uint16_t SecondLabel;
    bool SecondShown;
    std::uint16_t FrameAfter;
  };
  const Row rows[] = {
      {"all the pre-flight labels: back", 100, "strip GoBack\n", TextIndex.KeelTube, false, 90},
      {"all the pre-flight labels: next", 100, "strip Next\nstrip Next\n", TextIndex.KeelTube, true, 110},
      {"top rigging: back", 120, "strip GoBack\n", TextIndex.TopRigging, false, 110},
      {"top rigging: next", 120, "strip Next\nstrip Next\n", TextIndex.TopRigging, true, 130},
      {"top rigging and king post: next", 140, "strip Next\nstrip Next\n", TextIndex.Kingpost, true, 160},
      {"head rest: back", 170, "strip GoBack\n", TextIndex.NoteTheHeadRest, false, 160},
      {"head rest: next", 170, "strip Next\nstrip Next\n", TextIndex.NoteTheHeadRest, true, 180},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrame(visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(frames.Frame, row.FrameAfter);
    const Lines trace = result.Trace;
    EXPECT_EQ(std::find(trace.begin(), trace.end(), TextLine(row.SecondLabel)) != trace.end(),
              row.SecondShown);
    EXPECT_EQ(Only(trace, {"picture "}).size(), 1u) << "the picture drawn once";
  }
}

// Among all the labels, the battens' label stands 30 pixels higher than on its own, above the keel's.
TEST(PartsSection, AllThePreflightLabelsTogetherLiftTheBattensLabel) {
  constexpr std::uint8_t White = 15;
  std::array<std::uint8_t, 2> alone{}, together{};
  const Result result = Play("strip Next\nstrip Next\nstrip Next\n", [&](std::uint8_t& visualPage) {
    RunFrame(visualPage, 60);
    alone = {Pixel(visualPage, 200, 55), Pixel(visualPage, 200, 85)};
    LessonFixture::RunSingleLevelFrames(PartsSection, visualPage, 100, [&](MeaningType) {
      together = {Pixel(visualPage, 200, 55), Pixel(visualPage, 200, 85)};
      return false;
    });
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_NE(alone[0], White);
  EXPECT_EQ(alone[1], White) << "the battens' box at (210, 80)";
  EXPECT_EQ(together[0], White) << "the battens' box at (210, 50)";
  EXPECT_NE(together[1], White) << "nothing left at (210, 80)";
}

// Each arrow's head lies on the part its label names in the picture it is drawn over: the picture
// has, within a pixel of the head, a pixel of that part's colours.
TEST(PartsSection, TheLabelsArrowsPointAtTheirParts) {
  using Image = PcxDisp::ImageIdentifierType;
  struct PartColours {
    std::uint16_t Block;
    std::vector<std::uint8_t> Values;
  };
  constexpr std::uint8_t Black = 0, DarkRed = 4, Grey = 7, DarkGrey = 8, Yellow = 14, White = 15;
  const std::vector<PartColours> parts{
      {TextIndex.KeelTube, {Black, Grey, White}},
      {TextIndex.BattensInPockets, {DarkGrey}},
      {TextIndex.TipStick, {Black}},
      {TextIndex.SideWire, {Black}},
      {TextIndex.CF, {Black, DarkGrey}},
      {TextIndex.DoubleSurface, {Yellow}},
      {TextIndex.TopRigging, {Black}},
      {TextIndex.Kingpost, {Black, DarkGrey}},
      {TextIndex.LeechLines, {DarkRed}},
  };
  std::array<std::vector<std::uint8_t>, 2> pictures;
  const Result result = Play("", [&](std::uint8_t&) {
    for (const Image id : {Image::PreFlite, Image::PreFlit2}) {
      PcxDisp::DisplayPcxFileWithoutResettingGraphics(id, 0, 0);
      const auto page = Graph::PagePixels(0);
      pictures[id == Image::PreFlite ? 0 : 1].assign(page.begin(), page.end());
    }
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  for (const PrtsUnit::PlacedLabelType& placed : PrtsUnit::AllLabels()) {
    using Picture = PrtsUnit::LabelledPictureType;
    if (placed.Picture != Picture::PreFlite && placed.Picture != Picture::PreFlit2)
      continue;
    const auto part = std::find_if(parts.begin(), parts.end(), [&](const PartColours& colours) {
      return colours.Block == placed.Label.Block;
    });
    if (part == parts.end())
      continue;
    const std::vector<std::uint8_t>& picture = pictures[placed.Picture == Picture::PreFlite ? 0 : 1];
    for (const PrtsUnit::PointerType& arrow : placed.Label.Pointers()) {
      SCOPED_TRACE("block " + std::to_string(placed.Label.Block) + " at " + std::to_string(arrow.Head.X) +
                   ", " + std::to_string(arrow.Head.Y));
      bool found = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const std::uint8_t value =
              picture[static_cast<std::size_t>((arrow.Head.Y + dy) * 640 + arrow.Head.X + dx)];
          found = found || std::find(part->Values.begin(), part->Values.end(), value) != part->Values.end();
        }
      }
      EXPECT_TRUE(found);
    }
  }
}

// The farewell leaves the 640x480 mode; the section starts in 640x350 all the same.
TEST(PartsSection, EnteredAfterTheFarewellItComesBackInTheWorkingMode) {
  const Result result = Play("advance\nstrip LastMenu\nstrip Quit\n", [](std::uint8_t& visualPage) {
    DiskText::OpenText("main.xtx");
    OddsUnit::HiResBye(visualPage);
    DiskText::CloseText();
    SingleLevel::RunSection(PartsSection, visualPage, Common::Section);
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(Only(result.Trace, {"mode ", "frame "}), (Lines{"mode 640x480", "mode 640x350", FrameLine(20)}));
}

TEST(PartsSection, AFrameOutsideTheTableIsAFatalReport) {
  const Result result = Play("", [](std::uint8_t& visualPage) { RunFrame(visualPage, 150); });
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Parts CASE frame = 150"), std::string::npos) << result.Console;
}

}  // namespace
