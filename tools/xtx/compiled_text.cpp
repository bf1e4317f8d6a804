/*
 * Converts between parsed lesson text and the bytes of its compiled file. Encode writes the blocks
 * in order, each after its loose lines, and enciphers all but the marker and number lines. Decode
 * splits the bytes into lines and walks them with two pieces of state: the block now open, if any,
 * and whether the next line must be a number line. It records problems and carries on, so one pass
 * reports several and still returns the blocks it could read.
 */
#include "xtx/compiled_text.h"

#include <optional>

#include "present/text_cipher.h"

namespace CompiledText {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The lines of a file up to its end-of-file character, each without its CR LF (or bare LF).
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  // Without an end-of-file character find gives npos, and substr then keeps everything.
  bytes = bytes.substr(0, bytes.find(EndOfFileCharacter));
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    // A last line without a line feed still counts, while a line feed at the very end adds no
    // empty line: "a\r\nb" and "a\r\nb\r\n" both give two lines.
    std::size_t end = bytes.find('\n');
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

std::string Decipher(std::string_view line) {
  return TextCipher::EncryptOrDecryptLine(line, true);
}

}  // namespace

std::string Encode(const TextSource::SourceType& source) {
  std::string bytes;
  const auto putLine = [&bytes](std::string_view line) { bytes.append(line).append(LineEnd); };
  const auto putEnciphered = [&putLine](const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      putLine(TextCipher::EncryptOrDecryptLine(line, false));
  };
  for (const TextSource::BlockType& block : source.Blocks) {
    putEnciphered(block.LinesBefore);
    putLine(std::string(1, StartCharacter));
    // Nothing is put between the two parts, so NameRemainder has to bring its own separator: 110
    // and " Menu" give "110 Menu".
    putLine(std::to_string(block.Number) + block.NameRemainder);
    putEnciphered(block.Lines);
    putLine(std::string(1, EndCharacter));
  }
  putEnciphered(source.LinesAfter);
  return bytes;
}

TextSource::ParseResultType Decode(std::string_view bytes) {
  TextSource::ParseResultType result;
  std::vector<std::string> loose;
  std::optional<TextSource::BlockType> open;
  bool numberLineNext = false;
  const auto problem = [&result](int line, std::string message) {
    result.Problems.push_back({line, std::move(message)});
  };
  const auto closeBlock = [&] {
    result.Source.Blocks.push_back(std::move(*open));
    open.reset();
  };
  const std::vector<std::string_view> lines = SplitLines(bytes);
  int lineNumber = 0;
  for (std::string_view line : lines) {
    ++lineNumber;
    // This test comes before the marker tests, so the line after a start marker is taken as the
    // number line whatever it holds. A bad one is reported, but the block stays open and its text
    // is still collected.
    if (numberLineNext) {
      numberLineNext = false;
      std::string fault;
      if (!TextSource::ParseNumberAndName(line, open->Number, open->NameRemainder, fault)) {
        problem(lineNumber, fault);
      }
      continue;
    }
    const bool startMarker = !line.empty() && line.front() == StartCharacter;
    if (open) {
      if (!line.empty() && line.front() == EndCharacter) {
        if (line.size() > 1)
          problem(lineNumber, "the end marker line holds more than the marker");
        closeBlock();
        continue;
      }
      if (!startMarker) {
        open->Lines.push_back(Decipher(line));
        continue;
      }
      // A start marker inside an open block ends that block, and the code below then opens the
      // next one from the same line. The problem points to the number line of the unfinished
      // block.
      problem(open->NumberLine, "block " + std::to_string(open->Number) + " has no end marker");
      closeBlock();
    }
    if (startMarker) {
      if (line.size() > 1)
        problem(lineNumber, "the start marker line holds more than the marker");
      open.emplace();
      open->LinesBefore = std::move(loose);
      // A moved-from vector has no guaranteed content; clearing it makes sure that the next block
      // starts with no loose lines.
      loose.clear();
      open->NumberLine = lineNumber + 1;
      numberLineNext = true;
      continue;
    }
    std::string deciphered = Decipher(line);
    if (!TextSource::IsLooseLine(deciphered)) {
      problem(lineNumber, line.front() == EndCharacter ? "an end marker outside a block"
                                                       : "a line between blocks that is not a comment");
    }
    loose.push_back(std::move(deciphered));
  }
  if (numberLineNext)
    problem(lineNumber, "the file ends after a start marker");
  // A block still open at the end is reported and kept, so its lines are not lost to the caller.
  if (open) {
    problem(open->NumberLine, "block " + std::to_string(open->Number) + " has no end marker");
    closeBlock();
  }
  result.Source.LinesAfter = std::move(loose);
  return result;
}

}  // namespace CompiledText
