#include "platform/init_graf.h"

#include <gmock/gmock.h>

#include "machine/trace.h"
#include "platform_fixture.h"

namespace {

using InitGraf::BgiDriverType;
using InitGraf::BgiModeType;
using ::testing::HasSubstr;
using ::testing::Not;

class InitGrafTest : public PlatformTest {};

TEST(IntegerToString, GivesPlainDecimals) {
  EXPECT_EQ(InitGraf::IntegerToString(-3), "-3");
  EXPECT_EQ(InitGraf::IntegerToString(0), "0");
  EXPECT_EQ(InitGraf::IntegerToString(1800), "1800");
  EXPECT_EQ(InitGraf::IntegerToString(-2147483647 - 1), "-2147483648");
}

TEST_F(InitGrafTest, AbortBeforeTheTextFileIsOpenWritesTheBuiltInReport) {
  StartGraphics();
  EXPECT_EQ(ExitCodeOf([] { InitGraf::Abort("DiskText.SeekTextBlock 40"); }), 1);
  EXPECT_FALSE(Graph::GraphicsActive());
  EXPECT_EQ(ConsoleOutput.str(),
            "\a\n\n\n"
            "IMPORTANT: (Prior to accessing text file) The\n"
            "program has terminated as a result of a fault. In\n"
            "order for the fault to be fixed could you please\n"
            "write down EXACTLY the message which follows, and\n"
            "forward it to Quorvane.\n"
            "\n"
            "The message is:\n"
            "\n"
            "DiskText.SeekTextBlock 40\n"
            "\n\n");
}

TEST_F(InitGrafTest, AbortAfterTheLinesAreReplacedWritesTheNewLinesInTextMode) {
  InitGraf::FatalMessageType& lines = InitGraf::AbortMessageArray();
  for (int i = 0; i < InitGraf::FatalMessageLines; ++i)
    lines[static_cast<std::size_t>(i)] = "Line " + std::to_string(i + 1);
  lines[5] = std::string(80, 'x');  // cut to 55 characters
  EXPECT_EQ(ExitCodeOf([] { InitGraf::Abort("Main CASE Common.section= 9"); }), 1);
  const std::vector<std::string> output = ConsoleLines();
  ASSERT_EQ(output.size(), 14u);
  EXPECT_EQ(output[3], "Line 1");
  EXPECT_EQ(output[8], std::string(55, 'x'));
  EXPECT_EQ(output[9], "Line 7");
  EXPECT_EQ(output[11], "Main CASE Common.section= 9");
}

TEST_F(InitGrafTest, AbortShowsOnlyTheMessageInColour) {
  Console::SetTarget({&ConsoleOutput, true});
  EXPECT_EQ(ExitCodeOf([] { InitGraf::Abort("PcxDisp.OpenLibrary images4.hg failed -3"); }), 1);
  const std::vector<std::string> output = ConsoleLines();
  ASSERT_GE(output.size(), 12u);
  for (std::size_t i = 0; i < 11; ++i)
    EXPECT_THAT(output[i], Not(HasSubstr("\x1b["))) << "line " << i;
  EXPECT_THAT(output[11], HasSubstr("\x1b["));
  EXPECT_THAT(output[11], HasSubstr("PcxDisp.OpenLibrary images4.hg failed -3"));
}

TEST_F(InitGrafTest, EveryGraphicsStartRecomputesTheMetricsAndTracesTheMode) {
  struct Case {
    BgiModeType Mode;
    std::int16_t GraphMode;
    bool PagingOk;
    std::uint16_t MaxY;
    double XScale;
    const char* Trace;
  };
  const Case cases[] = {
      {BgiModeType::Medium, 1, true, 349, 1.3549, "mode 640x350\n"},
      {BgiModeType::High, 2, false, 479, 0.9872, "mode 640x480\n"},
      {BgiModeType::Medium, 1, true, 349, 1.3549, "mode 640x350\n"},
      {BgiModeType::Low, 0, true, 199, 2.3762, "mode 640x200\n"},
  };
  std::ostringstream trace;
  Trace::SetTarget(&trace);
  StartGraphics(BgiModeType::High);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Trace);
    trace.str("");
    InitGraf::ChangeBgiDriver(BgiDriverType::VgaBgiDriver, c.Mode);
    EXPECT_EQ(InitGraf::GraphDriver(), 9);
    EXPECT_EQ(InitGraf::GraphMode(), c.GraphMode);
    EXPECT_EQ(InitGraf::PagingOk(), c.PagingOk);
    EXPECT_EQ(InitGraf::MaxX(), 639);
    EXPECT_EQ(InitGraf::MaxY(), c.MaxY);
    EXPECT_EQ(InitGraf::MaxColor(), 15);
    EXPECT_NEAR(InitGraf::XScale(), c.XScale, 0.0001);
    EXPECT_EQ(InitGraf::CharacterDepth(), 8);
    EXPECT_EQ(InitGraf::CharacterWidth(), 8);
    EXPECT_EQ(InitGraf::ErrorCode(), 0);
    EXPECT_EQ(trace.str(), c.Trace);
  }
  Trace::SetTarget(nullptr);
}

TEST_F(InitGrafTest, BadRequestsEndTheProgram) {
  EXPECT_EQ(ExitCodeOf([] { StartGraphics(static_cast<BgiModeType>(7)); }), 1);
  EXPECT_EQ(ConsoleOutput.str(), "SetUpBGIdriverAndMode; bad bgiMode request passed in.\n");
  ConsoleOutput.str("");
  EXPECT_EQ(
      ExitCodeOf([] { InitGraf::SetUpBGIdriverAndMode(BgiDriverType::EgaBgiDriver, BgiModeType::Medium); }),
      1);
  EXPECT_THAT(ConsoleOutput.str(),
              HasSubstr("The message is:\n\nSetUpBGIdriverAndMode; bad bgiDriver request passed in.\n"));
}

TEST_F(InitGrafTest, StatusLineClearsItsBandAndCentresTheMessage) {
  StartGraphics();
  FillPage(5);
  InitGraf::StatusLine("", 15);
  for (int y = 338; y <= 349; ++y) {
    const std::uint8_t expected = y >= 339 ? 0 : 5;
    for (int x : {0, 320, 639})
      EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
  }

  InitGraf::StatusLine("Hello", 63);
  int left = 640, right = -1, top = 350, bottom = -1;
  for (int y = 339; y <= 349; ++y) {
    for (int x = 0; x <= 639; ++x) {
      if (Pixel(x, y) != 15)
        continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_LE(left, right);
  EXPECT_NEAR((left + right) / 2.0, 319.5, 4.0);
  EXPECT_GE(top, 341);
  EXPECT_LE(bottom, 348);
  EXPECT_EQ(Pixel(320, 338), 5);

  // The justification is put back to left, top.
  FillPage(0);
  Graph::SetColor(15);
  Graph::OutTextXY(0, 0, "M");
  EXPECT_EQ(Pixel(0, 0) | Pixel(1, 0) | Pixel(0, 1) | Pixel(1, 1), 15);
}

}  // namespace
