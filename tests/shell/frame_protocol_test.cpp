// The frame protocol on a small control section: four lessons of a page and a closing frame between
// their menu frames (the second with its menu at frame 0), run by the section's dispatcher.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "present/text_disp.h"
#include "session/shell_fixture.h"
#include "shell/common.h"
#include "shell/dispatchers.h"

namespace {

using namespace LessonFrames;
using Lines = std::vector<std::string>;

constexpr std::uint16_t PageBlock = 300;
constexpr std::uint16_t ClosingBlock = 400;

template <int Part>
void Closing(RunType& run) {
  Sections::LoadControlClosingText(Part, ClosingBlock);
  TextDisp::ShowText(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

template <int Part>
constexpr std::array<FrameType, 4> Frames{
    MenuFrame(10, 10, -10),
    PageFrame(20, PageBlock, WholeOrPartialGliderArtType::Whole, TextShowType::Page, 10, 10),
    OwnFrame(30, Closing<Part>),
    MenuFrame(40, -10, 10),
};

constexpr std::array<FrameType, 3> FramesFromZero{
    MenuFrame(0, 10, -10),
    PageFrame(10, PageBlock, WholeOrPartialGliderArtType::Partial, TextShowType::Page, 10, 10),
    MenuFrame(20, -10, 10),
};

constexpr LessonType Lesson1{.FunctionName = "Lesson1",
                             .CaseName = "Lesson 1",
                             .TextFileName = "control.xtx",
                             .FirstFrame = 10,
                             .LastFrame = 40,
                             .StartFrame = 20,
                             .Frames = Frames<1>};
constexpr LessonType FromZero{.FunctionName = "FromZero",
                              .CaseName = "From zero",
                              .TextFileName = "control.xtx",
                              .FirstFrame = 0,
                              .LastFrame = 20,
                              .StartFrame = 10,
                              .Frames = FramesFromZero};
constexpr LessonType Lesson2{.FunctionName = "Lesson2",
                             .CaseName = "Lesson 2",
                             .TextFileName = "control.xtx",
                             .FirstFrame = 10,
                             .LastFrame = 40,
                             .StartFrame = 20,
                             .Frames = Frames<2>};
constexpr LessonType Lesson3{.FunctionName = "Lesson3",
                             .CaseName = "Lesson 3",
                             .TextFileName = "control.xtx",
                             .FirstFrame = 10,
                             .LastFrame = 40,
                             .StartFrame = 20,
                             .Frames = Frames<3>};
constexpr LessonType Lesson4{.FunctionName = "Lesson4",
                             .CaseName = "Lesson 4",
                             .TextFileName = "control.xtx",
                             .FirstFrame = 10,
                             .LastFrame = 40,
                             .StartFrame = 20,
                             .Frames = Frames<4>};

const Dispatchers::LessonsType FourLessons{&Lesson1, &Lesson2, &Lesson3, &Lesson4};

// The script starts in the section's menu and ends the run by quitting from the main menu.
constexpr const char* QuitThroughTheMainMenu = "strip LastMenu\nstrip MainMenu\nstrip Quit\n";
const Lines QuitTrace{"strip LastMenu", "menu ControlMenu", "strip MainMenu", "menu MenuMain", "strip Quit"};

struct Walk {
  ShellFixture::Result Run;
  MeaningType Answer = MeaningType::Next;
};

Walk ControlSection(const std::string& script, const Dispatchers::LessonsType& lessons = FourLessons) {
  Walk walk;
  walk.Run = ShellFixture::Run(script, [&](std::uint8_t& page) {
    Common::Section = Common::MainSectionType::ControlSection;
    walk.Answer = Dispatchers::ControlSection(page, lessons);
  });
  return walk;
}

Lines Steps(const ShellFixture::Result& run) {
  return ShellFixture::Only(run.Trace, {"frame ", "menu ", "strip ", "option "});
}

Lines Joined(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

struct ProtocolCase {
  const char* Name;
  std::string Script;
  Lines Trace;  // from the first frame on
};

class FrameProtocolTest : public testing::TestWithParam<ProtocolCase> {};

TEST_P(FrameProtocolTest, MovesAsTheStripAndMenusAnswer) {
  const ProtocolCase& protocolCase = GetParam();
  const Walk walk = ControlSection(protocolCase.Script + QuitThroughTheMainMenu);
  ASSERT_FALSE(walk.Run.ExitCode) << walk.Run.Errors;
  EXPECT_EQ(walk.Answer, MeaningType::Quit);
  const Lines steps = Steps(walk.Run);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "menu ControlMenu") << "the section opens with its menu";
  EXPECT_EQ(ShellFixture::From(steps, protocolCase.Trace.front()), Joined(protocolCase.Trace, QuitTrace));
}

INSTANTIATE_TEST_SUITE_P(
    Control, FrameProtocolTest,
    testing::Values(ProtocolCase{"GoBackFromTheFirstPageShowsTheMenuAndResumeComesBack",
                                 "option 1\nstrip GoBack\nstrip Resume\n",
                                 {"frame Lesson1 20", "strip GoBack", "frame Lesson1 10", "menu ControlMenu",
                                  "strip Resume", "frame Lesson1 20"}},
                    ProtocolCase{"AnotherPartFromTheMenuStartsItsLessonAtItsFirstPage",
                                 "option 1\nstrip LastMenu\noption 3\n",
                                 {"frame Lesson1 20", "strip LastMenu", "menu ControlMenu", "option 3",
                                  "strip None", "frame Lesson3 20"}},
                    ProtocolCase{"ResumeInTheMainMenuShowsTheSameFrameAgain",
                                 "option 1\nstrip Next\nstrip LastMenu\nstrip MainMenu\nstrip Resume\n",
                                 {"frame Lesson1 30", "strip LastMenu", "menu ControlMenu", "strip MainMenu",
                                  "menu MenuMain", "strip Resume", "frame Lesson1 30"}},
                    ProtocolCase{"LicenceShowsTheNoticeAndResumeRedrawsTheFrame",
                                 "option 1\nstrip Licence\nstrip Resume\n",
                                 {"frame Lesson1 20", "strip Licence", "strip Resume", "frame Lesson1 20"}},
                    ProtocolCase{"NextOnTheClosingFrameShowsTheMenuAndResumeGoesBack",
                                 "option 1\nstrip Next\nstrip Next\nstrip Resume\n",
                                 {"frame Lesson1 30", "strip Next", "frame Lesson1 40", "menu ControlMenu",
                                  "strip Resume", "frame Lesson1 30"}}),
    [](const testing::TestParamInfo<ProtocolCase>& param) { return std::string(param.param.Name); });

// With its menu at frame 0, going back past the menu wraps to 65526, above the last frame.
TEST(FrameProtocol, AMenuAtFrameZeroLeavesTheLessonByWrappingRound) {
  const Walk walk = ControlSection(std::string("option 2\nstrip GoBack\noption 4\n") + QuitThroughTheMainMenu,
                                   {&Lesson1, &FromZero, &Lesson3, &Lesson4});
  ASSERT_FALSE(walk.Run.ExitCode) << walk.Run.Errors;
  EXPECT_EQ(ShellFixture::From(Steps(walk.Run), "frame FromZero 10"),
            Joined({"frame FromZero 10", "strip GoBack", "frame FromZero 0", "menu ControlMenu", "option 4",
                    "strip None", "frame Lesson4 20"},
                   QuitTrace));
}

TEST(FrameProtocol, TheFourthPartDoneShowsTheAllPartsPageAndTheMarksStartAgain) {
  std::string script;
  for (int part = 1; part <= 4; ++part)
    script += "option " + std::to_string(part) + "\nstrip Next\nstrip Next\n";
  const Walk walk = ControlSection(script + "strip MainMenu\nstrip Quit\n", FourLessons);
  ASSERT_FALSE(walk.Run.ExitCode) << walk.Run.Errors;
  EXPECT_EQ(walk.Answer, MeaningType::Quit);
  const std::string ownClosingText = "text control.xtx " + std::to_string(ClosingBlock);
  for (int part = 1; part <= 4; ++part) {
    const Lines from = ShellFixture::From(walk.Run.Trace, "frame Lesson" + std::to_string(part) + " 30");
    ASSERT_GE(from.size(), 2u) << "lesson " << part << " reached its closing frame";
    if (part < 4) {
      EXPECT_EQ(from[1], ownClosingText) << "lesson " << part << " shows its own closing text";
    } else {
      EXPECT_NE(from[1], ownClosingText) << "the last part done shows the all-parts page";
    }
  }
  EXPECT_FALSE(Sections::AllPartsDone(Sections::Control.PartsDone));
  for (int part = 1; part <= 4; ++part)
    EXPECT_FALSE(Sections::Control.PartsDone[part]);
}

// Choosing the section itself in the main menu ends the lesson; the section loop then enters it
// afresh, with the marks cleared and the menu without Resume.
TEST(FrameProtocol, TheSameSectionFromTheMainMenuStartsItAfresh) {
  bool markedBeforeLeaving = false;
  bool exitFlag = false;
  MeaningType answer = MeaningType::Next;
  const auto run =
      ShellFixture::Run("option 1\nstrip Next\nstrip LastMenu\nstrip MainMenu\noption 4\nstrip Resume\n",
                        [&](std::uint8_t& page) {
                          Common::Section = Common::MainSectionType::ControlSection;
                          answer = Dispatchers::ControlSection(page, FourLessons);
                          markedBeforeLeaving = Sections::Control.PartsDone[1];
                          exitFlag = Common::ExitToNewMainSection;
                          Dispatchers::ControlSection(page, FourLessons);
                        });
  EXPECT_EQ(answer, MeaningType::None);
  EXPECT_TRUE(exitFlag);
  EXPECT_TRUE(markedBeforeLeaving);
  EXPECT_EQ(run.ExitCode, 3) << "the second entry offers no Resume";
  EXPECT_FALSE(Sections::Control.PartsDone[1]) << "the second entry clears the marks";
  EXPECT_EQ(ShellFixture::From(Steps(run), "option 4"),
            (Lines{"option 4", "strip None", "menu ControlMenu"}));
}

TEST(FrameProtocol, AFrameNumberWithoutAFrameIsReportedByTheLessonsName) {
  static constexpr std::array<FrameType, 3> frames{
      MenuFrame(10, 10, -10),
      PageFrame(20, PageBlock, WholeOrPartialGliderArtType::Whole, TextShowType::Page, 10, 5),
      MenuFrame(30, -10, 10),
  };
  static constexpr LessonType broken{.FunctionName = "Broken",
                                     .CaseName = "Broken",
                                     .TextFileName = "control.xtx",
                                     .FirstFrame = 10,
                                     .LastFrame = 30,
                                     .StartFrame = 20,
                                     .Frames = frames};
  const Walk walk = ControlSection("option 1\nstrip Next\n", {&broken, &Lesson2, &Lesson3, &Lesson4});
  EXPECT_EQ(walk.Run.ExitCode, 1);
  EXPECT_NE(walk.Run.Console.find("Broken CASE frame = 25"), std::string::npos) << walk.Run.Console;
}

}  // namespace
