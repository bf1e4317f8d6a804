/*
 * Runs small programs on a headless host while a script plays the user, then checks what each
 * program saw and how its run ended. Programs are lambdas that poll the mouse or delay, and those
 * calls are where virtual time passes and the script moves on. A run ends when the lambda returns
 * or when a ProgramExit unwinds out of it; RunScript turns either into an Outcome. The machine's
 * state is global, so the fixture powers it on before and after each test.
 */
#include "machine/headless/headless_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/headless/script.h"
#include "machine/keyboard_pointer.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/png_file.h"
#include "machine/program_exit.h"
#include "machine/script_targets.h"
#include "machine/speaker.h"
#include "machine/timer.h"

namespace {

constexpr std::uint16_t Left = MouseDriver::LeftButtonBit;
constexpr std::uint16_t Right = MouseDriver::RightButtonBit;

struct Mouse {
  std::uint16_t Buttons = 0;
  int X = 0, Y = 0;
};

// Polling is also what lets the script proceed, so a loop that does nothing but call this still
// reaches the next scripted event.
Mouse Read() {
  Mouse mouse;
  std::int16_t x = 0, y = 0;
  MouseDriver::FunctionGetPositionAndButtons(mouse.Buttons, x, y);
  mouse.X = x;
  mouse.Y = y;
  return mouse;
}

// Both buttons together do not count as a click, and neither does none.
bool OneButton(std::uint16_t buttons) {
  return buttons == Left || buttons == Right;
}

// The program's wait for a click: until both buttons are up, then until exactly one is down.
Mouse WaitForClick() {
  // Without this loop a button still held from the previous click would be taken for a new one.
  while (OneButton(Read().Buttons)) {
  }
  for (;;) {
    const Mouse mouse = Read();
    if (OneButton(mouse.Buttons)) {
      return mouse;
    }
  }
}

// The program goes on waiting until the script ends it.
[[noreturn]] void ReadForever() {
  // The only way out is the ProgramExit thrown from inside Read.
  for (;;) {
    Read();
  }
}

struct Outcome {
  int ExitCode = -1;  // -1: the program returned by itself
  // Covers everything written to stderr from before the host is built until after it is destroyed.
  std::string Errors;
};

// Runs the program on a headless host playing the script.
Outcome RunScript(const std::string& script, const std::function<void()>& program,
                  Headless::Options options = {}) {
  // The options were passed by value, so filling in the script leaves the caller's copy alone.
  options.ScriptText = script;
  options.ScriptName = "test.script";
  Outcome outcome;
  ::testing::internal::CaptureStderr();
  // The host is built inside the try because a script with a bad line ends the run before the
  // program is called.
  try {
    Headless::HeadlessHost host(options);
    // Declared after the host, so it is undone first, whether the program returns or throws. Both
    // are gone before the captured errors are read.
    const Host::Installation installed(host);
    program();
  } catch (const ProgramExit& exit) {
    outcome.ExitCode = exit.ExitCode();
  }
  outcome.Errors = ::testing::internal::GetCapturedStderr();
  return outcome;
}

class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine::PowerOn();
    // The test's name and the process id keep tests that run at the same time out of each other's
    // files. The directory is only named here; tests that need it beforehand create it.
    Directory = std::filesystem::temp_directory_path() /
                ("ridgelift-headless-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(getpid()));
    std::filesystem::remove_all(Directory);
  }
  void TearDown() override {
    // Keeps the graphics mode or published targets of one test from reaching whatever runs next.
    Machine::PowerOn();
    std::filesystem::remove_all(Directory);
  }
  std::filesystem::path Directory;
};

TEST_F(HeadlessHostTest, AClickIsAPressThenARelease) {
  Mouse pressed, released;
  const Outcome outcome = RunScript("click 100 120\nquit\n", [&] {
    pressed = WaitForClick();
    // The release must arrive as a separate event with the pointer still in place; if it never
    // came, this loop would not end normally.
    do {
      released = Read();
    } while (released.Buttons != 0);
    // Polling on lets the script reach its quit, which gives exit code 0; returning here would
    // give -1 instead.
    ReadForever();
  });
  EXPECT_EQ(outcome.ExitCode, 0);
  EXPECT_EQ(pressed.Buttons, Left);
  EXPECT_EQ(pressed.X, 100);
  EXPECT_EQ(pressed.Y, 120);
  EXPECT_EQ(released.X, 100);
}

TEST_F(HeadlessHostTest, PressesSurviveTheProgramsOwnDelays) {
  // The program polls like the flow effect: a pause, a read, and a second read to confirm it, at
  // once for the first click and after another pause for the second.
  bool sawBoth = false;
  const Outcome outcome = RunScript("press right\nwait 200\nrelease\nadvance\n", [&] {
    for (int click = 0; click < 2; ++click) {
      do {
        // Reads come at least 50 ms apart, so a press that came and went between two of them would
        // be missed. It has to stay down until the program has seen it.
        Clock::Delay(100);
      } while (OneButton(Read().Buttons));
      for (;;) {
        Clock::Delay(50);
        if (OneButton(Read().Buttons)) {
          // The second click is confirmed 50 ms after it is first seen, so one read of the button
          // is not enough reason to let it go.
          Clock::Delay(click == 0 ? 0 : 50);
          if (OneButton(Read().Buttons)) {
            break;
          }
        }
      }
    }
    sawBoth = true;
  });
  EXPECT_EQ(outcome.ExitCode, -1) << outcome.Errors;
  EXPECT_TRUE(sawBoth);
}

TEST_F(HeadlessHostTest, APressNeverLandsInTheWaitForTheButtonsToBeLetGo) {
  // The wait ends while the program is busy; the program then begins a wait for a click, and the
  // advance that follows must count as that click.
  bool clicked = false;
  const Outcome outcome = RunScript("wait 300\nadvance\n", [&] {
    Read();
    // The script's 300 ms run out during this delay. If advance pressed straight away, the button
    // would already be down when WaitForClick starts, and its first loop would swallow the click.
    Clock::Delay(1000);
    WaitForClick();
    clicked = true;
  });
  EXPECT_EQ(outcome.ExitCode, -1) << outcome.Errors;
  EXPECT_TRUE(clicked);
}

TEST_F(HeadlessHostTest, WaitHoldsTheNextCommandForItsTime) {
  std::uint64_t pressedAt = 0;
  const Outcome outcome = RunScript("wait 500\npress left\n", [&] {
    WaitForClick();
    pressedAt = Clock::MillisecondsSinceStart();
  });
  EXPECT_EQ(outcome.ExitCode, -1);
  EXPECT_GE(pressedAt, 500u);
  // The press may come late by up to two dwells, but never before the 500 ms are over.
  EXPECT_LE(pressedAt, 500u + 2 * Headless::DwellMilliseconds);
}

TEST_F(HeadlessHostTest, StripWaitsUntilTheItemIsPublished) {
  Mouse click;
  const Outcome outcome = RunScript("strip Next\nquit\n", [&] {
    Read();
    // The script asks for Next while nothing is published, and 5000 ms of that must not end the
    // run.
    Clock::Delay(5000);  // the program draws its frame first
    ScriptTargets::Publish("strip", "GoBack", {400, 150});
    // Published second, so a click at x 590 shows that the item is found by name and not by order.
    ScriptTargets::Publish("strip", "Next", {590, 150});
    click = WaitForClick();
    ScriptTargets::ClearGroup("strip");
    ReadForever();
  });
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_EQ(click.Buttons, Left);
  EXPECT_EQ(click.X, 590);
  EXPECT_EQ(click.Y, 150);
}

TEST_F(HeadlessHostTest, OptionAndAdvanceClickTheirTargets) {
  Mouse option, advance;
  const Outcome outcome = RunScript("option 2\nadvance\nquit\n", [&] {
    ScriptTargets::Publish("option", "2", {200, 150});
    option = WaitForClick();
    ScriptTargets::ClearGroup("option");
    // With a Next item in the strip, advance clicks on it; the tests above show that it also gives
    // a click when nothing is published.
    ScriptTargets::Publish("strip", "Next", {600, 150});
    advance = WaitForClick();
    ReadForever();
  });
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  EXPECT_EQ(option.X, 200);
  EXPECT_EQ(option.Y, 150);
  EXPECT_EQ(advance.X, 600);
}

TEST_F(HeadlessHostTest, KeysPlayTheMouse) {
  std::vector<Mouse> clicks;
  Mouse stepped;
  // Tab goes to the first target at (150, 59) and Enter clicks it. Shift+Tab wraps back to the
  // last at (600, 180) and Space clicks that. Right and Down then move one step each before the
  // last Enter.
  const Outcome outcome =
      RunScript("key Tab\nkey Enter\nkey Shift+Tab\nkey Space\nkey Right\nkey Down\nkey Enter\nquit\n", [&] {
        Read();
        Clock::Delay(2000);  // Tab waits for the targets
        // In text mode, where the driver's screen is 640x200.
        ScriptTargets::Publish("option", "1", {150, 59});
        ScriptTargets::Publish("strip", "Next", {600, 180});
        clicks.push_back(WaitForClick());
        clicks.push_back(WaitForClick());
        // The arrows step by a fixed distance only when there are no targets, so these must go
        // before the script plays Right.
        ScriptTargets::ClearAll();
        // Waits until Right has taken effect, so that the click read next belongs to the last
        // Enter.
        while (Read().X == clicks.back().X) {
        }
        stepped = WaitForClick();
        ReadForever();
      });
  EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].X, 150);
  EXPECT_EQ(clicks[0].Y, 59);
  EXPECT_EQ(clicks[1].X, 600) << "Shift+Tab goes round to the last";
  EXPECT_EQ(clicks[1].Y, 180);
  EXPECT_EQ(stepped.X, 600 + KeyboardPointer::StepPixels) << "no targets: the arrows step";
  EXPECT_EQ(stepped.Y, 180 + KeyboardPointer::StepPixels);
  EXPECT_EQ(stepped.Buttons, Left);
}

TEST_F(HeadlessHostTest, ATargetThatNeverAppearsEndsTheRun) {
  const Outcome outcome = RunScript("\n# comment\nstrip Quit\n", [] { WaitForClick(); });
  EXPECT_EQ(outcome.ExitCode, ExitCodes::ScriptEnded);
  EXPECT_NE(outcome.Errors.find("test.script line 3"), std::string::npos) << outcome.Errors;
  EXPECT_NE(outcome.Errors.find("strip Quit"), std::string::npos) << outcome.Errors;
}

TEST_F(HeadlessHostTest, AScriptThatRunsOutWhileTheProgramWaitsEndsTheRun) {
  int clicks = 0;
  // The script has no quit. The second WaitForClick can never be satisfied, so the host has to end
  // the run itself, with a single line of explanation.
  const Outcome outcome = RunScript("click 10 10\n", [&] {
    for (;;) {
      WaitForClick();
      ++clicks;
    }
  });
  EXPECT_EQ(outcome.ExitCode, ExitCodes::ScriptEnded);
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(outcome.Errors.find("test.script"), std::string::npos);
  EXPECT_EQ(std::count(outcome.Errors.begin(), outcome.Errors.end(), '\n'), 1) << outcome.Errors;
}

TEST_F(HeadlessHostTest, AProgramThatEndsWithinTheGraceEndsNormally) {
  const Outcome outcome = RunScript("click 10 10\n", [] {
    WaitForClick();
    // Half the grace is still inside the time a program is given after the last command, so it
    // returns by itself.
    Clock::Delay(Headless::ScriptEndGraceMilliseconds / 2);
  });
  EXPECT_EQ(outcome.ExitCode, -1) << outcome.Errors;
}

TEST_F(HeadlessHostTest, BadLinesAreReportedWithTheirNumber) {
  // Beyond missing or surplus words, these fix some finer rules: options count from 1, times are
  // whole and not negative, a shot's name cannot lead out of its directory, and key names are
  // case-sensitive, so "tab" is refused where "Tab" is accepted.
  const char* const bad[] = {"jump",     "move 1",     "move 1 x",     "wait -5",
                             "wait 1.5", "press",      "press middle", "click 1 2 both",
                             "option 0", "shot ../x",  "quit now",     "release left",
                             "key",      "key Escape", "key tab",      "key Tab Tab"};
  for (const char* line : bad) {
    bool ran = false;
    const Outcome outcome = RunScript(std::string("move 1 1\n\n") + line + "\n", [&] { ran = true; });
    EXPECT_EQ(outcome.ExitCode, ExitCodes::ScriptEnded) << line;
    EXPECT_FALSE(ran) << line;
    EXPECT_NE(outcome.Errors.find("line 3"), std::string::npos) << line << ": " << outcome.Errors;
  }
}

TEST_F(HeadlessHostTest, LinesOfOnlyWhiteSpaceAreBlank) {
  const Script::Parsed parsed = Script::Parse("\v\n\f\n \t\v\f\r\n\vmove 1 2\f\n");
  // Lines are numbered from 1, which leaves 0 to mean that none was bad.
  EXPECT_EQ(parsed.BadLine, 0) << parsed.Problem;
  ASSERT_EQ(parsed.Commands.size(), 1u);
  EXPECT_EQ(parsed.Commands[0].Line, 4);
  EXPECT_EQ(parsed.Commands[0].Text, "move 1 2");
}

// Each signal ends the run at the next delay through the one way out, so that everything is cleaned
// up; a write to a pipe whose reader has gone is one of them.
TEST_F(HeadlessHostTest, EveryEndingSignalEndsTheRunCleanlyAtTheNextDelay) {
  // Has to come before the first signal is raised, as the default action of these signals would
  // end the test process itself.
  Host::WatchForInterrupts();
  const auto closedPipe = [] {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // With the reading end closed first, this write raises SIGPIPE; once the signal has been
    // handled the write fails with -1.
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    ::close(ends[1]);
  };
  // The codes are 128 plus the signal's number, as a shell reports them: SIGHUP is 1 and gives
  // 129, SIGPIPE is 13 and gives 141.
  const struct {
    std::function<void()> Send;
    int ExitCode;
  } cases[] = {
      {[] { std::raise(SIGHUP); }, 129},  {[] { std::raise(SIGINT); }, 130},
      {[] { std::raise(SIGQUIT); }, 131}, {[] { std::raise(SIGUSR1); }, 138},
      {[] { std::raise(SIGUSR2); }, 140}, {closedPipe, 141},
      {[] { std::raise(SIGTERM); }, 143},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunScript("", [&] {
      c.Send();
      Clock::Delay(1);
    });
    EXPECT_EQ(outcome.ExitCode, c.ExitCode);
  }
}

TEST_F(HeadlessHostTest, TheTimerTicksEighteenPointTwoTimesAVirtualSecond) {
  // Static so that the handler, a lambda without captures, can reach it. It outlives the test,
  // hence the reset on the next line.
  static int ticks;
  ticks = 0;
  Timer::SetUserTimerHandler([] { ++ticks; });
  std::vector<int> perSecond;
  // The wait outlasts the program's ten seconds, so the script cannot run out while the program is
  // still reading.
  RunScript("wait 20000\n", [&] {
    for (int second = 0; second < 10; ++second) {
      const int before = ticks;
      if (second % 2 == 0) {
        Clock::Delay(1000);
      } else {
        // A thousand reads stand in for a second here, so a read must cost about a virtual
        // millisecond and the timer must tick during reads as it does during delays.
        for (int read = 0; read < 1000; ++read) {
          Read();
        }
      }
      perSecond.push_back(ticks - before);
    }
  });
  // Takes the handler out again so that later tests do not call it.
  Timer::SetUserTimerHandler(nullptr);
  // The quotient is 182.07, and only whole ticks count. At 18.2 a second, any one second holds 18
  // or 19 of them.
  EXPECT_EQ(ticks, 182);  // 10 s x 1193182 / 65536
  for (const int count : perSecond) {
    EXPECT_TRUE(count == 18 || count == 19) << count;
  }
}

TEST_F(HeadlessHostTest, ShotWritesTheVisiblePageWithoutTheCursor) {
  Headless::Options options;
  options.ShotsDirectory = Directory / "shots";
  const Outcome outcome = RunScript(
      "shot frame\nquit\n",
      [] {
        Graph::RegisterBGIdriver(Graph::VgaDriverToken());
        std::int16_t driver = Graph::VGA, mode = Graph::VGAMed;
        Graph::InitGraph(driver, mode, "");
        // Channels grow from six bits to eight in the file: 63 becomes 255, 21 becomes 85 and 1
        // becomes 4.
        Graph::SetRGBPalette(5, 63, 21, 1);
        Graph::SetFillStyle(Graph::SolidFill, 5);
        Graph::Bar(0, 0, 9, 9);
        std::uint16_t buttons = 0;
        MouseDriver::FunctionReset(buttons);
        // Puts the cursor over the very pixel examined below, so a cursor drawn into the shot
        // would be noticed.
        MouseDriver::FunctionSetPosition(0, 0);
        MouseDriver::FunctionShowCursor();
        ReadForever();
      },
      options);
  ASSERT_EQ(outcome.ExitCode, 0) << outcome.Errors;

  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::string error;
  ASSERT_TRUE(PngFile::ReadRgba(Directory / "shots" / "frame.png", width, height, rgba, error)) << error;
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
  const auto pixel = [&](int x, int y) {
    // Four bytes a pixel, row by row: (9, 9) starts at (9 * 640 + 9) * 4 = 23076. The alpha byte
    // is not compared.
    const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
    return std::vector<int>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 85, 4}))
      << "the cursor's hot spot is here, but not in the shot";
  EXPECT_EQ(pixel(9, 9), (std::vector<int>{255, 85, 4}));
  EXPECT_EQ(pixel(10, 10), (std::vector<int>{0, 0, 0}));
  // Sixteen colours are four bits a pixel through a palette: bit depth 4, colour type 3.
  std::ifstream png(Directory / "shots" / "frame.png", std::ios::binary);
  // The signature takes 8 bytes, the chunk's length and type 8, and width and height 8, so bit
  // depth is byte 24 and colour type byte 25.
  std::array<char, 26> header{};
  png.read(header.data(), header.size());
  EXPECT_EQ(header[24], 4);
  EXPECT_EQ(header[25], 3);
}

TEST_F(HeadlessHostTest, ShotInTextModeIsAnError) {
  // Power-on leaves the machine in text mode and the program never opens graphics, so the command
  // fails when it is played, not when it is parsed.
  const Outcome outcome = RunScript("shot nothing\n", [] { Read(); });
  EXPECT_EQ(outcome.ExitCode, ExitCodes::ScriptEnded);
  EXPECT_NE(outcome.Errors.find("line 1"), std::string::npos) << outcome.Errors;
}

std::vector<std::int16_t> WavSamples(const std::filesystem::path& path, std::uint32_t& rate) {
  std::ifstream file(path, std::ios::binary);
  // A missing file is read as no bytes, which gives an empty result and leaves rate untouched;
  // callers therefore set it to 0 first.
  std::vector<char> bytes(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto word = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
      // The lowest byte comes first in the file, so the value is built from the top down: 0x22
      // 0x56 gives 0x5622, or 22050. The cast keeps bytes above 127 from turning negative.
      value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
  };
  // The size is tested first so that the header reads stay within the buffer. Only one channel of
  // 16 bits is accepted.
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" || word(22, 2) != 1 ||
      word(34, 2) != 16) {
    return {};
  }
  rate = word(24, 4);
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    samples.push_back(static_cast<std::int16_t>(word(at, 2)));
  }
  return samples;
}

TEST_F(HeadlessHostTest, TheWavHoldsTheSpeakersToneAtItsFrequency) {
  std::filesystem::create_directories(Directory);
  Headless::Options options;
  options.WavPath = Directory / "sound.wav";
  RunScript(
      "",
      [] {
        Clock::Delay(500);
        Speaker::Sound(440);
        Clock::Delay(1000);
        Speaker::NoSound();
        Clock::Delay(500);
      },
      options);
  std::uint32_t rate = 0;
  const std::vector<std::int16_t> samples = WavSamples(options.WavPath, rate);
  ASSERT_EQ(rate, 22050u);
  // The delays add up to two seconds, and every one of them must be recorded, silence included.
  ASSERT_EQ(samples.size(), 2 * 22050u);
  const auto signChanges = [&](std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
      changes += (samples[i] > 0) != (samples[i - 1] > 0) ? 1 : 0;
    }
    return changes;
  };
  EXPECT_EQ(signChanges(0, 11025), 0) << "silent before the tone";
  // A tone crosses zero twice a period, so the second from sample 11025 to 33075 holds 880
  // changes; two are allowed for where the tone starts and stops.
  EXPECT_NEAR(signChanges(11025, 33075), 2 * 440, 2);
  // Starts 25 samples, about a millisecond, after the tone's end to leave room for the edge.
  for (std::size_t i = 33100; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i], 0) << "silent after the tone, at sample " << i;
  }
}

// The file fills as the run goes, and at its limit the recording stops while the run goes on.
TEST_F(HeadlessHostTest, TheWavIsWrittenAsTheRunGoesAndStopsAtItsLimit) {
  std::filesystem::create_directories(Directory);
  Headless::Options options;
  options.WavPath = Directory / "sound.wav";
  // Two seconds of samples, while the program sounds for four and a half.
  options.WavSampleLimit = 2 * 22050;
  std::uintmax_t sizeMeanwhile = 0;
  bool ranOn = false;
  const Outcome outcome = RunScript(
      "",
      [&] {
        Speaker::Sound(440);
        Clock::Delay(1500);
        // Measured while the host is still recording, so samples kept in memory until the end
        // would fail the check.
        sizeMeanwhile = std::filesystem::file_size(options.WavPath);
        Clock::Delay(3000);
        ranOn = true;
      },
      options);
  EXPECT_EQ(outcome.ExitCode, -1) << outcome.Errors;
  EXPECT_TRUE(ranOn);
  EXPECT_GE(sizeMeanwhile, 44u + 2 * 22050) << "the first second is in the file already";
  EXPECT_NE(outcome.Errors.find("sound recording stops"), std::string::npos) << outcome.Errors;
  EXPECT_EQ(std::count(outcome.Errors.begin(), outcome.Errors.end(), '\n'), 1) << outcome.Errors;
  std::uint32_t rate = 0;
  EXPECT_EQ(WavSamples(options.WavPath, rate).size(), 2 * 22050u);
  std::ifstream file(options.WavPath, std::ios::binary);
  std::array<unsigned char, 44> header{};
  file.read(reinterpret_cast<char*>(header.data()), header.size());
  const auto number = [&](std::size_t at) {
    return header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24;
  };
  // The RIFF size leaves out the first 8 bytes of the file: 36 of header plus 2 * 22050 samples of
  // 2 bytes, 88236 in all. The size at 40 is the samples alone.
  EXPECT_EQ(number(4), 36 + 4 * 22050);
  EXPECT_EQ(number(40), 4 * 22050);
}

TEST_F(HeadlessHostTest, AWavThatCannotBeWrittenEndsTheRunAsTheScriptsFault) {
  Headless::Options options;
  // On Linux this device opens normally but fails each write for lack of space, so the error shows
  // up in writing rather than in opening.
  options.WavPath = "/dev/full";
  bool ranOn = false;
  const Outcome outcome = RunScript(
      "",
      [&] {
        Clock::Delay(5000);
        ranOn = true;
      },
      options);
  EXPECT_EQ(outcome.ExitCode, ExitCodes::ScriptEnded);
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(outcome.Errors, "ridgelift: cannot write the sound to /dev/full\n");
}

TEST_F(HeadlessHostTest, PlaysAMachineWithoutMouseOrDisplay) {
  Headless::Options options;
  options.MousePresent = false;
  options.DisplayPresent = false;
  // Both start as true, so the program must really have run and been told otherwise.
  bool mouse = true, display = true;
  RunScript(
      "",
      [&] {
        mouse = MouseDriver::Installed();
        display = Host::Current().DisplayAvailable();
      },
      options);
  EXPECT_FALSE(mouse);
  EXPECT_FALSE(display);
  EXPECT_TRUE(MouseDriver::Installed()) << "the driver is put back when the host goes";
}

}  // namespace
