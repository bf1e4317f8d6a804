#include "machine/headless/script.h"

#include <charconv>
#include <sstream>

#include "machine/mouse_driver.h"

namespace Script {
namespace {

constexpr std::uint32_t LongestWaitMilliseconds = 24U * 60 * 60 * 1000;

struct BadLine {
  std::string Problem;
};

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

long Number(const std::string& word, long low, long high, std::string_view what) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
    throw BadLine{"bad " + std::string(what) + " \"" + word + "\" (a whole number from " +
                  std::to_string(low) + " to " + std::to_string(high) + ")"};
  }
  return value;
}

int Coordinate(const std::string& word) {
  return static_cast<int>(Number(word, -32768, 32767, "coordinate"));
}

std::uint16_t Buttons(const std::string& word, bool bothAllowed) {
  if (word == "left") {
    return MouseDriver::LeftButtonBit;
  }
  if (word == "right") {
    return MouseDriver::RightButtonBit;
  }
  if (bothAllowed && word == "both") {
    return MouseDriver::LeftButtonBit | MouseDriver::RightButtonBit;
  }
  throw BadLine{"bad button \"" + word + (bothAllowed ? "\" (left, right or both)" : "\" (left or right)")};
}

void ExpectArguments(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                     std::string_view usage) {
  const std::size_t given = words.size() - 1;
  if (given < least || given > most) {
    throw BadLine{"usage: " + std::string(usage)};
  }
}

// Shots land in the shots directory and nowhere else.
bool PlainFileName(const std::string& name) {
  return name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

Action Read(const std::vector<std::string>& words) {
  const std::string& command = words.front();
  if (command == "move") {
    ExpectArguments(words, 2, 2, "move X Y");
    return Move{Coordinate(words[1]), Coordinate(words[2])};
  }
  if (command == "press") {
    ExpectArguments(words, 1, 1, "press left|right|both");
    return Press{Buttons(words[1], true)};
  }
  if (command == "release") {
    ExpectArguments(words, 0, 0, "release");
    return Release{};
  }
  if (command == "click") {
    ExpectArguments(words, 2, 3, "click X Y [left|right]");
    const std::uint16_t buttons = words.size() == 4 ? Buttons(words[3], false) : MouseDriver::LeftButtonBit;
    return Click{Coordinate(words[1]), Coordinate(words[2]), buttons};
  }
  if (command == "wait") {
    ExpectArguments(words, 1, 1, "wait MS");
    return Wait{static_cast<std::uint32_t>(Number(words[1], 0, LongestWaitMilliseconds, "time"))};
  }
  if (command == "strip") {
    ExpectArguments(words, 1, 1, "strip ITEM");
    return StripItem{words[1]};
  }
  if (command == "option") {
    ExpectArguments(words, 1, 1, "option N");
    return Option{static_cast<int>(Number(words[1], 1, 99, "option number"))};
  }
  if (command == "advance") {
    ExpectArguments(words, 0, 0, "advance");
    return Advance{};
  }
  if (command == "key") {
    ExpectArguments(words, 1, 1, "key NAME");
    const auto key = KeyboardPointer::Named(words[1]);
    if (!key) {
      throw BadLine{"bad key \"" + words[1] + "\" (" + std::string(KeyboardPointer::KeyNames) + ")"};
    }
    return KeyPress{*key};
  }
  if (command == "shot") {
    ExpectArguments(words, 1, 1, "shot NAME");
    if (!PlainFileName(words[1])) {
      throw BadLine{"bad shot name \"" + words[1] + "\" (a file name without a directory)"};
    }
    return Shot{words[1]};
  }
  if (command == "quit") {
    ExpectArguments(words, 0, 0, "quit");
    return Quit{};
  }
  throw BadLine{"unknown command \"" + command + "\""};
}

// Every character that separates words, so that a line of only those is blank.
constexpr std::string_view WhiteSpace = " \t\r\v\f";

std::string_view Trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = line.find_last_not_of(WhiteSpace);
  return line.substr(first, last - first + 1);
}

}  // namespace

Parsed Parse(std::string_view text) {
  Parsed parsed;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') {
      continue;
    }
    try {
      parsed.Commands.push_back(Command{lineNumber, std::string(line), Read(Words(line))});
    } catch (const BadLine& bad) {
      parsed.Commands.clear();
      parsed.BadLine = lineNumber;
      parsed.Problem = bad.Problem;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace Script
