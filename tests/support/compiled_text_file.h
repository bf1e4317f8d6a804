// Reads a compiled lesson text file (.xtx) into its blocks, deciphered, so that a module's tests can
// check that every block its TextIndex names is there: for example
//   EXPECT_TRUE(CompiledTextFile::HasBlocks("turns.xtx", {IndexBlocks(Turns::TextIndex), {100, 200}}));
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CompiledTextFile {

// Block number -> its text lines, deciphered.
using BlocksType = std::map<std::uint16_t, std::vector<std::string>>;

// The blocks of the file's bytes; nothing when the bytes are not a well-formed text file (fault
// then says why).
std::optional<BlocksType> Parse(std::string_view bytes, std::string& fault);

std::optional<BlocksType> Read(const std::filesystem::path& path, std::string& fault);

// The file of that name in the test data directory, where the build puts the compiled texts.
std::optional<BlocksType> ReadFromDataDirectory(std::string_view textFileName, std::string& fault);

// A TextIndex record is a row of 16-bit block numbers; all of them, whatever the fields.
template <typename IndexType>
std::vector<std::uint16_t> IndexBlocks(const IndexType& index) {
  static_assert(sizeof(IndexType) % sizeof(std::uint16_t) == 0);
  const auto numbers =
      std::bit_cast<std::array<std::uint16_t, sizeof(IndexType) / sizeof(std::uint16_t)>>(index);
  return {numbers.begin(), numbers.end()};
}

// Passes when the file in the data directory holds every block of every list.
::testing::AssertionResult HasBlocks(std::string_view textFileName,
                                     std::initializer_list<std::vector<std::uint16_t>> lists);

}  // namespace CompiledTextFile
