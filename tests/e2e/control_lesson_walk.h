// A control lesson's golden walk through the whole program: from the opening through the control
// menu into the lesson, its frames in the order the test steps through them, and out through the
// main menu. The test builds it step by step: each step adds what the user does to the script and
// what the trace must show of it (the lesson's frames, the flights' starts, the control menu).
// Check plays the walk; the trace must show those lines in order, and every screen on the way must
// be the one in the golden trace scripts/NAME.trace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ControlLessonWalk {
 public:
  // A frame of the lesson and what the user does on it, for a table of the walk's steps.
  struct StepType {
    std::uint16_t Frame = 0;
    std::string Commands;
  };

  // lessonName as the trace names its frames ("StabilityPart"); part as the control menu numbers it.
  ControlLessonWalk(std::string lessonName, int part);

  // A frame of the lesson, with what the user does on it; a flight shows its start.
  void Frame(std::uint16_t frame, std::string_view commands, bool flight = false);
  // The control menu on show, with the user's answer to it.
  void Menu(std::string_view answer);
  // A frame that opens the control menu, and the answer.
  void MenuFrame(std::uint16_t frame, std::string_view answer);

  // Plays the walk to the main menu, where the user quits.
  void Check(const std::string& goldenName) const;

 private:
  std::string LessonName;
  std::string Script;
  std::vector<std::string> Expected;
};
