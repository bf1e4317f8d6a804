// TextSource: the source form of a lesson text file, as people write it: numbered blocks of lines,
// with blank lines and comments between them. Parsing keeps every line, so that printing a parsed
// source gives back the same text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TextSource {

constexpr std::string_view EndLine = "[end]";
constexpr char CommentStart = '#';

// A fault found in a source or a compiled file, at a line counted from 1.
struct ProblemType {
  int Line = 0;
  std::string Message;
};

struct BlockType {
  std::vector<std::string> LinesBefore;  // blank lines and comments between the previous block and this one
  std::uint16_t Number = 0;
  std::string NameRemainder;  // what follows "]" on the number line: empty, or a blank and the name
  std::vector<std::string> Lines;
  int NumberLine = 0;  // where the block starts in its source; its lines follow one a line
};

struct SourceType {
  std::vector<BlockType> Blocks;
  std::vector<std::string> LinesAfter;  // blank lines and comments after the last block
};

struct ParseResultType {
  SourceType Source;
  std::vector<ProblemType> Problems;
};

ParseResultType Parse(std::string_view text);
std::string Print(const SourceType& source);

bool IsLooseLine(std::string_view line);  // blank, or a comment: the lines allowed between blocks

// Reads "NUMBER" followed by nothing or by a blank and a name; false when that is not what it is.
bool ParseNumberAndName(std::string_view text, std::uint16_t& number, std::string& nameRemainder,
                        std::string& fault);

}  // namespace TextSource
