/*
 * Turns a text source into blocks and back. Parse walks the lines once, with an optional open
 * block as its state: loose lines gather until a number line opens a block, which then takes the
 * lines up to its end line. Faults are collected beside the result and do not stop the walk, so
 * one pass can report several. Print writes the blocks back in the same order.
 */
#include "xtx/text_source.h"

#include <optional>

namespace TextSource {

namespace {

// The views point into text, so its characters must outlive them. An LF ends a line and does not
// start a new one: "a\n" gives just "a", and "a\n\n" gives "a" and one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

struct NumberLineType {
  std::uint16_t Number = 0;
  std::string NameRemainder;
};

// A line "[NUMBER]" or "[NUMBER] Name"; nothing, with the fault, for any other line.
std::optional<NumberLineType> ParseNumberLine(std::string_view line, std::string& fault) {
  const std::size_t close = line.find(']');
  if (line.empty() || line.front() != '[' || close == std::string_view::npos) {
    fault = "a number line is \"[NUMBER]\" or \"[NUMBER] Name\"";
    return std::nullopt;
  }
  const std::string_view digits = line.substr(1, close - 1);
  NumberLineType parsed;
  // Without this check "[12 x]" would pass, since ParseNumberAndName takes a blank and a name
  // after the digits. Empty brackets get through here and are refused there.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
    fault = "the block number must be a number from 0 to 65535";
    return std::nullopt;
  }
  if (!ParseNumberAndName(digits, parsed.Number, parsed.NameRemainder, fault))
    return std::nullopt;
  const std::string_view rest = line.substr(close + 1);
  if (!rest.empty() && rest.front() != ' ') {
    fault = "put a blank between \"]\" and the block's name";
    return std::nullopt;
  }
  parsed.NameRemainder = rest;
  return parsed;
}

}  // namespace

// The "#" must be the first character: " # x" is not loose. An empty line holds nothing but blanks
// and so counts.
bool IsLooseLine(std::string_view line) {
  if (!line.empty() && line.front() == CommentStart)
    return true;
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool ParseNumberAndName(std::string_view text, std::uint16_t& number, std::string& nameRemainder,
                        std::string& fault) {
  const std::size_t digitsEnd = text.find_first_not_of("0123456789");
  const std::string_view digits = text.substr(0, digitsEnd);
  const std::string_view rest =
      digitsEnd == std::string_view::npos ? std::string_view{} : text.substr(digitsEnd);
  // Five digits keep the value at 99999 or less, so the sum below cannot overflow before the range
  // check.
  if (digits.empty() || digits.size() > 5) {
    fault = "the block number must be a number from 0 to 65535";
    return false;
  }
  // Print writes the number without zeros, so "007" would not come back as it was; a single "0" is
  // allowed.
  if (digits.size() > 1 && digits.front() == '0') {
    fault = "write the block number without leading zeros";
    return false;
  }
  unsigned long value = 0;
  for (char c : digits)
    value = value * 10 + static_cast<unsigned long>(c - '0');
  if (value > 65535) {
    fault = "the block number must be a number from 0 to 65535";
    return false;
  }
  if (!rest.empty() && rest.front() != ' ') {
    fault = "put a blank between the block number and the block's name";
    return false;
  }
  // The outputs are set only here, so a failed call leaves number and nameRemainder as they were.
  number = static_cast<std::uint16_t>(value);
  nameRemainder = rest;
  return true;
}

ParseResultType Parse(std::string_view text) {
  ParseResultType result;
  std::vector<std::string> loose;
  std::optional<BlockType> open;
  const auto closeBlock = [&] {
    result.Source.Blocks.push_back(std::move(*open));
    open.reset();
  };
  int lineNumber = 0;
  bool carriageReturnReported = false;
  for (std::string_view line : SplitLines(text)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      if (!carriageReturnReported) {
        result.Problems.push_back({lineNumber, "the line ends in CR LF: save the source with LF line ends"});
        carriageReturnReported = true;
      }
      line.remove_suffix(1);
    }
    if (open) {
      if (line == EndLine) {
        closeBlock();
        continue;
      }
      std::string fault;
      // Failing here is the usual case: the line is text and the fault is dropped. So blank lines,
      // "#" lines and even "[70000]" stay in the block as they are.
      if (!ParseNumberLine(line, fault)) {
        open->Lines.emplace_back(line);
        continue;
      }
      result.Problems.push_back({lineNumber, "a number line inside block " + std::to_string(open->Number) +
                                                 ": its " + std::string(EndLine) + " is missing"});
      // There is no continue here: the same line goes on to the code below and opens the next
      // block.
      closeBlock();
    }
    std::string fault;
    if (IsLooseLine(line)) {
      loose.emplace_back(line);
    } else if (line == EndLine) {
      result.Problems.push_back({lineNumber, std::string(EndLine) + " outside a block"});
    } else if (line.front() != '[') {
      result.Problems.push_back(
          {lineNumber, "outside a block only number lines, comments and blank lines may stand"});
    } else if (auto numberLine = ParseNumberLine(line, fault); !numberLine) {
      result.Problems.push_back({lineNumber, fault});
    } else {
      open.emplace();
      open->LinesBefore = std::move(loose);
      loose.clear();
      open->Number = numberLine->Number;
      open->NameRemainder = std::move(numberLine->NameRemainder);
      open->NumberLine = lineNumber;
    }
  }
  if (open) {
    // The unfinished block is kept, and its fault is placed at its number line.
    result.Problems.push_back(
        {open->NumberLine, "block " + std::to_string(open->Number) + " has no " + std::string(EndLine)});
    closeBlock();
  }
  result.Source.LinesAfter = std::move(loose);
  return result;
}

std::string Print(const SourceType& source) {
  std::string text;
  const auto putLines = [&text](const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      text.append(line).push_back('\n');
  };
  for (const BlockType& block : source.Blocks) {
    putLines(block.LinesBefore);
    // NameRemainder brings its own blank: 7 and " Intro" give "[7] Intro".
    text.append("[")
        .append(std::to_string(block.Number))
        .append("]")
        .append(block.NameRemainder)
        .push_back('\n');
    putLines(block.Lines);
    text.append(EndLine).push_back('\n');
  }
  putLines(source.LinesAfter);
  return text;
}

}  // namespace TextSource
