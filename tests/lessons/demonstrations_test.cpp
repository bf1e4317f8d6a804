// The demonstrations' shared steps: the mouse as an angle, the profile offset, the strap's title,
// and the loop that redraws the band under the strap until a single button is pressed, played by
// headless scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "lessons/demonstrations.h"
#include "machine/graph.h"
#include "machine/headless/headless_host.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "present/title_strap.h"

namespace {

constexpr double Degree = std::numbers::pi / 180;

// The working mode on a headless host playing the script.
class DemonstrationsTest : public testing::Test {
 protected:
  void TearDown() override { Machine::PowerOn(); }

  // Runs body with the script playing the user; the exit code when the run ended the program.
  std::optional<int> Play(const std::string& script, const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    std::optional<int> exitCode;
    try {
      Headless::Options options;
      options.ScriptText = script;
      options.ScriptName = "demonstration.script";
      Headless::HeadlessHost host(options);
      const Host::Installation installed(host);
      Machine::PowerOn();
      InitGraf::StartModule();
      User::StartModule();
      TitleStrap::StartModule();
      InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
      User::MouseInstalled();
      GrWindow::InitializeViewportInfo(Viewport);
      body();
    } catch (const ProgramExit& exit) {
      exitCode = exit.ExitCode();
    }
    Errors = testing::internal::GetCapturedStderr();
    return exitCode;
  }

  static std::uint8_t Pixel(std::uint8_t page, int x, int y) {
    return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
  }

  GrWindow::ViewportDetailsType Viewport;
  std::string Errors;
};

TEST_F(DemonstrationsTest, TheMouseGivesTheAnglesOfTheWorkingMode) {
  struct Row {
    std::int16_t Mouse;
    double PitchDegrees, RollOrYawDegrees;
  };
  Play("", [] {
    for (const Row& row :
         {Row{174, 0.0, 22.5 * 145 / 319}, Row{349, 20.0 * 175 / 174, -22.5 * 30 / 319}, Row{0, -20.0, 22.5},
          Row{319, 20.0 * 145 / 174, 0.0}, Row{639, 20.0 * 465 / 174, -22.5 * 320 / 319}}) {
      SCOPED_TRACE(row.Mouse);
      EXPECT_NEAR(Demonstrations::PitchAngle(row.Mouse), row.PitchDegrees * Degree, 1e-12);
      EXPECT_NEAR(Demonstrations::RollOrYawAngle(row.Mouse), row.RollOrYawDegrees * Degree, 1e-12);
    }
  });
}

TEST_F(DemonstrationsTest, TheProfileOffsetIsAnEighthOfTheScreenRightAndUp) {
  Play("", [this] {
    const PointType offset = Demonstrations::ProfileOffset(Viewport);
    EXPECT_EQ(offset.X, 79);
    EXPECT_EQ(offset.Y, -43);
  });
}

TEST(CombinedTitle, JoinsTitleAndSubtitleAndKeepsTheFirstFortyCharacters) {
  EXPECT_EQ(Demonstrations::CombinedTitle("Control", "Basics").View(), "Control - Basics");
  EXPECT_EQ(Demonstrations::CombinedTitle(std::string(30, 'T'), "Subtitle").View(),
            std::string(30, 'T') + " - Subtitl");
}

// The loop reads the mouse, draws on the hidden page and shows it, once per reading.
TEST_F(DemonstrationsTest, DrawsEachPictureOnTheHiddenPageAndShowsIt) {
  int pictures = 0;
  bool allDrawnHidden = true;
  Play("wait 200\npress left\nrelease\n", [&] {
    std::uint8_t visualPage = 0;
    Demonstrations::UntilPressed(visualPage, [&] {
      ++pictures;
      allDrawnHidden = allDrawnHidden && Graph::GetActivePage() != Graph::GetVisualPage();
    });
    EXPECT_EQ(Graph::GetVisualPage(), visualPage);
  });
  EXPECT_GT(pictures, 10);
  EXPECT_TRUE(allDrawnHidden);
}

// A button held from the screen before must be let go first; both buttons together go on.
TEST_F(DemonstrationsTest, EndsOnlyWithAFreshPressOfOneButton) {
  struct Row {
    const char* Name;
    const char* Script;
    bool Ends;
  };
  for (const Row& row :
       {Row{"left", "wait 100\npress left\nrelease\n", true},
        Row{"right", "wait 100\npress right\nrelease\n", true},
        Row{"both", "wait 100\npress both\nwait 300\n", false},
        Row{"held from before", "press left\nwait 300\n", false},
        Row{"held, let go, pressed again", "press left\nwait 100\nrelease\npress left\nrelease\n", true}}) {
    SCOPED_TRACE(row.Name);
    bool ended = false;
    const std::optional<int> exitCode = Play(row.Script, [&] {
      std::uint8_t visualPage = 0;
      if (std::string(row.Name).starts_with("held")) {
        // As after the strip's press: the button is still down when the demonstration starts.
        while (!User::EitherButtonPressed()) {
        }
      }
      Demonstrations::UntilPressed(visualPage, [] {});
      ended = true;
    });
    EXPECT_EQ(ended, row.Ends);
    EXPECT_EQ(exitCode.has_value(), !row.Ends) << "the script ran out while the demonstration went on";
  }
}

// Only the band between the strap and row 270 is redrawn; the text under it stays.
TEST_F(DemonstrationsTest, RedrawsTheBandUnderTheStrapOnly) {
  Play("wait 100\npress left\nrelease\n", [this] {
    std::uint8_t visualPage = 0;
    Demonstrations::OnBothPages(visualPage, [] {
      Graph::SetFillStyle(Graph::SolidFill, 1);
      Graph::Bar(0, 0, 639, 349);
      TitleStrap::EmbossedTitleOnStrap(59, "Title", 63, 3);
    });
    Demonstrations::Demonstrate(Viewport, visualPage, Demonstrations::BackgroundColor,
                                [] { Graph::PutPixel(300, 150, 15); });
    for (std::uint8_t page : {std::uint8_t{0}, std::uint8_t{1}}) {
      SCOPED_TRACE(static_cast<int>(page));
      EXPECT_EQ(Pixel(page, 0, 31), 11) << "the band starts under the strap";
      EXPECT_EQ(Pixel(page, 639, 270), 11);
      EXPECT_EQ(Pixel(page, 300, 150), 15) << "the figure";
      EXPECT_EQ(Pixel(page, 0, 30), 3) << "the strap's lower edge stays";
      EXPECT_EQ(Pixel(page, 0, 271), 1) << "below the band nothing changes";
    }
  });
}

}  // namespace
