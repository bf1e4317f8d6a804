// The lift lesson as a whole: its screen walk through every frame each way, the frames that add a
// second text on Next, the back steps of 0 that draw a frame again from its start, the two flights
// with their switches set and put back, its own picture library open while it runs and closed with
// its RAM-drive copy gone however it ends, and the report of a frame it does not have.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "glider/glid_modl.h"
#include "golden_trace.h"
#include "lessons/lesson_frames.h"
#include "lessons/lift_unit.h"
#include "machine/dos.h"
#include "machine/graph.h"
#include "machine/program_exit.h"
#include "platform/misc.h"
#include "platform/sounder.h"
#include "platform/vga_color.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_types.h"
#include "principles_fixture.h"
#include "program_run.h"
#include "session/shell_fixture.h"
#include "shell/pcpl_unit.h"

namespace {

namespace fs = std::filesystem;
using PrinciplesFixture::FramesRun;
using PrinciplesFixture::Result;
using Lines = std::vector<std::string>;
using ShellFixture::Only;

Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body,
            const std::function<void()>& setUp = {}) {
  return PrinciplesFixture::Play(script, [&](std::uint8_t& visualPage) {
    if (setUp)
      setUp();
    body(visualPage);
  });
}

// The frames from the given one while the lesson goes on, or that frame alone.
FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame) {
  return PrinciplesFixture::RunFrames(LiftUnit::LiftPart, visualPage, firstFrame,
                                      [](MeaningType) { return true; });
}
FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return PrinciplesFixture::RunFrame(LiftUnit::LiftPart, visualPage, frame);
}

std::string FrameLine(std::uint16_t frame) {
  return "frame LiftPart " + std::to_string(frame);
}

std::string TextLine(std::uint16_t block) {
  return "text lift.xtx " + std::to_string(block);
}

std::string PictureLine(const char* member) {
  return std::string("picture ") + member;
}

// The flights: the mouse pushed right up and far to the side for a while, then a press, then Next.
// The roll is frozen in both; the first cannot stall, the second does: a second and a half in, the
// nose has risen past the stall and is dropping. Afterwards the roll is
// allowed and the pitch free again, and the buzz stays unpulsed.
TEST(LiftLesson, TheFlightsSetTheirSwitchesAndPutThemBack) {
  struct Row {
    std::uint16_t Frame;
    bool Stalls;
    std::uint16_t EndsAt;
  };
  for (const Row& row : {Row{188, false, 190}, Row{238, true, 240}}) {
    SCOPED_TRACE(row.Frame);
    FramesRun frames;
    double bank = -1.0, elevation = 0.0;
    bool stalled = false, rollAllowed = false, pitchLimited = true, pulses = true;
    const Result result = Play("wait 300\nmove 600 10\nwait 1500\npress left\nrelease\nstrip Next\n",
                               [&](std::uint8_t& visualPage) {
                                 frames = RunFrame(visualPage, row.Frame);
                                 bank = GlidModl::Bank;
                                 elevation = GlidModl::Elevation;
                                 stalled = GlidModl::Stalled;
                                 rollAllowed = GlidModl::RollAllowed;
                                 pitchLimited = GlidModl::PitchLimitedToPreventStall;
                                 pulses = Sounder::PulsesRequired;
                               });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"sim "}), (Lines{"sim begin", "sim end"}));
    EXPECT_EQ(frames.Frame, row.EndsAt);
    EXPECT_EQ(bank, 0.0) << "the roll frozen";
    EXPECT_EQ(stalled, row.Stalls) << elevation;
    if (!row.Stalls) {
      EXPECT_LT(elevation, GlidModl::StallAngle);
    }
    EXPECT_TRUE(rollAllowed);
    EXPECT_FALSE(pitchLimited);
    EXPECT_FALSE(pulses);
  }
}

// The walk of scripts/lift_lesson.script: every frame with Next to the menu at the end, Resume
// back to the last page; every frame with GoBack to the menu at the start, Resume, and out. Going
// back lands on the flights, but never on the flow transition of frame 200.
TEST(LiftLesson, TheWalkVisitsEveryFrameInOrderEachWay) {
  constexpr std::array<std::uint16_t, 38> Forward{
      20,  30,  40,  50,  60,  70,  75,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 183,
      186, 188, 190, 200, 210, 212, 215, 220, 230, 235, 238, 240, 280, 290, 300, 310, 325, 330, 340};
  const auto visit = [](Lines& lines, std::uint16_t frame) {
    lines.push_back(FrameLine(frame));
    if (frame == 188 || frame == 238)
      lines.insert(lines.end(), {"sim begin", "sim end"});
  };
  Lines expected{"menu PrinciplesMenu"};
  for (const std::uint16_t frame : Forward)
    visit(expected, frame);
  expected.insert(expected.end(), {FrameLine(350), "menu PrinciplesMenu"});
  for (auto frame = Forward.rbegin() + 1; frame != Forward.rend(); ++frame) {
    if (*frame != 200)
      visit(expected, *frame);
  }
  expected.insert(expected.end(), {FrameLine(10), "menu PrinciplesMenu", FrameLine(20), "menu PrinciplesMenu",
                                   "menu MenuMain"});

  ProgramRun::Request request;
  request.Script = GoldenTrace::ScriptWithoutShots("lift_lesson");
  const ProgramRun::Result result = ProgramRun::Run(request);
  ASSERT_EQ(result.ExitCode, 0) << result.Console;
  const Lines walk = ShellFixture::From(
      Only(result.TraceLines(), {"frame ", "menu PrinciplesMenu", "menu MenuMain", "sim "}),
      "menu PrinciplesMenu");
  EXPECT_EQ(walk, expected);
}

// The frames whose first strip has next step 0: Next adds the second text to the picture on show,
// without drawing it again; GoBack at either step leaves the frame by its back step. The flow
// animations of 50 and 110 end on a press first.
TEST(LiftLesson, ASecondTextComesOnNextToTheSamePicture) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    Lines Shown;
    std::uint16_t EndsAt;
  };
  const std::array rows{
      Row{50,
          "advance\nstrip Next\nstrip Next\n",
          {"picture airDots4", "picture floLins4", TextLine(10), TextLine(20), TextLine(30)},
          60},
      Row{50,
          "advance\nstrip GoBack\n",
          {"picture airDots4", "picture floLins4", TextLine(10), TextLine(20)},
          40},
      Row{70, "strip Next\nstrip GoBack\n", {TextLine(100), "picture floLins4", TextLine(200)}, 60},
      Row{70, "strip Next\nstrip Next\n", {TextLine(100), "picture floLins4", TextLine(200)}, 75},
      Row{75, "strip GoBack\n", {TextLine(250), "picture floLins4"}, 70},
      Row{90,
          "strip Next\nstrip Next\n",
          {TextLine(500), "picture floRoot4", TextLine(300), TextLine(600), TextLine(700)},
          100},
      Row{110,
          "advance\nstrip Next\nstrip GoBack\n",
          {"picture airDots4", "picture floLins4", TextLine(900), TextLine(1000)},
          100},
      Row{120, "strip Next\nstrip Next\n", {TextLine(1100), "picture floLins4", TextLine(1200)}, 130},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    FramesRun frames;
    const Result result =
        Play(row.Script, [&](std::uint8_t& visualPage) { frames = RunFrame(visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"text lift.xtx", "picture "}), row.Shown);
    EXPECT_EQ(frames.Frame, row.EndsAt);
  }
}

// The wing-root diagrams come back after the licence notice or the principles menu in the
// standard colours, not in the notice's tint or the menu's orange; and the pages stand under the
// section's title, whatever screen set the title before the lesson.
TEST(LiftLesson, ItsScreensComeBackInTheirOwnColoursAndTitle) {
  struct Row {
    std::uint16_t Frame;
    const char* Script;
  };
  for (const Row& row : {Row{80, "strip Licence\nstrip Resume\nstrip Next\n"},
                         Row{90, "strip LastMenu\nstrip Resume\nstrip GoBack\n"},
                         Row{100, "strip Licence\nstrip Resume\nstrip Next\n"}}) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    std::array<Graph::Rgb, 16> shown{}, standard{};
    const Result result = Play(row.Script, [&](std::uint8_t& visualPage) {
      int requests = 0;
      PrinciplesFixture::RunFrames(LiftUnit::LiftPart, visualPage, row.Frame,
                                   [&](MeaningType) { return ++requests < 2; });
      shown = Graph::VisibleScreen().Colours;
      VgaColor::RestoreVgaColors();
      standard = Graph::VisibleScreen().Colours;
    });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    EXPECT_EQ(Only(result.Trace, {"frame "}), (Lines{FrameLine(row.Frame), FrameLine(row.Frame)}));
    EXPECT_EQ(shown, standard);
  }

  std::string title;
  const Result result = Play("strip Next\n", [&](std::uint8_t& visualPage) {
    ScreenText.TitleString = "Ridgelift";
    RunFrame(visualPage, 60);
    title = ScreenText.TitleString.Str();
  });
  ASSERT_FALSE(result.ExitCode) << result.Errors;
  EXPECT_EQ(title, GlobalTexts.AerodynamicsAndEngines.Str());
}

// A back step of 0 draws the frame again from its start: the tilted wing of 310 back to the level
// one, and the view over the nose of 325 back to the level wing. The tilted wing is made while
// the level one is on view, so Next only shows it.
TEST(LiftLesson, ABackStepOfZeroDrawsTheFrameAgainFromItsStart) {
  const Lines wingLevel{PictureLine("cloudDek"), PictureLine("f8fuse"), PictureLine("f8wingOk")};
  const Lines wingUp{TextLine(3800), PictureLine("cloudDek"), PictureLine("f8fuse"), PictureLine("f8wingUp")};
  const Lines noseLow{TextLine(4650), PictureLine("cloudDek"), PictureLine("f8noseLo")};
  const Lines goodView{PictureLine("threeWir"), TextLine(4670), PictureLine("goodView")};
  const auto joined = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Lines frame310 = joined({{FrameLine(310), TextLine(3770)}, wingLevel, wingUp});
  const Lines frame325 = joined({{FrameLine(325)}, wingLevel});
  struct Row {
    std::uint16_t Frame;
    const char* Script;
    Lines Shown;
  };
  const std::array rows{
      Row{310, "strip Next\nstrip GoBack\n", joined({frame310, frame310})},
      Row{310, "strip Next\nstrip Next\n", joined({frame310, frame325})},
      Row{325, "strip Next\nstrip Next\nstrip GoBack\n", joined({frame325, noseLow, goodView, frame325})},
      Row{325, "strip Next\nstrip Next\nstrip Next\n",
          joined({frame325, noseLow, goodView, {FrameLine(330)}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Frame << ": " << row.Script);
    const Result result = Play(std::string(row.Script) + "strip LastMenu\noption 1\n",
                               [&](std::uint8_t& visualPage) { RunFrames(visualPage, row.Frame); });
    ASSERT_FALSE(result.ExitCode) << result.Errors;
    Lines shown = Only(result.Trace, {"frame ", "text lift.xtx", "picture "});
    shown.resize(std::min(shown.size(), row.Shown.size()));
    EXPECT_EQ(shown, row.Shown);
  }
}

// A RAM drive in a scratch directory, named on the command line, for the library's tests.
class LiftLibrary : public testing::Test {
 protected:
  void SetUp() override {
    RamDrive =
        fs::temp_directory_path() /
        ("ridgelift-lift-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(RamDrive);
    fs::create_directories(RamDrive);
  }
  void TearDown() override { fs::remove_all(RamDrive); }

  std::function<void()> WithRamDrive() const {
    return [this] {
      Dos::MapDrive('E', RamDrive);
      Dos::SetCommandLine("C:\\RIDGELIF.EXE", {"RAMDISK", "E:"});
      Misc::StartModule();
    };
  }

  // Whether the lesson's own library is open and read from its copy on the RAM drive.
  struct LibraryState {
    bool Open = false, Copied = false;
  };
  static LibraryState Library() {
    PcxDisp::ImageBufferType picture;
    const bool open = PcxDisp::LoadImageToRam(PcxDisp::ImageIdentifierType::F8Down, picture);
    PcxDisp::FreeRam(picture);
    return {open, Misc::CopyOnRamDrive("lift.hg") &&
                      PcxDisp::DriveLetter(PcxDisp::WhichLibraryType::LiftLibrary) == 'E'};
  }

  fs::path RamDrive;
};

// The lesson copies its library to the RAM drive and reads it from there while it runs (seen from
// the principles menu inside it); when it ends, normally, with Quit, or when the program ends
// inside it, the library is closed and the copy gone.
TEST_F(LiftLibrary, IsOpenWhileTheLessonRunsAndClosedWithItsCopyGoneHoweverItEnds) {
  struct Row {
    const char* Name;
    const char* Script;
    MeaningType Request;
    std::optional<int> ExitCode;
  };
  const std::array rows{
      Row{"to the menu and another part", "strip GoBack\noption 1\n", MeaningType::None, std::nullopt},
      Row{"Quit", "strip LastMenu\nstrip MainMenu\nstrip Quit\n", MeaningType::Quit, std::nullopt},
      Row{"the program ending", "strip LastMenu\nstrip Resume\n", MeaningType::None, ExitCodes::ScriptEnded},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    LibraryState inside, after;
    MeaningType request = MeaningType::None;
    const Result result = Play(
        row.Script,
        [&](std::uint8_t& visualPage) {
          Sections::PartNumberType part = 2;
          LessonFrames::LevelType level = PcplUnit::Level(part);
          level.Menu = [&, menu = level.Menu](std::uint8_t& page) {
            inside = Library();
            return menu(page);
          };
          try {
            request = LessonFrames::RunLesson(LiftUnit::LiftPart, level, visualPage);
          } catch (const ProgramExit&) {
            after = Library();
            throw;
          }
          after = Library();
        },
        WithRamDrive());
    EXPECT_EQ(result.ExitCode, row.ExitCode) << result.Errors;
    EXPECT_TRUE(inside.Open);
    EXPECT_TRUE(inside.Copied);
    EXPECT_FALSE(after.Open);
    EXPECT_FALSE(after.Copied);
    EXPECT_FALSE(fs::exists(RamDrive / "lift.hg") || fs::exists(RamDrive / "LIFT.HG"));
    if (!row.ExitCode) {
      EXPECT_EQ(request, row.Request);
    }
  }
}

// Frames 250 to 270 do not exist: 240 and 280 step over them. Such a frame is the fatal report,
// and the library is closed and its copy gone on the way out.
TEST_F(LiftLibrary, AFrameOutsideTheTableIsAFatalReportThatClosesTheLibrary) {
  LibraryState after{true, true};
  const Result result = Play(
      "",
      [&](std::uint8_t& visualPage) {
        try {
          RunFrame(visualPage, 250);
        } catch (const ProgramExit&) {
          after = Library();
          throw;
        }
      },
      WithRamDrive());
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("Lift CASE frame = 250"), std::string::npos) << result.Console;
  EXPECT_FALSE(after.Open);
  EXPECT_FALSE(after.Copied);
  EXPECT_TRUE(fs::is_empty(RamDrive));
}

}  // namespace
