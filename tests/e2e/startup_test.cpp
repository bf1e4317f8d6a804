// The program's start and end as a user meets them: the machine checks, a missing text file, the
// copies to a RAM drive (plenty of room, too little at first, too little later), the checks of the
// legal notice, and the closing words after the farewell.
#include <gtest/gtest.h>

#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "session/shell_fixture.h"
#include "support/compiled_text_file.h"
#include "xtx/compiled_text.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using ShellFixture::Only;

std::vector<std::string> BlockLines(std::uint16_t block) {
  std::string fault;
  const auto file = CompiledTextFile::ReadFromDataDirectory("main.xtx", fault);
  if (!file)
    ADD_FAILURE() << fault;
  return file ? file->at(block) : std::vector<std::string>(3);
}

std::string ClosingWords() {
  const auto lines = BlockLines(1800);
  return "\n\n\n" + lines.at(0) + " " + lines.at(1) + "\n";
}

// Through the opening, from the guide's offer to the main menu, and out through the farewell.
constexpr const char* QuitAtOnce =
    "advance\nadvance\nadvance\nadvance\nstrip LastMenu\nstrip Quit\nadvance\n";

TEST(Startup, WithoutAMouseWritesTheBellAndThreeLinesAndEndsWithOne) {
  ProgramRun::Request request;
  request.MousePresent = false;
  request.DisplayPresent = false;  // the mouse test comes first
  const ProgramRun::Result result = ProgramRun::Run(request);
  const auto lines = BlockLines(10);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_EQ(result.Console, "\a" + lines.at(0) + "\n" + lines.at(1) + "\n" + lines.at(2) + "\n");
  EXPECT_EQ(result.Trace.find("mode "), std::string::npos) << "graphics must not start";
}

TEST(Startup, WithoutADisplayWritesTheBellAndTwoLinesAndEndsWithOne) {
  ProgramRun::Request request;
  request.DisplayPresent = false;
  const ProgramRun::Result result = ProgramRun::Run(request);
  const auto lines = BlockLines(20);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_EQ(result.Console, "\a" + lines.at(0) + "\n" + lines.at(1) + "\n");
}

TEST(Startup, AMissingMainTextGivesTheBuiltInReportInYellow) {
  const fs::path empty = fs::temp_directory_path() / ("ridgelift-empty-data-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  ProgramRun::Request request;
  request.DataDirectory = empty;
  request.AnsiConsole = true;
  const ProgramRun::Result result = ProgramRun::Run(request);
  fs::remove_all(empty);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find("IMPORTANT: (Prior to accessing text file) The"), std::string::npos);
  EXPECT_NE(result.Console.find("forward it to Quorvane."), std::string::npos);
  EXPECT_NE(result.Console.find("The message is:"), std::string::npos);
  const std::size_t message = result.Console.find("File main.xtx is missing.");
  ASSERT_NE(message, std::string::npos);
  const std::size_t yellow = result.Console.rfind("\x1b[", message);
  ASSERT_NE(yellow, std::string::npos);
  EXPECT_NE(result.Console.substr(yellow, message - yellow).find("93"), std::string::npos)
      << "the message stands out in yellow";
}

TEST(Startup, WithoutARamDriveNothingIsCopiedAndTheRunEndsWithTheClosingWords) {
  ProgramRun::Request request;
  request.Script = QuitAtOnce;
  const ProgramRun::Result result = ProgramRun::Run(request);
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Console, ClosingWords());
  EXPECT_EQ(Only(result.TraceLines(), {"mode ", "screen PleaseWait", "ramdrive ", "menu ", "picture treeScaH",
                                       "picture flareSno"}),
            (Lines{"mode 640x350", "picture treeScaH", "picture treeScaH", "picture treeScaH",
                   "menu MenuMain", "mode 640x480", "picture flareSno"}));
}

// A scratch data directory and a RAM drive beside it, for one test.
class RamDriveTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    Root = fs::temp_directory_path() / ("ridgelift-startup-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(Root);
    fs::create_directories(Data());
    fs::create_directories(RamDrive());
    for (const auto& entry : fs::directory_iterator(RIDGELIFT_TEST_DATA_DIR)) {
      fs::copy_file(entry.path(), Data() / entry.path().filename());
    }
  }
  void TearDown() override { fs::remove_all(Root); }

  fs::path Data() const { return Root / "data"; }
  fs::path RamDrive() const { return Root / "ramdrive"; }
  std::uintmax_t Size(const char* library) const { return fs::file_size(Data() / library); }

  // Pads a library in the scratch data to a size; the bytes after its members are never read.
  void PadTo(const char* library, std::uintmax_t size) const {
    const std::uintmax_t now = Size(library);
    if (now >= size)
      return;
    std::ofstream(Data() / library, std::ios::binary | std::ios::app) << std::string(size - now, '\0');
  }

  ProgramRun::Result RunWithRamDrive(std::optional<std::uint64_t> capacity) const {
    ProgramRun::Request request;
    request.Script = QuitAtOnce;
    request.DataDirectory = Data();
    request.Drives = {{'E', RamDrive(), {.VolumeLabel = "", .CapacityBytes = capacity}}};
    request.DosParameters = {"RAMDISK", "E:"};
    return ProgramRun::Run(request);
  }

  static Lines CopiesAndScreens(const ProgramRun::Result& result) {
    return Only(result.TraceLines(), {"ramdrive ", "screen PleaseWait", "menu ", "mode 640x480"});
  }

  fs::path Root;
};

// What every run with a RAM drive ends with, after the main menu's Quit.
const Lines ShutdownCopies{"ramdrive delete images4.hg",
                           "ramdrive delete images3.hg",
                           "ramdrive delete images2.hg",
                           "ramdrive copy images5.hg",
                           "mode 640x480",
                           "ramdrive delete images5.hg"};

Lines Joined(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST_F(RamDriveTest, WithRoomTheLibrariesAreCopiedBehindPleaseWaitAndDeletedAtTheEnd) {
  const ProgramRun::Result result = RunWithRamDrive(std::nullopt);
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Console, ClosingWords());
  EXPECT_EQ(CopiesAndScreens(result),
            Joined({"ramdrive copy images2.hg", "ramdrive copy images1.hg", "screen PleaseWait",
                    "ramdrive copy images4.hg", "screen PleaseWait", "ramdrive delete images1.hg",
                    "ramdrive delete images4.hg", "ramdrive copy images3.hg", "ramdrive copy images4.hg",
                    "menu MenuMain"},
                   ShutdownCopies));
  EXPECT_TRUE(fs::is_empty(RamDrive()));
}

// Once the opening's library is gone, the main library finds room.
TEST_F(RamDriveTest, TooSmallForTheMainLibraryAtFirstItTakesItAfterTheOpening) {
  PadTo("images1.hg", Size("images3.hg") + 50'000);
  const std::uint64_t capacity = Size("images2.hg") + Size("images3.hg") + Size("images4.hg") + 1000;
  const ProgramRun::Result result = RunWithRamDrive(capacity);
  EXPECT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(CopiesAndScreens(result),
            Joined({"ramdrive copy images2.hg", "ramdrive copy images1.hg", "screen PleaseWait",
                    "ramdrive full images4.hg", "screen PleaseWait", "ramdrive delete images1.hg",
                    "ramdrive copy images3.hg", "ramdrive copy images4.hg", "menu MenuMain"},
                   ShutdownCopies));
  EXPECT_TRUE(fs::is_empty(RamDrive()));
}

// The main library's copy is deleted to make room for the lessons' library first; when it then no
// longer fits, it is read from the data directory again and the main menu still shows.
TEST_F(RamDriveTest, WhenTheMainLibraryNoLongerFitsItIsReadFromTheDataAgain) {
  PadTo("images3.hg", Size("images1.hg") + 50'000);
  const std::uint64_t capacity = Size("images2.hg") + Size("images1.hg") + Size("images4.hg") + 1000;
  const ProgramRun::Result result = RunWithRamDrive(capacity);
  EXPECT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(CopiesAndScreens(result),
            (Lines{"ramdrive copy images2.hg", "ramdrive copy images1.hg", "screen PleaseWait",
                   "ramdrive copy images4.hg", "screen PleaseWait", "ramdrive delete images1.hg",
                   "ramdrive delete images4.hg", "ramdrive copy images3.hg", "ramdrive full images4.hg",
                   "menu MenuMain", "ramdrive delete images3.hg", "ramdrive delete images2.hg",
                   "ramdrive copy images5.hg", "mode 640x480", "ramdrive delete images5.hg"}));
  EXPECT_NE(result.Trace.find("picture mainMenu"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(RamDrive()));
}

// A file of the user's under a library's name stays as it is; that library is read from the data.
TEST_F(RamDriveTest, AUsersFileUnderALibrarysNameIsLeftAlone) {
  std::ofstream(RamDrive() / "IMAGES2.HG") << "the user's";
  const ProgramRun::Result result = RunWithRamDrive(std::nullopt);
  EXPECT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(Only(result.TraceLines(), {"ramdrive "}).front(), "ramdrive taken images2.hg");
  EXPECT_EQ(Only(result.TraceLines(), {"ramdrive delete images2.hg"}), Lines{});
  std::ostringstream left;
  left << std::ifstream(RamDrive() / "IMAGES2.HG").rdbuf();
  EXPECT_EQ(left.str(), "the user's");
  EXPECT_EQ(std::distance(fs::directory_iterator(RamDrive()), fs::directory_iterator()), 1);
}

// A program that runs from a RAM drive already has its libraries there: no copy, no deletion, not
// even of the farewell's library, though another RAM drive is about.
TEST_F(RamDriveTest, RunFromARamDriveItCopiesAndDeletesNothing) {
  const fs::path shared = "/dev/shm";
  struct statfs info {};
  if (::statfs(shared.c_str(), &info) != 0 || info.f_type != TMPFS_MAGIC)
    GTEST_SKIP() << "no RAM file system at " << shared;
  const fs::path data = shared / Root.filename();
  fs::remove_all(data);
  fs::copy(Data(), data);
  ProgramRun::Request request;
  request.Script = QuitAtOnce;
  request.DataDirectory = data;
  request.Drives = {{'E', RamDrive(), {.VolumeLabel = "MS-RAMDR.IVE", .CapacityBytes = std::nullopt}}};
  const ProgramRun::Result result = ProgramRun::Run(request);
  fs::remove_all(data);
  EXPECT_EQ(result.ExitCode, 0) << result.Console;
  EXPECT_EQ(Only(result.TraceLines(), {"ramdrive "}), Lines{});
  EXPECT_TRUE(fs::is_empty(RamDrive()));
}

// A main text whose notice differs from the program's copy ends the run before the notice shows.
struct TamperingCase {
  const char* Name;
  std::uint16_t Block;
  std::size_t Line;  // from 1
  std::string Message;
  std::string NeverLoaded;  // the trace line of the block that would follow a passed check
};

class NoticeCheckTest : public RamDriveTest, public testing::WithParamInterface<TamperingCase> {};

TEST_P(NoticeCheckTest, EndsWithItsMessage) {
  const TamperingCase& tampering = GetParam();
  std::ifstream in(Data() / "main.xtx", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  TextSource::ParseResultType text = CompiledText::Decode(bytes.str());
  ASSERT_TRUE(text.Problems.empty());
  const auto block =
      std::find_if(text.Source.Blocks.begin(), text.Source.Blocks.end(),
                   [&](const TextSource::BlockType& each) { return each.Number == tampering.Block; });
  ASSERT_NE(block, text.Source.Blocks.end());
  ASSERT_GE(block->Lines.size(), tampering.Line);
  block->Lines[tampering.Line - 1] += " (changed)";
  std::ofstream(Data() / "main.xtx", std::ios::binary) << CompiledText::Encode(text.Source);

  ProgramRun::Request request;
  request.Script = "advance\nadvance\nadvance\n";
  request.DataDirectory = Data();
  const ProgramRun::Result result = ProgramRun::Run(request);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Console.find(tampering.Message), std::string::npos) << result.Console;
  EXPECT_EQ(result.Trace.find(tampering.NeverLoaded), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, NoticeCheckTest,
    testing::Values(
        TamperingCase{"Subtitle", 400, 1,
                      "Text files have been tampered with (subtitle).  Please consult QRV.",
                      "text main.xtx 415"},
        TamperingCase{"FirstPage", 415, 3, "Text files have been tampered with  (415).  Please consult QRV.",
                      "text main.xtx 420"},
        TamperingCase{"FirstPageLineSix", 415, 6,
                      "Text files have been tampered with  (415).  Please consult QRV.", "text main.xtx 420"},
        TamperingCase{"Licence", 428, 14, "Text files have been tampered with (428).  Please consult QRV.",
                      "text main.xtx 430"},
        TamperingCase{"LicenceLineSix", 428, 6,
                      "Text files have been tampered with (428).  Please consult QRV.", "text main.xtx 430"}),
    [](const testing::TestParamInfo<TamperingCase>& param) { return std::string(param.param.Name); });

}  // namespace
