// DiskText: finding blocks, reading them as lines or a string, deciphering, and every way a text
// file ends the program. The files are written by each test into a scratch data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "machine/console.h"
#include "machine/dos.h"
#include "machine/program_exit.h"
#include "machine/trace.h"
#include "platform/init_graf.h"
#include "present/disk_text.h"
#include "present/text_cipher.h"
#include "xtx/compiled_text.h"
#include "xtx/text_source.h"

namespace {

constexpr std::string_view ReportLine = "REPORT LINE ONE";

std::string Enciphered(std::string_view line) {
  return TextCipher::EncryptOrDecryptLine(line, false);
}

// A block as the tool writes it; without its end marker when `ended` is false.
std::string Block(int number, const std::vector<std::string>& lines, bool ended = true) {
  std::string bytes = "\xF4\r\n" + std::to_string(number) + "\r\n";
  for (const std::string& line : lines)
    bytes += Enciphered(line) + "\r\n";
  if (ended)
    bytes += "\xF5\r\n";
  return bytes;
}

std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i)
    lines.push_back(stem + " " + std::to_string(i));
  return lines;
}

struct EndType {
  int ExitCode = -1;
  std::string Console;
};

class DiskTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Directory = std::filesystem::temp_directory_path() /
                ("disk_text_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Directory);
    std::filesystem::create_directories(Directory);
    Dos::SetCurrentDirectory(Directory);
    PreviousConsole = Console::SetTarget({&ConsoleOutput, false});
    InitGraf::StartModule();
    InitGraf::AbortMessageArray()[0] = ReportLine;
    DiskText::StartModule();
    for (int line = 1; line <= MaxTextLinesOnScreen; ++line)
      ScreenText.StringsArray[line] = "old";
  }
  void TearDown() override {
    DiskText::StartModule();
    Console::SetTarget(PreviousConsole);
    std::filesystem::remove_all(Directory);
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Directory / name, std::ios::binary) << bytes;
  }
  void OpenMain(const std::string& bytes) {
    WriteFile("main.xtx", bytes);
    DiskText::OpenText("main.xtx");
  }

  // Runs the steps, which must end the program, and says how it ended.
  template <typename Steps>
  EndType RunToTheEnd(Steps steps) {
    try {
      steps();
    } catch (const ProgramExit& exit) {
      return {exit.ExitCode(), ConsoleOutput.str()};
    }
    ADD_FAILURE() << "the program did not end";
    return {};
  }

  static std::vector<std::string> ScreenLines() {
    std::vector<std::string> lines;
    for (int line = 1; line <= MaxTextLinesOnScreen; ++line)
      lines.push_back(ScreenText.StringsArray[line].Str());
    return lines;
  }

  std::filesystem::path Directory;
  std::ostringstream ConsoleOutput;
  Console::Target PreviousConsole;
};

std::vector<std::string> Concatenated(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DiskTextTest, SixteenLinesArriveWholeAndASeventeenthTurnsLineSixteenIntoTheMessage) {
  OpenMain(Block(10, Numbered("page", 16)) + Block(20, Numbered("long", 17)) + Block(30, {"after"}));
  DiskText::LoadText(10);
  EXPECT_EQ(ScreenLines(), Numbered("page", 16));
  DiskText::LoadText(20);
  EXPECT_EQ(ScreenLines(), Concatenated(Numbered("long", 15), {std::string(DiskText::TooManyLinesMessage)}));
  EXPECT_EQ(DiskText::LoadString(30), "after");
}

TEST_F(DiskTextTest, LongLinesAreCutAndThenDecipheredFromTheFirstPosition) {
  std::string seventy;
  for (int i = 0; i < 70; ++i)
    seventy += static_cast<char>('!' + i);
  const std::string threeHundred(300, 'w');
  OpenMain(Block(10, {seventy}) + Block(20, {threeHundred, "second"}));
  DiskText::LoadText(10);
  EXPECT_EQ(ScreenText.StringsArray[1], seventy.substr(0, 58));
  EXPECT_EQ(DiskText::LoadString(20), threeHundred.substr(0, 255));
  EXPECT_EQ(ScreenText.StringsArray[2], "old") << "LoadString leaves the screen text alone";
}

TEST_F(DiskTextTest, AShortBlockAfterALongOneLeavesTheLaterLinesInPlace) {
  OpenMain(Block(10, Numbered("ten", 10)) + Block(20, Numbered("three", 3)));
  DiskText::LoadText(10);
  DiskText::LoadText(20);
  std::vector<std::string> expected = Concatenated(Numbered("three", 3), Numbered("ten", 10));
  expected.erase(expected.begin() + 3, expected.begin() + 6);
  expected.resize(16, "old");
  EXPECT_EQ(ScreenLines(), expected);
}

TEST_F(DiskTextTest, ABlockBehindTheCurrentPlaceIsFoundAfterOneRewind) {
  OpenMain(Block(100, {"a"}) + Block(300, {"c"}) + Block(500, {"e"}) + Block(700, {"g"}));
  EXPECT_EQ(DiskText::LoadString(500), "e");
  EXPECT_EQ(DiskText::LoadString(300), "c");
  EXPECT_EQ(DiskText::LoadString(700), "g");
  EXPECT_EQ(DiskText::LoadString(100), "a");
}

// Files out of order show where each pass starts and stops.
TEST_F(DiskTextTest, TheSearchGoesOnFromTheCurrentPlaceAndStopsAtTheFirstGreaterNumber) {
  OpenMain(Block(300, {"early"}) + Block(500, {}) + Block(300, {"just after"}));
  DiskText::LoadText(500);
  EXPECT_EQ(DiskText::LoadString(300), "just after");
  DiskText::CloseText();

  OpenMain(Block(300, {"early"}) + Block(500, {}) + Block(700, {}) + Block(300, {"beyond a greater"}));
  DiskText::LoadText(500);
  EXPECT_EQ(DiskText::LoadString(300), "early");
}

TEST_F(DiskTextTest, ANumberBetweenTwoBlocksIsReportedAfterBothPassesAndTheFileIsClosed) {
  OpenMain(Block(200, {"b"}) + Block(300, {"c"}));
  DiskText::LoadText(300);
  const EndType end = RunToTheEnd([] { DiskText::LoadText(250); });
  EXPECT_EQ(end.ExitCode, ExitCodes::Fault);
  EXPECT_NE(end.Console.find(ReportLine), std::string::npos) << end.Console;
  EXPECT_NE(end.Console.find("main.xtx DiskText.SeekTextBlock 250 not found.\n"), std::string::npos)
      << end.Console;
  EXPECT_TRUE(DiskText::NameOfCurrentlyOpenTextFileForFaultReporting().empty());
}

TEST_F(DiskTextTest, AMissingEndMarkerReadsOnIntoTheNextBlockDroppingItsMarkerLines) {
  OpenMain(Block(10, {"a", "b", "c"}, false) + Block(20, {"d", "e"}) + Block(30, {"z"}));
  DiskText::LoadText(10);
  // The next block's two marker lines take the place of line 4, which keeps what it held.
  std::vector<std::string> expected = {"a", "b", "c", "old", "d", "e"};
  expected.resize(16, "old");
  EXPECT_EQ(ScreenLines(), expected);
  EXPECT_EQ(DiskText::LoadString(30), "z");
}

TEST_F(DiskTextTest, AFileThatEndsInsideABlockGivesTheLinesItHas) {
  OpenMain(Block(10, {"a", "b"}, false));
  DiskText::LoadText(10);
  EXPECT_EQ(ScreenText.StringsArray[2], "b");
  EXPECT_EQ(ScreenText.StringsArray[3], "old");

  DiskText::CloseText();
  OpenMain(Block(10, {}, false));
  EXPECT_EQ(DiskText::LoadString(10), "");
}

TEST_F(DiskTextTest, StartMarkersAreFoundAfterEmptyLinesStrayLinesAndWithTheNumberBesideThem) {
  OpenMain("\r\n" + Block(10, {"ten"}) + "\r\nstray\r\n" + "\xF4 20 name\r\n" + Enciphered("twenty") +
           "\r\n\xF5\r\n" + "\xF4\n30\n" + Enciphered("thirty") + "\n\xF5\n" + "\x1A" +
           Block(40, {"hidden"}));
  EXPECT_EQ(DiskText::LoadString(10), "ten");
  EXPECT_EQ(DiskText::LoadString(20), "twenty");
  EXPECT_EQ(DiskText::LoadString(30), "thirty");
  const EndType end = RunToTheEnd([] { DiskText::LoadString(40); });
  EXPECT_NE(end.Console.find("main.xtx DiskText.SeekTextBlock 40 not found."), std::string::npos)
      << "the end-of-file character ends the file";
}

TEST_F(DiskTextTest, TheProgramReadsWhatTheToolWrites) {
  const TextSource::ParseResultType parsed = TextSource::Parse(
      "# labels\n[30] StripLabels\nBack\n^Rred^a\n[end]\n\n# closing\n[1800] Closing\nGoodbye\n[end]\n# "
      "end\n");
  ASSERT_TRUE(parsed.Problems.empty());
  OpenMain(CompiledText::Encode(parsed.Source));
  DiskText::LoadText(30);
  EXPECT_EQ(ScreenText.StringsArray[1], "Back");
  EXPECT_EQ(ScreenText.StringsArray[2], "^Rred^a");
  EXPECT_EQ(ScreenText.StringsArray[3], "old");
  EXPECT_EQ(DiskText::LoadString(1800), "Goodbye");
}

TEST_F(DiskTextTest, EachBlockFoundIsTraced) {
  std::ostringstream trace;
  Trace::SetTarget(&trace);
  OpenMain(Block(30, {"a"}) + Block(35, {"b"}));
  DiskText::LoadText(30);
  DiskText::LoadString(35);
  Trace::SetTarget(nullptr);
  EXPECT_EQ(trace.str(), "text main.xtx 30\ntext main.xtx 35\n");
}

TEST_F(DiskTextTest, TheRecordedNameIsCutToTwelveAndEmptiedOnClosing) {
  WriteFile("PRINCIPL.XTX", Block(10, {"p"}));
  DiskText::OpenText("C:principl.xtx");
  EXPECT_EQ(DiskText::NameOfCurrentlyOpenTextFileForFaultReporting(), "C:principl.x");
  EXPECT_EQ(DiskText::LoadString(10), "p");
  DiskText::CloseText();
  EXPECT_TRUE(DiskText::NameOfCurrentlyOpenTextFileForFaultReporting().empty());
}

TEST_F(DiskTextTest, AMissingFileIsReportedThroughTheFaultReport) {
  const EndType end = RunToTheEnd([] { DiskText::OpenText("main.xtx"); });
  EXPECT_EQ(end.ExitCode, ExitCodes::Fault);
  EXPECT_NE(end.Console.find(ReportLine), std::string::npos) << end.Console;
  EXPECT_NE(end.Console.find("File main.xtx is missing.\n"), std::string::npos) << end.Console;
}

TEST_F(DiskTextTest, AFileThatCannotBeOpenedIsReportedThroughTheFaultReport) {
  std::filesystem::create_directory(Directory / "main.xtx");
  const EndType end = RunToTheEnd([] { DiskText::OpenText("main.xtx"); });
  EXPECT_EQ(end.ExitCode, ExitCodes::Fault);
  EXPECT_NE(end.Console.find(ReportLine), std::string::npos) << end.Console;
  EXPECT_NE(end.Console.find("DiskText.OpenText RESET (main.xtx) failed.\n"), std::string::npos)
      << end.Console;
  EXPECT_TRUE(DiskText::NameOfCurrentlyOpenTextFileForFaultReporting().empty());
}

TEST_F(DiskTextTest, ABadBlockNumberEndsTheRunWithOneConsoleLineAndNoReport) {
  const std::vector<std::string> badNumbers = {"70000", "65536", "3O0", "-5", "12345678901234567890", ""};
  for (const std::string& number : badNumbers) {
    ConsoleOutput.str("");
    WriteFile("main.xtx", Block(5, {"x"}) + "\xF4\r\n" + number + (number.empty() ? "" : "\r\n\xF5\r\n"));
    DiskText::OpenText("main.xtx");
    const EndType end = RunToTheEnd([] { DiskText::LoadText(10); });
    EXPECT_EQ(end.ExitCode, ExitCodes::Fault) << number;
    EXPECT_EQ(end.Console.find(ReportLine), std::string::npos) << end.Console;
    EXPECT_EQ(std::count(end.Console.begin(), end.Console.end(), '\n'), 1) << end.Console;
    EXPECT_NE(end.Console.find("main.xtx"), std::string::npos) << end.Console;
    EXPECT_NE(end.Console.find(number.substr(0, 20)), std::string::npos) << end.Console;
    EXPECT_TRUE(DiskText::NameOfCurrentlyOpenTextFileForFaultReporting().empty()) << number;
  }
}

TEST_F(DiskTextTest, TheWidestNumbersAreBlockNumbersToo) {
  OpenMain(Block(0, {"zero"}) + "\xF4\r\n00010\r\n" + Enciphered("ten") + "\r\n\xF5\r\n" +
           Block(65535, {"last"}));
  EXPECT_EQ(DiskText::LoadString(65535), "last");
  EXPECT_EQ(DiskText::LoadString(0), "zero");
  EXPECT_EQ(DiskText::LoadString(10), "ten");
}

TEST_F(DiskTextTest, ReadingWithNoFileOpenEndsTheRunWithAConsoleLine) {
  const EndType end = RunToTheEnd([] { DiskText::LoadText(10); });
  EXPECT_EQ(end.ExitCode, ExitCodes::Fault);
  EXPECT_EQ(end.Console.find(ReportLine), std::string::npos) << end.Console;
  EXPECT_NE(end.Console.find("no text file open"), std::string::npos) << end.Console;
}

TEST_F(DiskTextTest, AnEmptyFileHasNoBlocks) {
  OpenMain("");
  const EndType end = RunToTheEnd([] { DiskText::LoadText(10); });
  EXPECT_NE(end.Console.find("main.xtx DiskText.SeekTextBlock 10 not found."), std::string::npos)
      << end.Console;
}

TEST(DiskTextCipher, ShiftsWrapAroundAndEncipheringThenDecipheringGivesAnyLineBack) {
  EXPECT_EQ(DiskText::EncryptOrDecryptLine("", true), "");
  const std::string small = "\x01\x01";
  const std::string wrapped = DiskText::EncryptOrDecryptLine(small, true);
  EXPECT_EQ(static_cast<unsigned char>(wrapped[0]), (0x101 - TextCipher::KeyPair.OddPositions) & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(wrapped[1]), (0x101 - TextCipher::KeyPair.EvenPositions) & 0xFF);
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte)
    everyByte += {static_cast<char>(byte), static_cast<char>(byte)};
  const std::string enciphered = DiskText::EncryptOrDecryptLine(everyByte, false);
  EXPECT_NE(enciphered, everyByte);
  EXPECT_EQ(DiskText::EncryptOrDecryptLine(enciphered, true), everyByte);
}

TEST(DiskTextMarkers, AMarkerCountsOnlyAtTheFirstPosition) {
  struct Case {
    std::string Line;
    bool Start, End;
  };
  const std::vector<Case> cases = {
      {"", false, false},          {"\xF4", true, false},
      {"\xF4 30", true, false},    {"\xF5 ignored", false, true},
      {"x\xF4\xF5", false, false}, {" \xF5", false, false},
  };
  for (const Case& marker : cases) {
    EXPECT_EQ(DiskText::LineIsBlockStartMarker(marker.Line), marker.Start) << marker.Line;
    EXPECT_EQ(DiskText::LineIsBlockEndMarker(marker.Line), marker.End) << marker.Line;
  }
}

}  // namespace
