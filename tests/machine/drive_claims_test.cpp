/*
 * Runs DriveClaims against real files in a temporary directory, with one subdirectory mapped as
 * drive E and another set as the current directory. The tests change files behind its back, or
 * write claims by hand, and then look at which files survive. One test follows this process's own
 * claim from Create through Completed to EraseAll. The other imitates claims of other runs and
 * lets ClearAbandoned sort them out. A claimed file is recognised by its device, inode, size and
 * modification time, so a name alone is never enough to lose a file.
 */
#include "machine/drive_claims.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class DriveClaimsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process number keep tests running at the same time out of each other's
    // directories. A leftover from an earlier process with the same number is removed before use.
    Root =
        fs::temp_directory_path() /
        ("ridgelift-claims-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
    fs::remove_all(Root);
    fs::create_directories(Root / "data");
    fs::create_directories(Root / "drive");
    Dos::SetCurrentDirectory(Root / "data");
    Dos::UnmapAllDrives();
    Dos::MapDrive('E', Root / "drive");
  }
  void TearDown() override {
    // Claims are erased first, while the drive is still mapped and its directory still exists.
    DriveClaims::EraseAll();
    Dos::UnmapAllDrives();
    // The current directory must leave Root before Root is deleted.
    Dos::SetCurrentDirectory(fs::current_path());
    fs::remove_all(Root);
  }

  void Write(const fs::path& name, const std::string& contents) const {
    std::ofstream(Root / name, std::ios::binary) << contents;
  }
  std::string Read(const fs::path& name) const {
    std::ostringstream contents;
    // A file that is missing or empty gives an empty string, not an error.
    contents << std::ifstream(Root / name, std::ios::binary).rdbuf();
    return contents.str();
  }
  // The line a claim holds for a file as it stands now, optionally with another inode.
  std::string FileLine(const fs::path& name, bool complete, long inodeChange = 0) const {
    // lstat describes the directory entry itself, so a symbolic link is not followed.
    struct stat info {};
    EXPECT_EQ(::lstat((Root / name).c_str(), &info), 0) << name;
    std::ostringstream line;
    line << "file " << info.st_dev << ' ' << info.st_ino + static_cast<unsigned long>(inodeChange) << ' ';
    if (complete) {
      // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
      line << info.st_size << ' ' << info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec;
    } else {
      // Dashes stand in for the size and time of a copy that was never completed.
      line << "- -";
    }
    line << ' ' << name.filename().string() << '\n';
    return line.str();
  }

  fs::path Root;
};

std::string FirstLine(const fs::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line;
}

// The start of process 1, field 22 of its stat line.
std::string StartOfFirstProcess() {
  const std::string stat = FirstLine("/proc/1/stat");
  // The process name stands in parentheses and may itself hold spaces or parentheses, so counting
  // starts after the last closing one.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  // The first field read is number 3. The read comes before the test of the number, so the loop
  // stops with field 22 in hand. An unreadable line leaves the string empty.
  for (int number = 3; fields >> field && number < 22; ++number) {
  }
  return field;
}

TEST_F(DriveClaimsTest, ARunOverwritesAndErasesOnlyWhatItCreated) {
  Write("drive/TAKEN.HG", "the user's");
  Dos::File file;
  EXPECT_EQ(DriveClaims::Create("E:taken.hg", file), Dos::FileExists);
  EXPECT_FALSE(file.IsOpen());
  // The file exists, but this run did not create it, so erasing reports it as not found.
  EXPECT_EQ(DriveClaims::Erase("E:taken.hg"), Dos::FileNotFound);
  EXPECT_EQ(Read("drive/TAKEN.HG"), "the user's");
  EXPECT_EQ(DriveClaims::Create("C:mine.hg", file), Dos::AccessDenied)
      << "the data directory takes no writes";

  ASSERT_EQ(DriveClaims::Create("E:mine.hg", file), Dos::NoError);
  std::size_t written = 0;
  file.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("copy"), 4), written);
  file.Close();
  // Completion is reported after Close, once this handle can no longer change the file's size or
  // time.
  DriveClaims::Completed("E:mine.hg");
  EXPECT_TRUE(DriveClaims::Owned("E:MINE.HG"));
  const fs::path claim = Root / "drive" / (".ridgelift-claim-" + std::to_string(::getpid()));
  EXPECT_TRUE(fs::exists(claim));

  // Changed behind the run's back, it is not the run's any more.
  Write("drive/MINE.HG", "changed");
  // Seven bytes replace the four of "copy", so the size differs even where the clock is too coarse
  // to show a new time.
  EXPECT_FALSE(DriveClaims::Owned("E:mine.hg"));
  DriveClaims::EraseAll();
  EXPECT_EQ(Read("drive/MINE.HG"), "changed");
  EXPECT_FALSE(fs::exists(claim)) << "nothing claimed, no claim";
}

TEST_F(DriveClaimsTest, AnEndedRunsClaimTakesOnlyTheFilesItMadeFromItsOwnDirectory) {
  const std::string boot = FirstLine("/proc/sys/kernel/random/boot_id");
  const std::string processes = fs::read_symlink("/proc/self/ns/pid").string();
  const std::string started = StartOfFirstProcess();
  ASSERT_FALSE(started.empty());
  for (const char* name : {"drive/DONE.HG", "drive/HALF.HG", "drive/USERS.HG", "drive/LIVE.HG", "OUT.HG"})
    Write(name, name);
  // A claim is a header line, a run line with boot id, process namespace, process number and start
  // time, and then one line for each file.
  const auto claim = [&](const std::string& name, const std::string& run, const std::string& files) {
    std::ofstream(Root / "drive" / name) << "ridgelift-claim 1\nrun " << run << '\n' << files;
  };
  // Process 1 with another start time: the number went to another process after the run ended.
  claim(".ridgelift-claim-1", boot + ' ' + processes + " 1 " + started + "0",
        FileLine("drive/DONE.HG", true) + FileLine("drive/HALF.HG", false) +
            FileLine("drive/USERS.HG", true, 1) + "file 1 2 3 4 ../OUT.HG\n");
  // Process 1 as it is: a run still going.
  claim(".ridgelift-claim-2", boot + ' ' + processes + " 1 " + started, FileLine("drive/LIVE.HG", true));
  // A claim from before the machine started again.
  claim(".ridgelift-claim-3.new", "another-boot " + processes + " 1 " + started, "");

  DriveClaims::ClearAbandoned('E');
  EXPECT_FALSE(fs::exists(Root / "drive/DONE.HG"));
  EXPECT_FALSE(fs::exists(Root / "drive/HALF.HG")) << "a copy the run did not finish";
  EXPECT_TRUE(fs::exists(Root / "drive/USERS.HG")) << "another file under the name";
  // The claim named this file as ../OUT.HG, a path leading out of the drive's directory.
  EXPECT_TRUE(fs::exists(Root / "OUT.HG"));
  EXPECT_TRUE(fs::exists(Root / "drive/LIVE.HG"));
  EXPECT_FALSE(fs::exists(Root / "drive/.ridgelift-claim-1"));
  EXPECT_TRUE(fs::exists(Root / "drive/.ridgelift-claim-2"));
  EXPECT_FALSE(fs::exists(Root / "drive/.ridgelift-claim-3.new"));
}

}  // namespace
