#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/picture_library.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes TinyPicture(std::uint8_t value) {
  const Bytes pixels(6, value);
  return Pcx::Encode(3, 2, pixels, {});
}

PictureLibrary::Library OpenOrFail(Bytes bytes) {
  PictureLibrary::Library library;
  EXPECT_EQ(PictureLibrary::OpenBytes(std::move(bytes), library), PictureLibrary::Result::Ok);
  return library;
}

// Each member's picture is filled with its index, so a decoded picture tells which member it was.
PictureLibrary::Library SampleLibrary() {
  const std::vector<PictureLibrary::NewMember> members = {
      {"airDots0.PCX", TinyPicture(0)}, {"airDots2.PCX", TinyPicture(1)}, {"quildar.PCX", TinyPicture(2)},
      {"wing&tai.PCX", TinyPicture(3)}, {"airDots0.PCX", TinyPicture(4)},
  };
  return OpenOrFail(PictureLibrary::Write(members));
}

std::uint8_t MemberValue(const PictureLibrary::Library& library, const char* name) {
  Pcx::Picture picture;
  if (PictureLibrary::DecodeMember(library, name, picture) != 0)
    return 0xFF;
  return picture.Pixels.at(0);
}

TEST(PictureLibraryNames, PadsCutsAndWidensLikeDos) {
  const struct {
    const char* Requested;
    const char* Directory;
  } cases[] = {
      {"quildar.PCX", "QUILDAR .PCX"},  {"wing&tai.pcx", "WING&TAI.PCX"},
      {"a*.p*", "A???????.P??"},        {"*.*", "????????.???"},
      {"airDots?.PCX", "AIRDOTS?.PCX"}, {"longername.pcxx", "LONGERNA.PCX"},
      {"readme", "README  .   "},       {"", "        .   "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureLibrary::DirectoryName(c.Requested), c.Directory) << c.Requested;
}

TEST(PictureLibraryFind, MatchesWildcardsAndCaseAndTakesTheFirstMatch) {
  const PictureLibrary::Library library = SampleLibrary();
  const struct {
    const char* Requested;
    std::uint8_t Member;  // 0xFF: not found
  } cases[] = {
      {"quildar.PCX", 2}, {"QUILDAR.pcx", 2},   {"airDots2.PCX", 1},    {"airDots?.PCX", 0},
      {"air*.PCX", 0},    {"*.PCX", 0},         {"?uildar.PCX", 2},     {"wing&tai.PCX", 3},
      {"quildar", 0xFF},  {"quilda.PCX", 0xFF}, {"quildars.PCX", 0xFF}, {"airDots6.PCX", 0xFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MemberValue(library, c.Requested), c.Member) << c.Requested;
}

// A directory record made by hand, for names and positions that the writer would not produce.
void PutRecord(Bytes& library, std::size_t index, const std::string& name, std::uint32_t offset,
               std::uint32_t length) {
  const std::size_t record = PictureLibrary::HeaderSize + index * PictureLibrary::RecordSize;
  for (std::size_t i = 0; i < name.size(); ++i)
    library[record + 1 + i] = static_cast<std::uint8_t>(name[i]);
  for (int i = 0; i < 4; ++i) {
    library[record + 14 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(offset >> (8 * i));
    library[record + 18 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
  }
}

Bytes EmptyLibrary(std::size_t members, std::size_t dataBytes) {
  Bytes library(PictureLibrary::HeaderSize + members * PictureLibrary::RecordSize + dataBytes, 0);
  library.at(0) = 0x01;
  library.at(1) = 0xCA;
  library.at(94) = static_cast<std::uint8_t>(members);
  return library;
}

TEST(PictureLibraryFind, FindsAStoredLowerCaseNameAndTheMemberThatEndsTheFile) {
  const Bytes picture = TinyPicture(7);
  Bytes bytes = EmptyLibrary(1, picture.size());
  const auto offset = static_cast<std::uint32_t>(bytes.size() - picture.size());
  PutRecord(bytes, 0, "quildar .pcx", offset, static_cast<std::uint32_t>(picture.size()));
  std::copy(picture.begin(), picture.end(), bytes.begin() + offset);
  const PictureLibrary::Library library = OpenOrFail(bytes);
  EXPECT_EQ(MemberValue(library, "QUILDAR.PCX"), 7);
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(PictureLibraryOpen, RefusesDamagedFilesWithTheirReason) {
  auto withRecord = [](std::size_t members, std::size_t dataBytes, std::uint32_t offset,
                       std::uint32_t length) {
    Bytes bytes = EmptyLibrary(members, dataBytes);
    PutRecord(bytes, 0, "A       .PCX", offset, length);
    return bytes;
  };
  Bytes reversedSignature = EmptyLibrary(0, 0);
  std::swap(reversedSignature[0], reversedSignature[1]);
  const std::size_t oneRecordEnd = PictureLibrary::HeaderSize + PictureLibrary::RecordSize;
  const struct {
    const char* Name;
    Bytes Library;
    PictureLibrary::Result Expected;
  } cases[] = {
      {"empty", {}, PictureLibrary::Result::TruncatedHeader},
      {"header cut short", Bytes(127, 0), PictureLibrary::Result::TruncatedHeader},
      {"reversed signature", reversedSignature, PictureLibrary::Result::NotALibrary},
      {"directory missing", Cut(EmptyLibrary(1, 0), 128), PictureLibrary::Result::DirectoryPastEnd},
      {"one record of two", Cut(EmptyLibrary(2, 0), oneRecordEnd + 25),
       PictureLibrary::Result::DirectoryPastEnd},
      {"member one byte too long", withRecord(1, 10, static_cast<std::uint32_t>(oneRecordEnd), 11),
       PictureLibrary::Result::MemberOutsideFile},
      {"member beyond the end", withRecord(1, 10, 100000, 1), PictureLibrary::Result::MemberOutsideFile},
      {"offset and length wrap round", withRecord(1, 10, 0xFFFFFFFF, 2),
       PictureLibrary::Result::MemberOutsideFile},
  };
  for (const auto& c : cases) {
    PictureLibrary::Library library;
    EXPECT_EQ(PictureLibrary::OpenBytes(c.Library, library), c.Expected) << c.Name;
    EXPECT_TRUE(library.Directory.empty()) << c.Name;
  }
  // The same record with the member ending exactly at the end of the file is sound.
  PictureLibrary::Library library;
  EXPECT_EQ(
      PictureLibrary::OpenBytes(withRecord(1, 10, static_cast<std::uint32_t>(oneRecordEnd), 10), library),
      PictureLibrary::Result::Ok);
}

TEST(PictureLibraryOpen, ReadsAFileAndRefusesWhatIsNoFile) {
  const auto directory =
      std::filesystem::temp_directory_path() / ("ridgelift_library_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::vector<PictureLibrary::NewMember> members = {{"bird.PCX", TinyPicture(5)}};
  const Bytes bytes = PictureLibrary::Write(members);
  std::ofstream(directory / "images4.hg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  PictureLibrary::Library library;
  ASSERT_EQ(PictureLibrary::Open(directory / "images4.hg", library), PictureLibrary::Result::Ok);
  EXPECT_EQ(MemberValue(library, "bird.PCX"), 5);
  EXPECT_EQ(PictureLibrary::Open(directory / "missing.hg", library), PictureLibrary::Result::CannotOpen);
  EXPECT_EQ(PictureLibrary::Open(directory, library), PictureLibrary::Result::CannotOpen);
  std::filesystem::remove_all(directory);
}

TEST(PictureLibraryMembers, ReportMissingMembersAndFaultyPicturesByTheirCodes) {
  const std::vector<PictureLibrary::NewMember> members = {{"text.PCX", {'h', 'e', 'l', 'l', 'o'}}};
  const PictureLibrary::Library library = OpenOrFail(PictureLibrary::Write(members));
  Pcx::Header header;
  EXPECT_EQ(PictureLibrary::ReadMemberHeader(library, "gone.PCX", header),
            static_cast<std::int16_t>(PictureLibrary::Result::MemberNotFound));
  EXPECT_EQ(PictureLibrary::ReadMemberHeader(library, "text.PCX", header),
            static_cast<std::int16_t>(Pcx::Result::TruncatedHeader));
  EXPECT_EQ(PictureLibrary::DescribeCode(static_cast<std::int16_t>(PictureLibrary::Result::MemberNotFound)),
            "no such member");
}

}  // namespace
