#include "support/compiled_text_file.h"

#include <fstream>
#include <sstream>

#include "present/text_cipher.h"

namespace CompiledTextFile {

namespace {

constexpr char StartCharacter = static_cast<char>(0xF4);
constexpr char EndCharacter = static_cast<char>(0xF5);
constexpr char EndOfFileCharacter = static_cast<char>(26);

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(EndOfFileCharacter));
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos)
      break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool ParseNumber(std::string_view line, std::uint16_t& number) {
  const std::string_view digits = line.substr(0, line.find(' '));
  if (digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  const unsigned long value = std::stoul(std::string(digits));
  if (value > 65535)
    return false;
  number = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

std::optional<BlocksType> Parse(std::string_view bytes, std::string& fault) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  BlocksType blocks;
  std::size_t at = 0;
  const auto failAt = [&fault](std::size_t line, const std::string& why) {
    fault = "line " + std::to_string(line + 1) + ": " + why;
    return std::nullopt;
  };
  while (at < lines.size()) {
    if (lines[at].empty() || lines[at].front() != StartCharacter) {
      ++at;  // blank lines and comments between blocks
      continue;
    }
    std::uint16_t number = 0;
    if (at + 1 >= lines.size() || !ParseNumber(lines[at + 1], number))
      return failAt(at + 1, "no block number");
    if (blocks.contains(number))
      return failAt(at + 1, "block " + std::to_string(number) + " twice");
    if (!blocks.empty() && number < blocks.rbegin()->first) {
      return failAt(at + 1, "block " + std::to_string(number) + " out of order");
    }
    std::vector<std::string>& block = blocks[number];
    at += 2;
    while (at < lines.size() && (lines[at].empty() || lines[at].front() != EndCharacter)) {
      if (!lines[at].empty() && lines[at].front() == StartCharacter)
        return failAt(at, "a block without end");
      block.push_back(TextCipher::EncryptOrDecryptLine(lines[at], true));
      ++at;
    }
    if (at == lines.size())
      return failAt(at, "the last block has no end");
    ++at;
  }
  return blocks;
}

std::optional<BlocksType> Read(const std::filesystem::path& path, std::string& fault) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in)
    bytes << in.rdbuf();
  if (!in) {
    fault = "cannot read " + path.string();
    return std::nullopt;
  }
  std::optional<BlocksType> blocks = Parse(bytes.str(), fault);
  if (!blocks)
    fault = path.string() + ": " + fault;
  return blocks;
}

std::optional<BlocksType> ReadFromDataDirectory(std::string_view textFileName, std::string& fault) {
  return Read(std::filesystem::path(RIDGELIFT_TEST_DATA_DIR) / textFileName, fault);
}

::testing::AssertionResult HasBlocks(std::string_view textFileName,
                                     std::initializer_list<std::uint16_t> numbers) {
  std::string fault;
  const std::optional<BlocksType> blocks = ReadFromDataDirectory(textFileName, fault);
  if (!blocks)
    return ::testing::AssertionFailure() << fault;
  std::string missing;
  for (std::uint16_t number : numbers) {
    if (!blocks->contains(number))
      missing += " " + std::to_string(number);
  }
  if (!missing.empty())
    return ::testing::AssertionFailure() << textFileName << " lacks the blocks" << missing;
  return ::testing::AssertionSuccess();
}

}  // namespace CompiledTextFile
