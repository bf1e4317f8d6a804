#include "machine/picture_library.h"

#include <fstream>
#include <system_error>

#include "machine/dos_name_form.h"
#include "machine/little_endian.h"

namespace PictureLibrary {

namespace {

constexpr std::uint8_t SignatureLow = 0x01;
constexpr std::uint8_t SignatureHigh = 0xCA;
constexpr std::size_t CountAt = 94;

Result Check(const std::vector<std::uint8_t>& bytes, std::vector<Member>& directory) {
  if (bytes.size() < HeaderSize)
    return Result::TruncatedHeader;
  if (bytes[0] != SignatureLow || bytes[1] != SignatureHigh)
    return Result::NotALibrary;
  const std::size_t count = LittleEndian::Word(bytes, CountAt);
  if (HeaderSize + count * RecordSize > bytes.size())
    return Result::DirectoryPastEnd;
  directory.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = HeaderSize + i * RecordSize;
    Member member;
    member.Name.assign(reinterpret_cast<const char*>(bytes.data() + record + 1), NameSize);
    member.Offset = LittleEndian::Long(bytes, record + 14);
    member.Length = LittleEndian::Long(bytes, record + 18);
    member.Date = LittleEndian::Word(bytes, record + 22);
    member.Time = LittleEndian::Word(bytes, record + 24);
    // A member may end exactly at the end of the file, never beyond it.
    if (std::uint64_t{member.Offset} + member.Length > bytes.size())
      return Result::MemberOutsideFile;
    directory.push_back(std::move(member));
  }
  return Result::Ok;
}

bool Matches(std::string_view pattern, std::string_view stored) {
  for (std::size_t i = 0; i < NameSize; ++i) {
    if (pattern[i] != '?' && pattern[i] != DosNameForm::Upper(stored[i]))
      return false;
  }
  return true;
}

}  // namespace

std::string_view Describe(Result result) {
  switch (result) {
    case Result::Ok:
      return "no error";
    case Result::CannotOpen:
      return "the library cannot be opened";
    case Result::TooLarge:
      return "the file is too large to be a picture library";
    case Result::TruncatedHeader:
      return "the file is shorter than a library header";
    case Result::NotALibrary:
      return "not a picture library (no CA01h signature)";
    case Result::DirectoryPastEnd:
      return "the directory runs past the end of the file";
    case Result::MemberOutsideFile:
      return "a member lies outside the file";
    case Result::MemberNotFound:
      return "no such member";
  }
  return "unknown library result";
}

std::string_view DescribeCode(std::int16_t code) {
  if (code <= static_cast<std::int16_t>(Result::CannotOpen))
    return Describe(static_cast<Result>(code));
  return Pcx::Describe(static_cast<Pcx::Result>(code));
}

Result Open(const std::filesystem::path& file, Library& library) {
  library = {};
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return Result::CannotOpen;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error)
    return Result::CannotOpen;
  if (size > LargestFile)
    return Result::TooLarge;
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return Result::CannotOpen;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<std::uintmax_t>(in.gcount()) != size)
    return Result::CannotOpen;
  return OpenBytes(std::move(bytes), library);
}

Result OpenBytes(std::vector<std::uint8_t> bytes, Library& library) {
  library = {};
  std::vector<Member> directory;
  if (const Result result = Check(bytes, directory); result != Result::Ok)
    return result;
  library.Bytes = std::move(bytes);
  library.Directory = std::move(directory);
  return Result::Ok;
}

std::string DirectoryName(std::string_view name) {
  const std::size_t dot = name.find('.');
  std::string out;
  out.reserve(NameSize);
  DosNameForm::AppendPart(name.substr(0, dot), DosNameForm::BaseLength, out);
  out += '.';
  DosNameForm::AppendPart(dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1),
                          DosNameForm::ExtensionLength, out);
  // Upper case last: it leaves the blanks, the dot and the "?" as they are.
  for (char& c : out)
    c = DosNameForm::Upper(c);
  return out;
}

const Member* Find(const Library& library, std::string_view name) {
  const std::string pattern = DirectoryName(name);
  for (const Member& member : library.Directory) {
    if (Matches(pattern, member.Name))
      return &member;
  }
  return nullptr;
}

std::span<const std::uint8_t> MemberBytes(const Library& library, const Member& member) {
  return std::span<const std::uint8_t>(library.Bytes).subspan(member.Offset, member.Length);
}

std::int16_t ReadMemberHeader(const Library& library, std::string_view name, Pcx::Header& header) {
  const Member* member = Find(library, name);
  if (member == nullptr)
    return static_cast<std::int16_t>(Result::MemberNotFound);
  return static_cast<std::int16_t>(Pcx::ReadHeader(MemberBytes(library, *member), header));
}

std::int16_t DecodeMember(const Library& library, std::string_view name, Pcx::Picture& picture) {
  const Member* member = Find(library, name);
  if (member == nullptr)
    return static_cast<std::int16_t>(Result::MemberNotFound);
  return static_cast<std::int16_t>(Pcx::Decode(MemberBytes(library, *member), picture));
}

std::vector<std::uint8_t> Write(std::span<const NewMember> members, std::uint16_t dosDate,
                                std::uint16_t dosTime) {
  if (members.size() > 0xFFFF)
    return {};
  std::vector<std::uint8_t> out(HeaderSize + members.size() * RecordSize, 0);
  out[0] = SignatureLow;
  out[1] = SignatureHigh;
  LittleEndian::PutWord(out, CountAt, static_cast<std::uint16_t>(members.size()));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t record = HeaderSize + i * RecordSize;
    const std::string name = DirectoryName(members[i].Name);
    for (std::size_t c = 0; c < NameSize; ++c)
      out[record + 1 + c] = static_cast<std::uint8_t>(name[c]);
    LittleEndian::PutLong(out, record + 14, static_cast<std::uint32_t>(out.size()));
    LittleEndian::PutLong(out, record + 18, static_cast<std::uint32_t>(members[i].Bytes.size()));
    LittleEndian::PutWord(out, record + 22, dosDate);
    LittleEndian::PutWord(out, record + 24, dosTime);
    out.insert(out.end(), members[i].Bytes.begin(), members[i].Bytes.end());
  }
  return out;
}

}  // namespace PictureLibrary
