/*
 * Runs the DOS file calls against real host directories and checks both sides: the DOS error code
 * or listing, and what then stands on the host's disk. The fixture builds a small tree and maps
 * the drives before each test, and takes both down afterwards. Drive mappings, the current
 * directory and the command line belong to the Dos module, not to the fixture, so a test that
 * changes them relies on the next set-up to put them back.
 */
#include <sys/statfs.h>

#include <linux/magic.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "machine/dos.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the next line runs.
void WriteHostFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// file_size throws when the file is missing, so a lost file fails the test instead of reading as
// empty.
std::string ReadHostFile(const fs::path& path) {
  std::string contents(fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(contents.size()));
  return contents;
}

// A data directory (drive C, the current directory) beside a mapped drive E, with a file outside
// both that no DOS name may reach.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's tree; leftovers
    // under the same id are removed first.
    Root = fs::temp_directory_path() / ("ridgelift-dos-" + std::to_string(::getpid()));
    fs::remove_all(Root);
    fs::create_directories(Data / "SUBDIR");
    fs::create_directories(Ram);
    WriteHostFile(Root / "secret.txt", "outside");
    WriteHostFile(Data / "main.xtx", "main text");
    WriteHostFile(Data / "Lift.XTX", "lift text");
    WriteHostFile(Data / "images1.hg", "one");
    WriteHostFile(Data / "images2.hg", "two");
    WriteHostFile(Data / "README", "readme");
    WriteHostFile(Data / "a-long-host-name.txt", "not a DOS name");
    // The empty label is given on purpose: left unset, it would depend on the host's file system,
    // and a temporary directory on tmpfs would add a label to the listings.
    Dos::SetCurrentDirectory(Data, 'C', {.VolumeLabel = "", .CapacityBytes = std::nullopt});
    Dos::UnmapAllDrives();
    Dos::MapDrive('E', Ram, {.VolumeLabel = "", .CapacityBytes = std::nullopt});
    Dos::SetCommandLine({}, {});
  }
  void TearDown() override {
    Dos::UnmapAllDrives();
    // The current directory moves away before the tree is deleted, so the module is not left
    // pointing into it.
    Dos::SetCurrentDirectory(fs::current_path());
    fs::remove_all(Root);
  }

  // Any code but NoError ends the loop, so a refused pattern and one without matches both give an
  // empty list. Tests that must tell them apart call FindFirst themselves.
  std::vector<std::string> Search(std::string_view pattern, std::uint8_t attributes = Dos::AnyFile) {
    std::vector<std::string> names;
    Dos::SearchRec found;
    for (auto code = Dos::FindFirst(pattern, attributes, found); code == Dos::NoError;
         code = Dos::FindNext(found)) {
      names.push_back(found.Name);
    }
    return names;
  }

  fs::path Root;
  // Member initialisers run before SetUp gives Root its value, so the full path is spelled out
  // here and below; it must stay the same as the one built in SetUp.
  fs::path Data = fs::temp_directory_path() / ("ridgelift-dos-" + std::to_string(::getpid())) / "data";
  fs::path Ram = fs::temp_directory_path() / ("ridgelift-dos-" + std::to_string(::getpid())) / "ram";
};

TEST_F(DosFiles, NamesThatAreNotOneDosNameAreRefusedWithoutTouchingTheHost) {
  struct Case {
    const char* Name;
    std::uint16_t Error;
  };
  // Separators, parent directories and a second drive colon count as a bad path, even where the
  // directory exists, as SUBDIR does. A name that breaks the 8.3 form counts as a missing file:
  // "images123" has nine characters and "xtxx" four. A drive that is not mapped or not a letter
  // has its own code.
  const Case cases[] = {
      {"../secret.txt", Dos::PathNotFound},
      {"..\\secret.txt", Dos::PathNotFound},
      {"E:../secret.txt", Dos::PathNotFound},
      {"SUBDIR/X", Dos::PathNotFound},
      {"..", Dos::PathNotFound},
      {"/etc/passwd", Dos::PathNotFound},
      {"C:E:main.xtx", Dos::PathNotFound},
      {"images123.hg", Dos::FileNotFound},
      {"main.xtxx", Dos::FileNotFound},
      {"main.x.x", Dos::FileNotFound},
      {".xtx", Dos::FileNotFound},
      {"", Dos::FileNotFound},
      {"main xtx", Dos::FileNotFound},
      {"*.xtx", Dos::FileNotFound},
      {"1:main.xtx", Dos::InvalidDrive},
      {"Q:main.xtx", Dos::InvalidDrive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Dos::File file;
    EXPECT_EQ(file.OpenRead(c.Name), c.Error);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Dos::HostPath(c.Name), std::nullopt);
    // E is the drive that takes writes; elsewhere Create and Erase would be refused for the
    // drive's sake and show nothing about the name.
    if (std::string_view(c.Name).starts_with("E:")) {
      EXPECT_NE(file.Create(c.Name), Dos::NoError);
      EXPECT_NE(Dos::Erase(c.Name), Dos::NoError);
    }
  }
  EXPECT_EQ(ReadHostFile(Root / "secret.txt"), "outside");
  EXPECT_THAT(Search("E:*.*"), IsEmpty());
}

TEST_F(DosFiles, NamesMatchHostFilesWhateverTheirCase) {
  for (const char* name : {"LIFT.XTX", "lift.xtx", "C:Lift.xtx", "c:lIfT.XtX"}) {
    SCOPED_TRACE(name);
    Dos::File file;
    ASSERT_EQ(file.OpenRead(name), Dos::NoError);
    std::vector<std::uint8_t> buffer(64);
    std::size_t got = 0;
    EXPECT_EQ(file.Read(buffer, got), Dos::NoError);
    // Read fills 9 of the 64 bytes, so the text is cut to the count it returned.
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got)), "lift text");
    // The host path keeps the spelling found on disk, not the one asked for.
    EXPECT_EQ(Dos::HostPath(name), Data / "Lift.XTX");
  }
  Dos::File missing;
  EXPECT_EQ(missing.OpenRead("absent.xtx"), Dos::FileNotFound);
  // This file exists in the data directory, but its sixteen-character name has no DOS form, so it
  // can be neither opened nor listed.
  EXPECT_EQ(missing.OpenRead("a-long-host-name.txt"), Dos::FileNotFound);
}

TEST_F(DosFiles, WildcardsMatchTheDosWay) {
  struct Case {
    const char* Pattern;
    std::vector<std::string> Names;
  };
  // Names are expected in upper case and in this order, whatever the host's own spelling and
  // directory order.
  const std::vector<Case> cases = {
      {"*.*", {"IMAGES1.HG", "IMAGES2.HG", "LIFT.XTX", "MAIN.XTX", "README", "SUBDIR"}},
      {"*.XTX", {"LIFT.XTX", "MAIN.XTX"}},
      {"images?.hg", {"IMAGES1.HG", "IMAGES2.HG"}},
      {"IM*.H*", {"IMAGES1.HG", "IMAGES2.HG"}},
      {"I*1.HG", {"IMAGES1.HG", "IMAGES2.HG"}},  // "*" takes the rest of the name part
      {"????.XTX", {"LIFT.XTX", "MAIN.XTX"}},
      {"???.XTX", {}},
      {"*", {"README", "SUBDIR"}},  // no extension in the pattern: none in the name
      {"MAIN.XTX", {"MAIN.XTX"}},
      {"E:*.*", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pattern);
    EXPECT_THAT(Search(c.Pattern), ElementsAreArray(c.Names));
  }
  // A directory is listed only when the attributes ask for it, so SUBDIR drops out here.
  EXPECT_THAT(Search("*.*", Dos::Archive),
              ElementsAre("IMAGES1.HG", "IMAGES2.HG", "LIFT.XTX", "MAIN.XTX", "README"));

  Dos::SearchRec found;
  ASSERT_EQ(Dos::FindFirst("main.xtx", Dos::AnyFile, found), Dos::NoError);
  EXPECT_EQ(found.Size, 9u);
  EXPECT_EQ(found.Attr & Dos::Directory, 0);
  EXPECT_EQ(Dos::FindNext(found), Dos::NoMoreFiles);
  EXPECT_EQ(Dos::FindFirst("nothing.*", Dos::AnyFile, found), Dos::NoMoreFiles);
  EXPECT_EQ(Dos::FindFirst("../*.*", Dos::AnyFile, found), Dos::PathNotFound);
}

TEST_F(DosFiles, AVolumeLabelSearchFindsTheLabelOnly) {
  Dos::MapDrive('E', Ram, {.VolumeLabel = "MS-RAMDR.IVE", .CapacityBytes = std::nullopt});
  WriteHostFile(Ram / "copy.hg", "x");
  EXPECT_THAT(Search("E:*.*", Dos::VolumeID), ElementsAre("MS-RAMDR.IVE"));
  // With AnyFile the label comes first, as if it were a file, and must match the pattern too: its
  // extension IVE keeps it out of the "*.HG" search below.
  EXPECT_THAT(Search("E:*.*"), ElementsAre("MS-RAMDR.IVE", "COPY.HG"));
  EXPECT_THAT(Search("E:*.HG"), ElementsAre("COPY.HG"));
  EXPECT_THAT(Search("*.*", Dos::VolumeID), IsEmpty());  // the data directory has no label
  Dos::SearchRec found;
  EXPECT_EQ(Dos::FindFirst("Q:*.*", Dos::VolumeID, found), Dos::InvalidDrive);
}

TEST_F(DosFiles, ADriveOnARamFileSystemIsLabelledAsARamDrive) {
  const fs::path shm = "/dev/shm";
  struct statfs info {};
  if (statfs(shm.c_str(), &info) != 0 || info.f_type != TMPFS_MAGIC)
    GTEST_SKIP() << "no tmpfs at /dev/shm";
  const fs::path ramDirectory = shm / ("ridgelift-dos-" + std::to_string(::getpid()));
  fs::create_directories(ramDirectory);
  // Mapped without options, the drive takes its label from the type of file system; the empty
  // label further down overrides that.
  Dos::MapDrive('F', ramDirectory);
  EXPECT_THAT(Search("F:*.*", Dos::VolumeID), ElementsAre("MS-RAMDR.IVE"));
  Dos::MapDrive('F', ramDirectory, {.VolumeLabel = "", .CapacityBytes = std::nullopt});
  EXPECT_THAT(Search("F:*.*", Dos::VolumeID), IsEmpty());
  fs::remove_all(ramDirectory);
}

TEST_F(DosFiles, OnlyAMappedDriveOtherThanTheCurrentDirectoryTakesWrites) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  Dos::File file;
  EXPECT_EQ(file.Create("C:new.tmp"), Dos::AccessDenied);
  EXPECT_EQ(file.Create("new.tmp"), Dos::AccessDenied);
  EXPECT_EQ(file.Create("main.xtx"), Dos::AccessDenied);
  EXPECT_EQ(file.Create("Q:new.tmp"), Dos::InvalidDrive);
  EXPECT_EQ(Dos::Erase("main.xtx"), Dos::AccessDenied);
  // The refusal must go by the directory behind the letter, or a second mapping would open the
  // data files to writing.
  Dos::MapDrive('D', Data);  // the data directory under another letter is still the data directory
  EXPECT_EQ(file.Create("D:new.tmp"), Dos::AccessDenied);
  EXPECT_EQ(Dos::Erase("D:main.xtx"), Dos::AccessDenied);
  EXPECT_FALSE(fs::exists(Data / "NEW.TMP"));
  EXPECT_EQ(ReadHostFile(Data / "main.xtx"), "main text");

  ASSERT_EQ(file.Create("e:Copy.Hg"), Dos::NoError);
  std::size_t written = 0;
  EXPECT_EQ(file.Write(bytes, written), Dos::NoError);
  EXPECT_EQ(written, 3u);
  std::uint64_t size = 0;
  EXPECT_EQ(file.Size(size), Dos::NoError);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(file.Close(), Dos::NoError);
  // A new file gets its DOS name in upper case on the host, however the caller wrote it.
  EXPECT_EQ(ReadHostFile(Ram / "COPY.HG"), std::string("\1\2\3"));
  EXPECT_EQ(Dos::Erase("E:copy.hg"), Dos::NoError);
  EXPECT_FALSE(fs::exists(Ram / "COPY.HG"));
  EXPECT_EQ(Dos::Erase("E:copy.hg"), Dos::FileNotFound);
  EXPECT_EQ(Dos::Erase("E:*.*"), Dos::FileNotFound);
}

TEST_F(DosFiles, CreatingDoesNotFollowALinkOutOfTheDrive) {
  fs::create_symlink(Root / "secret.txt", Ram / "LINK.HG");
  Dos::File file;
  // Following the link would empty the file outside the drive as soon as it was opened for
  // writing.
  EXPECT_EQ(file.Create("E:link.hg"), Dos::AccessDenied);
  EXPECT_EQ(ReadHostFile(Root / "secret.txt"), "outside");
}

TEST_F(DosFiles, OpenFilesReadSeekAndRefuseWhatTheyCannotDo) {
  Dos::File file;
  std::vector<std::uint8_t> buffer(4);
  std::size_t count = 0;
  EXPECT_EQ(file.Read(buffer, count), Dos::FileNotOpen);
  EXPECT_EQ(file.Close(), Dos::FileNotOpen);
  ASSERT_EQ(file.OpenRead("main.xtx"), Dos::NoError);
  // Offset 5 skips "main ", leaving the four bytes of "text".
  EXPECT_EQ(file.Seek(5), Dos::NoError);
  EXPECT_EQ(file.Read(buffer, count), Dos::NoError);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "text");
  EXPECT_EQ(file.Read(buffer, count), Dos::NoError);
  // The end of the file is a successful read of 0 bytes, not an error, so callers must look at the
  // count.
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(file.Write(buffer, count), Dos::AccessDenied);
  EXPECT_EQ(file.Close(), Dos::NoError);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.OpenRead("SUBDIR"), Dos::AccessDenied);
}

TEST_F(DosFiles, TheCapacityCapLimitsFreeSpaceAndWrites) {
  WriteHostFile(Ram / "OLD.HG", std::string(300, 'o'));
  Dos::MapDrive('E', Ram, {.VolumeLabel = std::nullopt, .CapacityBytes = 1000});
  // Files already on the drive count against the cap: 1000 - 300 leaves 700. The write of 1000
  // bytes below therefore stops at 700, and nothing is left.
  EXPECT_EQ(Dos::DiskFree(5), 700);

  Dos::File file;
  ASSERT_EQ(file.Create("E:new.hg"), Dos::NoError);
  const std::vector<std::uint8_t> bytes(1000, 7);
  std::size_t written = 0;
  EXPECT_EQ(file.Write(bytes, written), Dos::NoError);  // a full drive is a short write, not an error
  EXPECT_EQ(written, 700u);
  EXPECT_EQ(Dos::DiskFree(5), 0);
  EXPECT_EQ(file.Seek(0), Dos::NoError);
  EXPECT_EQ(file.Write(std::span(bytes).first(100), written), Dos::NoError);  // overwriting needs no room
  EXPECT_EQ(written, 100u);
  file.Close();

  // Drives are numbered from 1 for A, with 0 for the current one, so 5 above is E and 4 is D, not
  // mapped here. 27 lies past Z. Both give -1, which a full drive's 0 must not be confused with.
  EXPECT_GT(Dos::DiskFree(0), 0);
  EXPECT_GT(Dos::DiskFree(3), 0);  // C, the current drive
  EXPECT_EQ(Dos::DiskFree(4), -1);
  EXPECT_EQ(Dos::DiskFree(27), -1);
}

TEST_F(DosFiles, TheCommandLineGivesTheProgramPathFirst) {
  // Even with the empty command line from SetUp, parameter 0 holds a path on drive C.
  EXPECT_EQ(Dos::ParamStr(0).front(), 'C');
  EXPECT_EQ(Dos::ParamCount(), 0);
  Dos::SetCommandLine("D:\\RIDGELFT.EXE", {"RAMDISK", "E:"});
  // The count leaves out the program path, so the valid indexes run from 0 to 2; those outside
  // give an empty string.
  EXPECT_EQ(Dos::ParamCount(), 2);
  EXPECT_EQ(Dos::ParamStr(0), "D:\\RIDGELFT.EXE");
  EXPECT_EQ(Dos::ParamStr(2), "E:");
  EXPECT_EQ(Dos::ParamStr(3), "");
  EXPECT_EQ(Dos::ParamStr(-1), "");
}

}  // namespace
