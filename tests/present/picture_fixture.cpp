/*
 * Gives each picture test a private data and RAM directory under the system's temporary directory,
 * makes the data directory drive C and brings the picture modules to their start values. Picture
 * libraries are encoded from per-pixel functions in memory and written as one binary file. The
 * base fixture is set up first and torn down last, because the drives and modules here stand on
 * the machine it powers on. A fatal end of the program arrives as a ProgramExit exception, which
 * FaultReport turns into text a test can compare.
 */
#include "picture_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "machine/console.h"
#include "machine/dos.h"
#include "machine/pcx.h"
#include "machine/picture_library.h"
#include "machine/program_exit.h"
#include "platform/misc.h"
#include "present/pcx_disp.h"

void PictureTest::SetUp() {
  PresentationTest::SetUp();
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Test processes may run side by side, from more than one build.
  const auto base = std::filesystem::temp_directory_path() /
                    ("ridgelift-present-" + std::to_string(::getpid()) + "-" + name);
  // The name holds the process id, which the system may use again, so leftovers of an earlier run
  // are removed first.
  std::filesystem::remove_all(base);
  DataDirectory = base / "data";
  RamDirectory = base / "ram";
  std::filesystem::create_directories(DataDirectory);
  std::filesystem::create_directories(RamDirectory);
  Dos::UnmapAllDrives();
  Dos::SetCurrentDirectory(DataDirectory, 'C', {.VolumeLabel = "", .CapacityBytes = std::nullopt});
  Dos::SetCommandLine("C:\\RIDGELIF.EXE", {});
  Misc::StartModule();
  PcxDisp::StartModule();
}

void PictureTest::TearDown() {
  PcxDisp::StartModule();
  Dos::UnmapAllDrives();
  // Both directories are children of the same base, so removing the parent of the data directory
  // takes the RAM directory with it.
  std::filesystem::remove_all(DataDirectory.parent_path());
  PresentationTest::TearDown();
}

void PictureTest::WriteLibrary(const std::string& fileName, const std::vector<Member>& members) const {
  WriteLibrary(DataDirectory, fileName, members);
}

void PictureTest::WriteLibrary(const std::filesystem::path& directory, const std::string& fileName,
                               const std::vector<Member>& members) const {
  std::vector<PictureLibrary::NewMember> newMembers;
  for (const Member& member : members) {
    std::vector<std::uint8_t> pixels;
    // Pixels go row by row from the top, so (x, y) lands at index y * Width + x, the layout handed
    // to the encoder.
    for (int y = 0; y < member.Height; ++y) {
      for (int x = 0; x < member.Width; ++x)
        pixels.push_back(member.Pixel(x, y));
    }
    newMembers.push_back({member.Name, Pcx::Encode(member.Width, member.Height, pixels, {})});
  }
  const std::vector<std::uint8_t> bytes = PictureLibrary::Write(newMembers);
  std::ofstream file(directory / fileName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string PictureTest::FaultReport(const std::function<void()>& body) {
  std::ostringstream console;
  // The console target is shared by the whole process, so the previous one is put back both in the
  // handler and after a body that returns normally.
  const Console::Target previous = Console::SetTarget({&console, false});
  try {
    body();
  } catch (const ProgramExit& exit) {
    Console::SetTarget(previous);
    // Only exit code 1 gives the captured report; code 3, for example, gives "exit 3".
    return exit.ExitCode() == 1 ? console.str() : "exit " + std::to_string(exit.ExitCode());
  }
  Console::SetTarget(previous);
  return "";
}
