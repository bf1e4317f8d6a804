// Dos: the files, drives and command line of the PC.
//
// The current directory is the data directory; drive letters are host directories mapped to them
// (the current directory's drive is C unless set otherwise). Names are DOS names: an optional drive
// letter and colon, then one 8.3 name, matched without regard to case. A name is never made into a
// path beyond its directory: separators and ".." are refused. Only mapped drives other than the
// current directory can be written to or deleted from, so the program writes nowhere else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dos {

// Attributes of a directory search.
constexpr std::uint8_t ReadOnly = 0x01;
constexpr std::uint8_t Hidden = 0x02;
constexpr std::uint8_t SysFile = 0x04;
constexpr std::uint8_t VolumeID = 0x08;
constexpr std::uint8_t Directory = 0x10;
constexpr std::uint8_t Archive = 0x20;
constexpr std::uint8_t AnyFile = 0x3F;

// DOS error codes as IOResult and DosError give them.
constexpr std::uint16_t NoError = 0;
constexpr std::uint16_t FileNotFound = 2;
constexpr std::uint16_t PathNotFound = 3;
constexpr std::uint16_t AccessDenied = 5;
constexpr std::uint16_t InvalidHandle = 6;
constexpr std::uint16_t InvalidDrive = 15;
constexpr std::uint16_t NoMoreFiles = 18;
constexpr std::uint16_t FileExists = 80;
constexpr std::uint16_t DiskReadError = 100;
constexpr std::uint16_t DiskWriteError = 101;
constexpr std::uint16_t FileNotOpen = 103;

// Set up by the program entry from its command line.
struct DriveOptions {
  std::optional<std::string> VolumeLabel;  // default: "MS-RAMDR.IVE" on a RAM file system, else none; "" none
  std::optional<std::uint64_t> CapacityBytes;  // caps the free space (for tests of a small drive)
};
void SetCurrentDirectory(const std::filesystem::path& directory, char driveLetter = 'C',
                         DriveOptions options = {});
void MapDrive(char letter, const std::filesystem::path& directory, DriveOptions options = {});
void UnmapAllDrives();
void SetCommandLine(std::string programPath, std::vector<std::string> parameters);

// The command line: ParamStr(0) is the program's own path, with its drive letter first.
int ParamCount();
std::string ParamStr(int index);

// Directory search. Name is the found entry's name in upper-case 8.3 form (a volume label as
// stored, dot included).
struct SearchRec {
  std::uint8_t Attr = 0;
  std::uint32_t Size = 0;
  std::string Name;
  std::shared_ptr<void> Internal;  // the rest of the search
};
std::uint16_t FindFirst(std::string_view pattern, std::uint8_t attributes, SearchRec& found);  // DosError
std::uint16_t FindNext(SearchRec& found);

// Free bytes on a drive: 0 the current drive, 1 A, 2 B, ... ; -1 for a drive that does not exist.
std::int64_t DiskFree(std::uint8_t drive);

// The host path of a DOS name, for readers that need one; nothing for a name that is not valid or
// whose drive is not mapped.
std::optional<std::filesystem::path> HostPath(std::string_view dosName);
// The host directory of a drive that takes writes; nothing for any other letter.
std::optional<std::filesystem::path> WritableDirectory(char letter);

// A file opened by DOS name. Every call returns the DOS error code (0 when it worked).
class File {
 public:
  File();
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::uint16_t OpenRead(std::string_view dosName);
  std::uint16_t Create(std::string_view dosName);     // truncates; mapped drives only
  std::uint16_t CreateNew(std::string_view dosName);  // FileExists when the name is taken
  std::uint16_t Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead);
  std::uint16_t Write(std::span<const std::uint8_t> buffer, std::size_t& bytesWritten);
  std::uint16_t Seek(std::uint64_t position);
  std::uint16_t Size(std::uint64_t& size);
  std::uint16_t Close();
  bool IsOpen() const;

 private:
  std::uint16_t OpenForWriting(std::string_view dosName, bool mustBeNew);
  struct State;
  std::unique_ptr<State> Open;
};

std::uint16_t Erase(std::string_view dosName);  // mapped drives only

}  // namespace Dos
