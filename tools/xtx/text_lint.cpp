/*
 * Checks a parsed text source against the limits of the program that will show it. Check walks the
 * blocks once, testing their numbers, names and sizes, then hands each line to CheckLine and the
 * whole block to CheckFieldLimits, which consults the two tables of FieldLimits. All of them
 * append to one shared list, which is sorted by source line at the end. Nothing is changed or cut,
 * and the loose lines between blocks are not examined.
 */
#include "xtx/text_lint.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "xtx/field_limits.h"

namespace TextLint {

namespace {

using TextSource::BlockType;
using TextSource::ProblemType;

// Takes an index from 0 and shows it from 1, the way the limit tables count lines.
std::string BlockAndLine(const BlockType& block, std::size_t index) {
  return "block " + std::to_string(block.Number) + " line " + std::to_string(index + 1);
}

// The step through unsigned char matters where char is signed: byte 0xE9 would otherwise be
// sign-extended and print as 0xFFFFFFE9, too long for the buffer.
std::string Hex(char c) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return text;
}

// Bytes from 0x80 up fail whether char is signed or not: as negative values they lie below the
// space, as positive ones above the tilde. Tabs fail too.
bool Printable(char c) {
  return c >= ' ' && c <= '~';
}

// Printable ASCII only; the first fault of a line is enough to find it.
void CheckCharacters(std::string_view text, int lineNumber, std::string_view what,
                     std::vector<ProblemType>& problems) {
  const auto bad = std::find_if_not(text.begin(), text.end(), Printable);
  if (bad == text.end())
    return;
  const auto column = static_cast<std::size_t>(bad - text.begin()) + 1;
  problems.push_back({lineNumber, std::string(what) + ": character " + Hex(*bad) + " at column " +
                                      std::to_string(column) + " is not printable ASCII"});
}

void CheckColorMarkers(std::string_view line, int lineNumber, std::string_view what,
                       std::vector<ProblemType>& problems) {
  // Steps over the marker and its letter together, so in "^^" the second ^ is judged as the letter
  // of the first and not as a marker of its own.
  for (std::size_t at = line.find(ColorMarkerStart); at != std::string_view::npos;
       at = line.find(ColorMarkerStart, at + 2)) {
    // Has to come before the letter is read, as there is no character after a ^ in the last place.
    if (at + 1 == line.size()) {
      problems.push_back({lineNumber, std::string(what) + ": a ^ at the end of the line names no colour"});
      return;
    }
    if (ColorLetters.find(line[at + 1]) == std::string_view::npos) {
      problems.push_back(
          {lineNumber, std::string(what) + ": ^" + line[at + 1] + " at column " + std::to_string(at + 1) +
                           " is not a colour marker (the letters are " + std::string(ColorLetters) + ")"});
    }
  }
}

// Gives both lengths because the limits apply to the stored one, while a writer sees only the
// visible one on the page.
std::string LengthText(std::string_view line) {
  return std::to_string(line.size()) + " characters as stored (" + std::to_string(VisibleLength(line)) +
         " visible)";
}

void CheckLine(const BlockType& block, std::size_t index, std::vector<ProblemType>& problems) {
  const std::string& line = block.Lines[index];
  const int lineNumber = block.NumberLine + static_cast<int>(index) + 1;
  const std::string where = BlockAndLine(block, index);
  CheckCharacters(line, lineNumber, where, problems);
  CheckColorMarkers(line, lineNumber, where, problems);
  if (line.size() > MaxLineLength) {
    problems.push_back(
        {lineNumber, where + " is " + LengthText(line) + ", at most " + std::to_string(MaxLineLength)});
  }
}

void CheckFieldLimits(std::string_view textFileName, const BlockType& block,
                      std::vector<ProblemType>& problems) {
  for (const FieldLimits::FieldLimitType& limit : FieldLimits::FieldLimitTable) {
    if (limit.File != textFileName || limit.Block != block.Number)
      continue;
    // Keeps the loop inside the block when it has fewer lines than the row covers; if it ends
    // before FirstLine, the loop does not run at all.
    const int last = std::min(limit.LastLine, static_cast<int>(block.Lines.size()));
    for (int line = limit.FirstLine; line <= last; ++line) {
      const auto index = static_cast<std::size_t>(line - 1);
      const std::string& text = block.Lines[index];
      if (text.size() <= limit.MaxLength)
        continue;
      problems.push_back({block.NumberLine + line, BlockAndLine(block, index) + " is " + LengthText(text) +
                                                       ", but its field (" + std::string(limit.Field) +
                                                       ") holds " + std::to_string(limit.MaxLength)});
    }
  }
  // Independent of the field rows above, so one block can be reported both for a long line and for
  // too many lines.
  for (const FieldLimits::BlockLinesLimitType& limit : FieldLimits::BlockLinesLimitTable) {
    if (limit.File != textFileName || limit.Block != block.Number)
      continue;
    if (static_cast<int>(block.Lines.size()) <= limit.MaxLines)
      continue;
    problems.push_back({block.NumberLine, "block " + std::to_string(block.Number) + " has " +
                                              std::to_string(block.Lines.size()) + " lines, but " +
                                              std::string(limit.Use) + " takes " +
                                              std::to_string(limit.MaxLines)});
  }
}

}  // namespace

// Each marker takes two characters, so "a^xbc" has 5 - 2 = 3 visible. A lone ^ would give 1 - 2,
// which wraps round in an unsigned type; the comparison turns that into 0.
std::size_t VisibleLength(std::string_view line) {
  const auto markers = static_cast<std::size_t>(std::count(line.begin(), line.end(), ColorMarkerStart));
  return line.size() > 2 * markers ? line.size() - 2 * markers : 0;
}

std::vector<ProblemType> Check(std::string_view textFileName, const TextSource::SourceType& source) {
  std::vector<ProblemType> problems;
  std::map<std::uint16_t, int> firstUse;  // block number -> its number line
  const BlockType* previous = nullptr;
  for (const BlockType& block : source.Blocks) {
    const std::string name = "block " + std::to_string(block.Number);
    // A repeated number is reported only as a repeat, even when it is also out of order.
    if (auto used = firstUse.find(block.Number); used != firstUse.end()) {
      problems.push_back(
          {block.NumberLine, name + " is used twice (first at line " + std::to_string(used->second) + ")"});
    } else if (previous != nullptr && block.Number < previous->Number) {
      problems.push_back({block.NumberLine, name + " comes after block " + std::to_string(previous->Number) +
                                                ": block numbers must rise through the file"});
    }
    // emplace leaves an existing entry alone, so a third use of a number still refers to the
    // first.
    firstUse.emplace(block.Number, block.NumberLine);
    // Order is judged against the block just before, not the highest so far: in 10, 30, 20, 25
    // only 20 is reported.
    previous = &block;
    CheckCharacters(block.NameRemainder, block.NumberLine, name + "'s name", problems);
    if (static_cast<int>(block.Lines.size()) > MaxLinesInBlock) {
      problems.push_back({block.NumberLine, name + " has " + std::to_string(block.Lines.size()) +
                                                " lines, at most " + std::to_string(MaxLinesInBlock)});
    }
    for (std::size_t index = 0; index < block.Lines.size(); ++index)
      CheckLine(block, index, problems);
    CheckFieldLimits(textFileName, block, problems);
  }
  // The block checks report at the number line after some text lines have been reported, so the
  // list is not yet in order. A stable sort keeps problems of the same line in the order they were
  // found.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const ProblemType& a, const ProblemType& b) { return a.Line < b.Line; });
  return problems;
}

}  // namespace TextLint
