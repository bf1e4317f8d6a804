// The single-level sections of the shell (the mouse guide, the reading list, About) walked by
// scripts, and the farewell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/clock.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "session/shell_fixture.h"
#include "shell/common.h"
#include "shell/mouse_guide.h"
#include "shell/odds_unit.h"

namespace {

using Common::MainSectionType;
using Lines = std::vector<std::string>;

struct SectionRun {
  ShellFixture::Result Run;
  MeaningType Answer = MeaningType::Next;
  MainSectionType Section = MainSectionType::AboutSection;
};

using SectionFunctionType = MeaningType (*)(std::uint8_t&, MainSectionType&);

SectionRun RunSection(SectionFunctionType function, const std::string& script) {
  SectionRun section;
  section.Run = ShellFixture::Run(
      script, [&](std::uint8_t& page) { section.Answer = function(page, section.Section); });
  return section;
}

// The frame numbers a section showed, in order.
Lines Frames(const ShellFixture::Result& run, const std::string& function) {
  Lines frames;
  const std::string prefix = "frame " + function + " ";
  for (const std::string& line : run.Trace) {
    if (line.rfind(prefix, 0) == 0)
      frames.push_back(line.substr(prefix.size()));
  }
  return frames;
}

// From the offer through the introductory pages (the cursor lesson waits for a movement once the
// pointer is free) and the guide's frames up to the practice question.
const std::string ToThePracticeQuestion =
    "click 300 150\nadvance\nadvance\nwait 3000\nmove 300 200\nadvance\nadvance\n"
    "advance\nadvance\nstrip Next\nstrip Next\nstrip Next\nstrip Next\n";
const std::string QuitFromTheMainMenu = "strip LastMenu\nstrip Quit\n";

struct GuideCase {
  const char* Name;
  std::string Script;  // at the practice question, then back to the strip of an ordinary frame
  Lines Steps;         // from frame 70 on: frames, options and feedback texts
};

class PracticeQuestionTest : public testing::TestWithParam<GuideCase> {};

TEST_P(PracticeQuestionTest, AnswersAndBack) {
  const GuideCase& guideCase = GetParam();
  const SectionRun guide = RunSection(MouseGuide::MousePracticeOffer,
                                      ToThePracticeQuestion + guideCase.Script + QuitFromTheMainMenu);
  ASSERT_FALSE(guide.Run.ExitCode) << guide.Run.Errors;
  EXPECT_EQ(guide.Answer, MeaningType::Quit);
  const Lines steps = ShellFixture::Only(
      guide.Run.Trace, {"frame MousePracticeOffer", "option ", "text main.xtx 890", "text main.xtx 900"});
  EXPECT_EQ(ShellFixture::From(steps, "frame MousePracticeOffer 70"), guideCase.Steps);
}

INSTANTIATE_TEST_SUITE_P(
    Guide, PracticeQuestionTest,
    testing::Values(GuideCase{"WrongAnswerThenNext",
                              "option 3\nstrip Next\n",
                              {"frame MousePracticeOffer 70", "option 3", "text main.xtx 900",
                               "frame MousePracticeOffer 90"}},
                    GuideCase{"RightAnswerThenNext",
                              "option 6\nstrip Next\n",
                              {"frame MousePracticeOffer 70", "option 6", "text main.xtx 890",
                               "frame MousePracticeOffer 90"}},
                    GuideCase{"BackAfterTheFeedbackAsksAgain",
                              "option 2\nstrip GoBack\noption 6\nstrip Next\n",
                              {"frame MousePracticeOffer 70", "option 2", "text main.xtx 900",
                               "frame MousePracticeOffer 70", "option 6", "text main.xtx 890",
                               "frame MousePracticeOffer 90"}},
                    GuideCase{"BackDuringTheQuestionGoesToTheQuestionsPage",
                              "strip GoBack\n",
                              {"frame MousePracticeOffer 70", "frame MousePracticeOffer 60"}}),
    [](const testing::TestParamInfo<GuideCase>& param) { return std::string(param.param.Name); });

TEST(MouseGuide, MenuAtTheOfferOpensTheMainMenuAndResumeShowsTheOfferAgain) {
  const SectionRun guide = RunSection(MouseGuide::MousePracticeOffer,
                                      "strip LastMenu\nstrip Resume\n"
                                      "strip LastMenu\noption 5\n");
  ASSERT_FALSE(guide.Run.ExitCode) << guide.Run.Errors;
  EXPECT_EQ(guide.Answer, MeaningType::None);
  EXPECT_EQ(guide.Section, MainSectionType::ReadingSection);
  EXPECT_EQ(ShellFixture::Only(guide.Run.Trace, {"text main.xtx 600", "menu ", "frame "}),
            (Lines{"text main.xtx 600", "menu MenuMain", "text main.xtx 600", "menu MenuMain"}));
}

TEST(MouseGuide, AtTheLastFrameResumeGoesBackAndASectionEndsTheGuide) {
  std::string script = ToThePracticeQuestion + "option 6\nstrip Next\n";
  for (int page = 0; page < 4; ++page)
    script += "strip Next\n";  // 90, 100, 110, 115
  script += "advance\n";       // the flight of frame 120
  for (int page = 0; page < 7; ++page)
    script += "strip Next\n";  // 120 ... 170
  script += "strip Resume\nstrip Next\noption 2\n";
  const SectionRun guide = RunSection(MouseGuide::MousePracticeOffer, script);
  ASSERT_FALSE(guide.Run.ExitCode) << guide.Run.Errors;
  EXPECT_EQ(guide.Answer, MeaningType::None);
  EXPECT_EQ(guide.Section, MainSectionType::SpeedsSection);
  const Lines frames = Frames(guide.Run, "MousePracticeOffer");
  EXPECT_EQ(ShellFixture::From(frames, "90"), (Lines{"90", "100", "110", "115", "120", "130", "135", "140",
                                                     "150", "160", "170", "180", "170", "180"}));
  EXPECT_NE(std::find(guide.Run.Trace.begin(), guide.Run.Trace.end(), "sim begin"), guide.Run.Trace.end());
}

struct OddsCase {
  const char* Name;
  SectionFunctionType Function;
  const char* FunctionName;
  std::string Script;
  Lines Frames;
  MeaningType Answer;
};

class OddsSectionTest : public testing::TestWithParam<OddsCase> {};

TEST_P(OddsSectionTest, Paths) {
  const OddsCase& odds = GetParam();
  const SectionRun section = RunSection(odds.Function, odds.Script);
  ASSERT_FALSE(section.Run.ExitCode) << section.Run.Errors;
  EXPECT_EQ(section.Answer, odds.Answer);
  EXPECT_EQ(Frames(section.Run, odds.FunctionName), odds.Frames);
  EXPECT_EQ(
      ShellFixture::Only(section.Run.Trace, {"text main.xtx"}).front(),
      "text main.xtx " + std::to_string(odds.FunctionName == std::string("ReadingSection") ? 1300 : 1200));
}

INSTANTIATE_TEST_SUITE_P(
    ReadingAndAbout, OddsSectionTest,
    testing::Values(
        OddsCase{"ReadingToTheEndAndBack",
                 OddsUnit::ReadingSection,
                 "ReadingSection",
                 "strip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Resume\n"
                 "strip GoBack\nstrip LastMenu\nstrip Quit\n",
                 {"20", "30", "40", "50", "60", "70", "80", "70", "60"},
                 MeaningType::Quit},
        OddsCase{"ReadingBackFromTheFirstPage",
                 OddsUnit::ReadingSection,
                 "ReadingSection",
                 "strip GoBack\nstrip Resume\nstrip GoBack\noption 6\n",
                 {"20", "10", "20", "10"},
                 MeaningType::None},
        OddsCase{"AboutForwardAndBackOverThePictures",
                 OddsUnit::AboutSection,
                 "AboutSection",
                 "strip Next\nstrip Next\nstrip Next\nstrip GoBack\nstrip Next\nstrip Next\nstrip "
                 "Next\nstrip Next\n"
                 "strip GoBack\nstrip Next\nstrip Next\nstrip Resume\nstrip LastMenu\nstrip Quit\n",
                 {"20", "30", "40", "55", "40", "55", "60", "70", "80", "70", "80", "90", "80"},
                 MeaningType::Quit},
        OddsCase{"AboutBackFromTheFirstPage",
                 OddsUnit::AboutSection,
                 "AboutSection",
                 "strip GoBack\nstrip Resume\nstrip GoBack\noption 5\n",
                 {"20", "10", "20", "10"},
                 MeaningType::None}),
    [](const testing::TestParamInfo<OddsCase>& param) { return std::string(param.param.Name); });

TEST(About, BackFromTheLanguagePageBringsTheSubtitleBack) {
  const SectionRun about =
      RunSection(OddsUnit::AboutSection,
                 "strip Next\nstrip Next\nstrip Next\nstrip Next\nstrip Next\nstrip GoBack\n"
                 "strip LastMenu\nstrip Quit\n");
  ASSERT_FALSE(about.Run.ExitCode) << about.Run.Errors;
  const Lines afterBack = ShellFixture::From(about.Run.Trace, "frame AboutSection 70");
  ASSERT_GE(afterBack.size(), 4u);
  EXPECT_EQ(ShellFixture::From(afterBack, "strip GoBack")[1], "text main.xtx 1200");
}

// The farewell waits for a fresh click: the button still held from the last screen does not end it.
TEST(Farewell, WaitsForAFreshClickInTheHighResolutionMode) {
  std::uint64_t endedAt = 0;
  const auto run = ShellFixture::Run("press left\nwait 3000\nrelease\nwait 1000\nclick 100 100\n",
                                     [&](std::uint8_t& page) {
                                       while (!User::EitherButtonPressed()) {
                                       }  // as the last strip ends, on the press
                                       DiskText::OpenText("main.xtx");
                                       OddsUnit::HiResBye(page);
                                       endedAt = Clock::MillisecondsSinceStart();
                                     });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  EXPECT_GE(endedAt, 4000u);
  EXPECT_EQ(ShellFixture::Only(run.Trace, {"mode ", "picture ", "text "}),
            (Lines{"text main.xtx 1450", "mode 640x480", "picture flareSno"}));
}

TEST(Farewell, ASectionEnteredAfterItComesBackInTheWorkingMode) {
  const auto run = ShellFixture::Run("advance\nstrip LastMenu\nstrip Quit\n", [](std::uint8_t& page) {
    DiskText::OpenText("main.xtx");
    OddsUnit::HiResBye(page);
    DiskText::CloseText();
    MainSectionType section = MainSectionType::ReadingSection;
    OddsUnit::ReadingSection(page, section);
  });
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  EXPECT_EQ(ShellFixture::Only(run.Trace, {"mode ", "frame "}),
            (Lines{"mode 640x480", "mode 640x350", "frame ReadingSection 20"}));
}

}  // namespace
