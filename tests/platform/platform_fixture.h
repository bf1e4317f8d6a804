// The machine at power-on with the platform's modules started afresh, the console captured, and a
// few helpers for reading pages and catching the program's end.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "machine/console.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine::PowerOn();
    PreviousConsole = Console::SetTarget({&ConsoleOutput, false});
    InitGraf::StartModule();
    User::StartModule();
    Sounder::StartModule();
  }
  void TearDown() override {
    Console::SetTarget(PreviousConsole);
    Machine::PowerOn();
  }

  static void StartGraphics(InitGraf::BgiModeType mode = InitGraf::BgiModeType::Medium) {
    InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, mode);
  }

  static std::uint8_t Pixel(int x, int y, std::uint16_t page = Graph::GetActivePage()) {
    return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
  }

  static void FillPage(std::uint16_t color) {
    Graph::SetFillStyle(Graph::SolidFill, color);
    Graph::Bar(0, 0, static_cast<std::int16_t>(InitGraf::MaxX()),
               static_cast<std::int16_t>(InitGraf::MaxY()));
  }

  // The exit code with which the call ends the program, or -1 when it returns.
  static int ExitCodeOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ProgramExit& exit) {
      return exit.ExitCode();
    }
    return -1;
  }

  std::vector<std::string> ConsoleLines() const {
    std::vector<std::string> lines;
    std::istringstream in(ConsoleOutput.str());
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  std::ostringstream ConsoleOutput;

 private:
  Console::Target PreviousConsole;
};
