#include "platform/misc.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "machine/dos.h"
#include "machine/drive_claims.h"
#include "platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

const Dos::DriveOptions NoLabel = {.VolumeLabel = "", .CapacityBytes = std::nullopt};
const Dos::DriveOptions RamLabel = {.VolumeLabel = "MS-RAMDR.IVE", .CapacityBytes = std::nullopt};

// A data directory on drive C and empty directories for other drives, none of them labelled.
class MiscTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Root = fs::temp_directory_path() / ("ridgelift-misc-" + std::to_string(::getpid()));
    fs::remove_all(Root);
    for (const char* name : {"data/SUBDIR", "d", "e", "f", "g", "k"})
      fs::create_directories(Root / name);
    WriteHostFile("data/main.xtx", std::string(100, 'm'));
    Dos::SetCurrentDirectory(Root / "data", 'C', NoLabel);
    Dos::UnmapAllDrives();
    StartWith({});
  }
  void TearDown() override {
    DriveClaims::EraseAll();
    Dos::UnmapAllDrives();
    Dos::SetCurrentDirectory(fs::current_path());
    Dos::SetCommandLine({}, {});
    fs::remove_all(Root);
    PlatformTest::TearDown();
  }

  void WriteHostFile(const fs::path& name, const std::string& contents) {
    std::ofstream(Root / name, std::ios::binary) << contents;
  }
  std::string ReadHostFile(const fs::path& name) {
    std::string contents(fs::file_size(Root / name), '\0');
    std::ifstream(Root / name, std::ios::binary)
        .read(contents.data(), static_cast<std::streamsize>(contents.size()));
    return contents;
  }
  // The files a user sees there: the claims that say which copies are this run's are left out.
  std::vector<std::string> HostFiles(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Root / directory)) {
      if (!entry.path().filename().string().starts_with(".ridgelift-claim-"))
        names.push_back(entry.path().filename());
    }
    return names;
  }
  void Map(char letter, Dos::DriveOptions options = NoLabel) {
    Dos::MapDrive(letter, Root / std::string(1, static_cast<char>(letter - 'A' + 'a')), std::move(options));
  }
  static void StartWith(std::vector<std::string> parameters, std::string programPath = "C:\\RIDGELFT.EXE") {
    Dos::SetCommandLine(std::move(programPath), std::move(parameters));
    Misc::StartModule();
  }

  fs::path Root;
};

TEST_F(MiscTest, TheCommandLineNamesTheRamDrive) {
  struct Case {
    std::vector<std::string> Parameters;
    char Letter;
    bool Ok;
  };
  const Case cases[] = {
      {{"RAMDISK", "E:"}, 'E', true},
      {{"ramdrive", "d:"}, 'D', true},  // upper-cased first
      {{"/FAST", "RAMDISK", "G:"}, 'G', true},
      {{"MYRAMDISK=ON", "K"}, 'K', true},  // the keyword may be part of a parameter
      {{"RAMDISK"}, 'F', false},           // a keyword last names nothing
      {{"RAMDISK", "C:"}, 'F', false},     // the program's own drive
      {{"RAMDISK", "5:"}, 'F', false},
      {{"A", "B", "RAMDISK", "E:"}, 'F', false},  // only three parameters are read
      {{}, 'F', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Parameters));
    StartWith(c.Parameters);
    EXPECT_EQ(Misc::RamDiskLetter(), c.Letter);
    EXPECT_EQ(Misc::RamDriveOkForUse(), c.Ok);
    EXPECT_EQ(Misc::RamDriveSpec(), std::string(1, c.Letter) + ":");
  }
  StartWith({"ramdisk", "e:", "x", "y"}, "c:\\ridgelft.exe");
  EXPECT_EQ(Misc::NumberOfCommandLineParameters(), 3);
  EXPECT_THAT(Misc::CommandLineStrings(), ElementsAre("C:\\RIDGELFT.EXE", "RAMDISK", "E:", "X"));
}

TEST_F(MiscTest, AVolumeLabelMarksARamDrive) {
  Map('D', {.VolumeLabel = "DATA", .CapacityBytes = std::nullopt});
  Map('E', RamLabel);
  Map('F', RamLabel);
  StartWith({});
  EXPECT_EQ(Misc::RamDiskLetter(), 'E');  // the first of C, D, E and F
  EXPECT_TRUE(Misc::RamDriveOkForUse());

  Dos::UnmapAllDrives();
  Map('G', RamLabel);  // beyond the drives tested
  StartWith({});
  EXPECT_EQ(Misc::RamDiskLetter(), 'F');
  EXPECT_FALSE(Misc::RamDriveOkForUse());

  // A program that runs from a RAM drive makes no copies, even with another RAM drive about.
  Map('E', RamLabel);
  Dos::SetCurrentDirectory(Root / "data", 'C', RamLabel);
  StartWith({});
  EXPECT_FALSE(Misc::RamDriveOkForUse());
  StartWith({"RAMDISK", "C:"});
  EXPECT_FALSE(Misc::RamDriveOkForUse());
  StartWith({"RAMDISK", "E:"});  // the command line still wins
  EXPECT_TRUE(Misc::RamDriveOkForUse());
}

TEST_F(MiscTest, FileExistsFindsFilesAndDirectories) {
  EXPECT_TRUE(Misc::FileExists("main.xtx"));
  EXPECT_TRUE(Misc::FileExists("MAIN.XTX"));
  EXPECT_TRUE(Misc::FileExists("subdir"));
  EXPECT_FALSE(Misc::FileExists("lift.xtx"));
  EXPECT_FALSE(Misc::FileExists("../data/main.xtx"));
  EXPECT_FALSE(Misc::FileExists("E:main.xtx"));
}

TEST_F(MiscTest, OnlyAFileSmallerThanTheFreeSpaceIsCopied) {
  Map('E', {.VolumeLabel = std::nullopt, .CapacityBytes = 1000});
  WriteHostFile("data/exact.hg", std::string(1000, 'x'));
  WriteHostFile("data/fits.hg", std::string(999, 'y'));
  StartWith({"RAMDISK", "E:"});
  EXPECT_FALSE(Misc::FileCopiedToRamDrive("exact.hg"));
  EXPECT_TRUE(HostFiles("e").empty());
  EXPECT_TRUE(Misc::FileCopiedToRamDrive("fits.hg"));
  EXPECT_EQ(ReadHostFile("e/FITS.HG"), std::string(999, 'y'));
  EXPECT_EQ(ReadHostFile("data/fits.hg"), std::string(999, 'y'));

  StartWith({"RAMDISK", "D:"});  // named but not there: no room at all
  EXPECT_FALSE(Misc::FileCopiedToRamDrive("fits.hg"));
}

TEST_F(MiscTest, CopiesGoInBlocksUntilAReadGivesNothing) {
  std::vector<std::uint8_t> source(50000);
  for (std::size_t i = 0; i < source.size(); ++i)
    source[i] = static_cast<std::uint8_t>(i * 7);
  std::size_t position = 0;
  std::vector<std::size_t> reads, writes;
  std::vector<std::uint8_t> target;
  const bool copied = Misc::CopyInBlocks(
      [&](std::span<std::uint8_t> block) {
        const std::size_t count = std::min(block.size(), source.size() - position);
        std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(position), count, block.begin());
        position += count;
        reads.push_back(count);
        return count;
      },
      [&](std::span<const std::uint8_t> block) {
        writes.push_back(block.size());
        target.insert(target.end(), block.begin(), block.end());
        return block.size();
      });
  EXPECT_TRUE(copied);
  EXPECT_THAT(reads, ElementsAre(20480, 20480, 9040, 0));
  EXPECT_THAT(writes, ElementsAre(20480, 20480, 9040));
  EXPECT_EQ(target, source);

  int calls = 0;
  EXPECT_FALSE(Misc::CopyInBlocks([](std::span<std::uint8_t> block) { return block.size(); },
                                  [&](std::span<const std::uint8_t> block) {
                                    ++calls;
                                    return block.size() - 1;
                                  }));
  EXPECT_EQ(calls, 1);  // a short write ends the copy

  Map('E');
  WriteHostFile("data/images4.hg", std::string(source.begin(), source.end()));
  StartWith({"RAMDISK", "E:"});
  EXPECT_TRUE(Misc::FileCopiedToRamDrive("images4.hg"));
  EXPECT_EQ(ReadHostFile("e/IMAGES4.HG"), std::string(source.begin(), source.end()));
}

TEST_F(MiscTest, CopyFaultsWriteOneLineAndEndTheProgram) {
  struct Case {
    const char* Name;
    const char* Drive;
    std::function<void()> Arrange;
    const char* Message;
  };
  const Case cases[] = {
      {"nothing.hg", "E:", [] {}, "Misc.FileCopiedToRamDrive; file nothing.hg not found!"},
      {"main.xtx", "E:", [this] { Dos::MapDrive('E', Root / "data"); },
       "Misc.FileCopiedToRamDrive; file main.xtx is same file spec as target file!"},
      {"SUBDIR", "E:", [] {}, "Misc.FileCopiedToRamDrive; couldn't open: SUBDIR. IORESULT=5"},
      {"main.xtx", "K:", [this] { Map('K'); }, "Misc.FileCopiedToRamDrive; bad target drive letter: K"},
      {"main.xtx", "E:", [this] { Dos::MapDrive('E', Root / "data/main.xtx"); },
       "Misc.FileCopiedToRamDrive; can't open E:main.xtx.  IORESULT=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    Dos::UnmapAllDrives();
    Map('E');
    c.Arrange();
    StartWith({"RAMDISK", c.Drive});
    StartGraphics();
    ConsoleOutput.str("");
    EXPECT_EQ(ExitCodeOf([&] { Misc::FileCopiedToRamDrive(c.Name); }), 1);
    EXPECT_EQ(ConsoleOutput.str(), std::string(c.Message) + "\n");
    EXPECT_FALSE(Graph::GraphicsActive());
  }
  EXPECT_EQ(ReadHostFile("data/main.xtx"), std::string(100, 'm'));
}

TEST_F(MiscTest, OnlyThisRunsCopiesAreOverwrittenOrDeleted) {
  Map('E', RamLabel);
  WriteHostFile("data/images1.hg", "one");
  WriteHostFile("data/images2.hg", "two");
  WriteHostFile("e/IMAGES2.HG", "the user's");
  WriteHostFile("e/KEEP.XTX", "kept");
  fs::create_directories(Root / "e/SUB");
  StartWith({});
  ASSERT_EQ(Misc::RamDiskLetter(), 'E');
  {
    const Misc::RamDriveCopiesRemover remover;
    EXPECT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
    EXPECT_FALSE(Misc::FileCopiedToRamDrive("images2.hg")) << "the name is taken";
    EXPECT_FALSE(Misc::CopyOnRamDrive("images2.hg"));
    Misc::DeleteFromRamDrive("images?.HG");
    EXPECT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES2.HG", "KEEP.XTX", "SUB"));
    EXPECT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
    Misc::DeleteFromRamDrive("*.*");
    EXPECT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES2.HG", "KEEP.XTX", "SUB"));
    EXPECT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
    Misc::DeleteFromRamDrive("absent.hg");
  }
  EXPECT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES2.HG", "KEEP.XTX", "SUB"));
  EXPECT_EQ(ReadHostFile("e/IMAGES2.HG"), "the user's");

  // A copy replaced behind the program's back is the new owner's.
  EXPECT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
  fs::remove(Root / "e/IMAGES1.HG");
  WriteHostFile("e/IMAGES1.HG", "someone else's");
  EXPECT_FALSE(Misc::CopyOnRamDrive("images1.hg"));
  Misc::DeleteFromRamDrive("*.*");
  EXPECT_EQ(ReadHostFile("e/IMAGES1.HG"), "someone else's");

  Dos::MapDrive('E', Root / "data");  // the program's own directory: nothing there is a copy
  StartWith({"RAMDISK", "E:"});
  EXPECT_EQ(ExitCodeOf([] { Misc::DeleteFromRamDrive("*.xtx"); }), -1);
  EXPECT_TRUE(fs::exists(Root / "data/main.xtx"));
}

TEST_F(MiscTest, ACopyCutShortByAFullDriveIsDeletedAtOnce) {
  // A source that says it is empty and then reads long fills the drive during the copy.
  Map('E', {.VolumeLabel = std::nullopt, .CapacityBytes = 100});
  fs::create_symlink("/proc/self/maps", Root / "data/GROWS.HG");
  StartWith({"RAMDISK", "E:"});
  EXPECT_FALSE(Misc::FileCopiedToRamDrive("grows.hg"));
  EXPECT_TRUE(HostFiles("e").empty());
}

TEST_F(MiscTest, TheRemoverDeletesThisRunsCopiesHoweverTheRunEnds) {
  Map('E');
  WriteHostFile("data/images1.hg", "one");
  WriteHostFile("data/images2.hg", "two");
  WriteHostFile("e/USER.DAT", "not ours");
  StartWith({"RAMDISK", "E:"});
  try {
    Misc::RamDriveCopiesRemover remover;
    ASSERT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
    ASSERT_TRUE(Misc::FileCopiedToRamDrive("images2.hg"));
    Misc::DeleteFromRamDrive("images1.hg");
    EXPECT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES2.HG", "USER.DAT"));
    Misc::FileCopiedToRamDrive("absent.hg");  // a fault
  } catch (const ProgramExit&) {
  }
  EXPECT_THAT(HostFiles("e"), ElementsAre("USER.DAT"));
  EXPECT_THAT(HostFiles("data"), UnorderedElementsAre("main.xtx", "images1.hg", "images2.hg", "SUBDIR"));
}

// Another instance of the program sharing the drive: a child process that makes its copies and then
// waits until it is killed, outright, as a run can be.
class OtherInstance {
 public:
  explicit OtherInstance(const std::function<void()>& work) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    Child = ::fork();
    if (Child == 0) {
      ::close(ready[0]);
      work();
      const char done = 1;
      if (::write(ready[1], &done, 1) == 1)
        ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char done = 0;
    EXPECT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
  }
  ~OtherInstance() { Kill(); }
  void Kill() {
    if (Child > 0) {
      ::kill(Child, SIGKILL);
      ::waitpid(Child, nullptr, 0);
      Child = 0;
    }
  }

 private:
  pid_t Child = 0;
};

TEST_F(MiscTest, AnotherRunsCopiesStayUntilThatRunHasEnded) {
  Map('E');
  WriteHostFile("data/images1.hg", "one");
  WriteHostFile("data/images2.hg", "two");
  WriteHostFile("e/USER.DAT", "the user's");
  OtherInstance other([] {
    StartWith({"RAMDISK", "E:"});
    Misc::FileCopiedToRamDrive("images1.hg");
    Misc::FileCopiedToRamDrive("images2.hg");
  });
  ASSERT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES1.HG", "IMAGES2.HG", "USER.DAT"));

  StartWith({"RAMDISK", "E:"});
  {
    const Misc::RamDriveCopiesRemover remover;
    EXPECT_FALSE(Misc::FileCopiedToRamDrive("images1.hg")) << "the other run's copy";
    Misc::DeleteFromRamDrive("*.*");
  }
  EXPECT_THAT(HostFiles("e"), UnorderedElementsAre("IMAGES1.HG", "IMAGES2.HG", "USER.DAT"));

  other.Kill();
  StartWith({"RAMDISK", "E:"});
  EXPECT_THAT(HostFiles("e"), ElementsAre("USER.DAT")) << "a killed run's copies go at the next start";
  EXPECT_EQ(std::distance(fs::directory_iterator(Root / "e"), fs::directory_iterator()), 1)
      << "and its claim";
  EXPECT_TRUE(Misc::FileCopiedToRamDrive("images1.hg"));
}

TEST_F(MiscTest, ScreenMessagesAreWrittenInBlackAtTheirCorner) {
  StartGraphics();
  FillPage(15);
  Graph::SetTextJustify(Graph::CenterText, Graph::BottomText);
  Misc::ScreenMessage(10, 20, "MMMM");
  int black = 0;
  for (int y = 20; y < 28; ++y) {
    for (int x = 10; x < 42; ++x)
      black += Pixel(x, y) == 0;
  }
  EXPECT_GT(black, 20);
  EXPECT_EQ(Pixel(9, 19), 15);
  EXPECT_EQ(Pixel(42, 28), 15);
}

}  // namespace
