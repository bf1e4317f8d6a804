// Fuzzes the lesson text file reader: the input's first bytes choose four block numbers, the rest is
// the text file. Loading blocks from it may end the program, but only through ProgramExit; anything
// else (a crash, another exception, an out-of-bounds read, a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include "machine/console.h"
#include "machine/dos.h"
#include "machine/program_exit.h"
#include "present/disk_text.h"

namespace {

constexpr std::size_t ChosenBlocks = 4;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A scratch data directory of this process, removed when the fuzzer exits.
struct ScratchDirectory {
  ScratchDirectory()
      : Path(std::filesystem::temp_directory_path() / ("fuzz_disk_text_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(Path);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  std::filesystem::path Path;
};

const std::filesystem::path& DataDirectory() {
  static const ScratchDirectory directory;
  return directory.Path;
}

void SetUpOnce() {
  static bool done = false;
  if (done)
    return;
  done = true;
  static NullBuffer nothing;
  static std::ostream silent(&nothing);
  Console::SetTarget({&silent, false});
  Dos::SetCurrentDirectory(DataDirectory());
}

std::uint16_t Number(const std::uint8_t* data, std::size_t index) {
  return static_cast<std::uint16_t>(data[2 * index] | data[2 * index + 1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 * ChosenBlocks)
    return 0;
  SetUpOnce();
  {
    std::ofstream file(DataDirectory() / "main.xtx", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 2 * ChosenBlocks),
               static_cast<std::streamsize>(size - 2 * ChosenBlocks));
  }
  DiskText::StartModule();
  try {
    DiskText::OpenText("main.xtx");
    for (std::size_t i = 0; i < ChosenBlocks; ++i) {
      const std::uint16_t number = Number(data, i);
      switch (i % 3) {
        case 0:
          DiskText::LoadText(number);
          break;
        case 1:
          DiskText::LoadString(number);
          break;
        default: {
          QuestionArrayType question;
          DiskText::SeekTextBlock(number);
          DiskText::ReadTextLinesIntoSpecifiedArrayFromCurrentPlaceToTerminatorSpec(0, question);
        }
      }
    }
    DiskText::CloseText();
  } catch (const ProgramExit&) {
  }
  return 0;
}
