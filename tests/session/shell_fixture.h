// The shell's screens run in this process on the headless host, without the opening: the machine
// as the program leaves it when the opening is over (the shared words loaded, the working mode on,
// the lessons' picture libraries open), a script playing the user, and the trace and console kept.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/text_lines.h"

namespace ShellFixture {

struct Result {
  std::optional<int> ExitCode;  // set when the run ended the program (a fault, the script's quit)
  std::string Console;
  std::string Errors;              // the headless host's own complaints
  std::vector<std::string> Trace;  // from the body on, without tone lines
  std::vector<std::string> Tones;  // the tone lines, in order ("tone 23", "tone off")
};

// Runs body(visualPage) with the script playing the user. Before the trace begins, setUp (when
// given) takes the machine on from where the opening leaves it, for example into a section.
Result Run(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body,
           const std::function<void()>& setUp = {});

// The trace from the first line equal to from onwards (all of it when from is empty).
std::vector<std::string> From(const std::vector<std::string>& trace, const std::string& from);
// The lines that start with one of the prefixes ("frame ", "menu " ...), in order; how many lines
// are a given one.
using TextLines::Count;
using TextLines::Only;

}  // namespace ShellFixture
