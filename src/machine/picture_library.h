// PictureLibrary: the library files that hold the tutorial's pictures, each member a complete
// PCX file (see machine/pcx.h).
//
// A library is a 128-byte header (bytes 0-1: 01h CAh; bytes 94-95: the number of members), then a
// directory of 26-byte records from byte 128 (byte 0 unused; bytes 1-12 the name, upper case, the
// name part padded with blanks to 8, a dot, the extension padded to 3; byte 13 zero; bytes 14-17 the
// member's position from the start of the file; bytes 18-21 its length; bytes 22-23 and 24-25 its
// DOS date and time), then the members' data. All numbers are little-endian.
//
// A library is read whole into memory when it is opened and checked there: a directory or a member
// that lies outside the file makes the library unusable. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/pcx.h"

namespace PictureLibrary {

constexpr std::size_t HeaderSize = 128;
constexpr std::size_t RecordSize = 26;
constexpr std::size_t NameSize = 12;
// Larger files are refused rather than read; the real libraries are a few hundred kilobytes.
constexpr std::uintmax_t LargestFile = 64u * 1024u * 1024u;

// Results, numbered like the picture kit's codes: 0 is success, failures are negative. Decoding a
// member can also give the codes of Pcx::Result, which do not overlap these.
enum class Result : std::int16_t {
  Ok = 0,
  CannotOpen = -100,         // missing, unreadable, or not a regular file
  TooLarge = -101,           // larger than LargestFile
  TruncatedHeader = -102,    // shorter than the 128-byte header
  NotALibrary = -103,        // the first two bytes are not 01h CAh
  DirectoryPastEnd = -104,   // the member count's directory runs past the end of the file
  MemberOutsideFile = -105,  // a member's data does not lie inside the file
  MemberNotFound = -106,
};

std::string_view Describe(Result result);

struct Member {
  std::string Name;  // the directory's 12 characters, as stored
  std::uint32_t Offset = 0;
  std::uint32_t Length = 0;
  std::uint16_t Date = 0;
  std::uint16_t Time = 0;
};

struct Library {
  std::vector<std::uint8_t> Bytes;  // the whole file
  std::vector<Member> Directory;
};

// Opens a library from a file, or from bytes already in memory. On failure the library is empty.
Result Open(const std::filesystem::path& file, Library& library);
Result OpenBytes(std::vector<std::uint8_t> bytes, Library& library);

// The 12-character directory form of a requested name: upper case, the name part padded with
// blanks to 8 characters and the extension to 3 (longer parts are cut, as DOS does). A "*" turns
// the rest of its part into "?", and "?" matches any character.
std::string DirectoryName(std::string_view name);

// The first member whose stored name matches the requested one, compared without regard to case;
// nullptr when none does.
const Member* Find(const Library& library, std::string_view name);

// The bytes of a member: a complete PCX file.
std::span<const std::uint8_t> MemberBytes(const Library& library, const Member& member);

// Reads a member's PCX header, or decodes the member. The result is a PictureLibrary::Result for a
// missing member and a Pcx::Result for a faulty picture; both as their number.
std::int16_t ReadMemberHeader(const Library& library, std::string_view name, Pcx::Header& header);
std::int16_t DecodeMember(const Library& library, std::string_view name, Pcx::Picture& picture);
// The words for such a number, whichever kind it is.
std::string_view DescribeCode(std::int16_t code);

// Writing a library, for the picture tool: the members in this order, each with its name (as for
// a lookup, without "*" or "?") and its bytes. Every member gets the given DOS date and time, so
// that building the same pictures gives the same file. More than 65535 members give an empty result.
struct NewMember {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};
std::vector<std::uint8_t> Write(std::span<const NewMember> members, std::uint16_t dosDate = 0x0021,
                                std::uint16_t dosTime = 0);

}  // namespace PictureLibrary
