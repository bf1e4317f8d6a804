// The window host with SDL's own drivers that show nothing: the events a desktop would send are
// pushed into SDL's queue, and the program's reads of the mouse see what a user did.
#include "machine/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "machine/graph.h"
#include "machine/keyboard_pointer.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/program_exit.h"
#include "machine/script_targets.h"

namespace {

constexpr std::uint16_t Left = MouseDriver::LeftButtonBit;

// Sets an environment variable, or unsets it, for the lifetime of the guard.
class Variable {
 public:
  // A null value means unset. The old value is copied into a string because setenv may invalidate
  // the pointer that getenv returned.
  Variable(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name))
      Saved = old;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left empty.
  ~Variable() { Saved ? ::setenv(Name, Saved->c_str(), 1) : ::unsetenv(Name); }
  // A copy would restore the variable a second time, at the end of its own life.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
  const char* Name;
  std::optional<std::string> Saved;
};

// Reads the mouse as the program does. Events that the helpers below have pushed take effect
// through such a read.
std::uint16_t ReadButtons() {
  std::uint16_t buttons = 0;
  std::int16_t x = 0, y = 0;
  MouseDriver::FunctionGetPositionAndButtons(buttons, x, y);
  return buttons;
}

// For a window event the second argument says which one; other types are filled in as the left
// button. A failed ASSERT leaves only this helper, and the calling test goes on.
void Push(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_WINDOWEVENT) {
    event.window.event = windowEvent;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool down = true) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The read comes first so that queued events have moved the cursor before its state is taken. It
// also uses up a tap that was waiting to be seen.
MouseDriver::CursorView Pointer() {
  ReadButtons();
  return MouseDriver::Cursor();
}

// The ending that the next read meets, or -1 for none.
int EndingOfTheNextRead() {
  try {
    ReadButtons();
  } catch (const ProgramExit& exit) {
    return exit.ExitCode();
  }
  return -1;
}

// A window host on SDL's driver that shows nothing, installed, in the working graphics mode.
struct UnseenWindow {
  explicit UnseenWindow(SdlHost::Options options = {.Mute = true}) : Host(options), Installed(Host) {
    std::int16_t driver = Graph::VGA, mode = Graph::VGAMed;
    Graph::InitGraph(driver, mode, "");
  }
  ~UnseenWindow() { Graph::CloseGraph(); }
  // Members are built in this order, so the dummy driver is chosen before the host starts SDL's
  // video. Going out, the destructor's body closes the graphics first, then the installation ends,
  // the host goes, and the variable is restored last.
  Variable Video{"SDL_VIDEODRIVER", "dummy"};
  SdlHost::WindowHost Host;
  Host::Installation Installed;
};

// Powers the machine on before and after each test, so no mouse or graphics state carries over.
// The audio guard is a member, so it is in place before a test creates its host.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override { Machine::PowerOn(); }
  void TearDown() override { Machine::PowerOn(); }
  Variable Audio{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(WindowHostTest, AClickWithinOneBatchOfEventsIsSeenByTheNextReadAndClosingEndsTheRun) {
  const UnseenWindow window;
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_EQ(ReadButtons(), 0);  // the window shows and holds the pointer

  Push(SDL_MOUSEBUTTONDOWN);
  // Both events are queued before any read, so by then the button is already up. The press must
  // still be reported once.
  Push(SDL_MOUSEBUTTONUP);
  EXPECT_EQ(ReadButtons(), Left) << "a tap on a touchpad";
  EXPECT_EQ(ReadButtons(), 0);

  Push(SDL_MOUSEBUTTONDOWN);
  EXPECT_EQ(ReadButtons(), Left);
  EXPECT_EQ(ReadButtons(), Left) << "held";
  Push(SDL_MOUSEBUTTONUP);
  EXPECT_EQ(ReadButtons(), 0);

  // Closing the window ends the program through the one way out, as the other endings do.
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  int exitCode = -1;
  try {
    ReadButtons();
  } catch (const ProgramExit& exit) {
    exitCode = exit.ExitCode();
  }
  EXPECT_EQ(exitCode, ExitCodes::Normal);
}

// The window is 640x480 on the driver's desktop: the 640x350 screen fills it.
TEST_F(WindowHostTest, TheFreePointerIsFollowedAndTheCapturedOneOnlyOnceHeld) {
  {
    // The inner scope removes this window before the next one is installed.
    const UnseenWindow window;
    PushMotion(320, 240);
    const MouseDriver::CursorView moved = Pointer();
    EXPECT_EQ(moved.X, 320);
    // The window is 480 high and the screen 350, so 240 * 350 / 480 = 175.
    EXPECT_EQ(moved.Y, 175) << "no focus and no capture is needed";
  }
  const UnseenWindow window({.Mute = true, .CapturePointer = true});
  // A known position that differs from the motion below, so a motion wrongly followed would show.
  MouseDriver::FunctionSetPosition(100, 100);
  PushMotion(320, 240);
  EXPECT_EQ(Pointer().X, 100) << "the pointer is not the program's until the window holds it";
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  // Queued behind the focus event, so the window already holds the pointer when this motion is
  // handled.
  PushMotion(480, 120);
  EXPECT_EQ(Pointer().X, 480);
}

TEST_F(WindowHostTest, KeysPlayTheMouse) {
  const UnseenWindow window;
  ScriptTargets::Publish("option", "1", {150, 159});
  ScriptTargets::Publish("strip", "Next", {600, 338});
  PushKey(SDLK_TAB);
  EXPECT_EQ(Pointer().Y, 159);
  // Going back from the first of the two targets comes round to the last.
  PushKey(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(Pointer().X, 600);
  PushKey(SDLK_RETURN);
  PushKey(SDLK_RETURN, KMOD_NONE, false);
  EXPECT_EQ(ReadButtons(), Left) << "a quick press still shows";
  EXPECT_EQ(ReadButtons(), 0);
  PushKey(SDLK_SPACE);
  EXPECT_EQ(ReadButtons(), Left);
  EXPECT_EQ(ReadButtons(), Left) << "held while the key is";
  PushKey(SDLK_SPACE, KMOD_NONE, false);
  EXPECT_EQ(ReadButtons(), 0);
  // With no targets published an arrow key moves the pointer instead, from x 600 where Shift+Tab
  // left it.
  ScriptTargets::ClearAll();
  PushKey(SDLK_LEFT);
  EXPECT_EQ(Pointer().X, 600 - KeyboardPointer::StepPixels) << "nothing to choose: a step";
}

TEST_F(WindowHostTest, CtrlQAndAltF4EndTheRunAsTheCloseButtonDoes) {
  for (const auto& [key, modifiers] : {std::pair(SDLK_q, KMOD_LCTRL), std::pair(SDLK_F4, KMOD_RALT)}) {
    // Each pass needs a new window, since the previous one ended its run.
    const UnseenWindow window;
    PushKey(SDLK_q);
    PushKey(SDLK_F4);
    EXPECT_EQ(EndingOfTheNextRead(), -1) << "Q or F4 alone is no key of ours";
    PushKey(key, static_cast<Uint16>(modifiers));
    EXPECT_EQ(EndingOfTheNextRead(), ExitCodes::Normal) << key;
  }
}

TEST_F(WindowHostTest, WithoutADisplayItRefusesToOpenAWindowThatNobodyCouldSee) {
  // With the driver and both display variables unset, SDL has no display named to it; the guards
  // put them back afterwards.
  const Variable video("SDL_VIDEODRIVER", nullptr);
  const Variable x("DISPLAY", nullptr);
  const Variable wayland("WAYLAND_DISPLAY", nullptr);
  const Variable runtime("XDG_RUNTIME_DIR", ::testing::TempDir().c_str());  // as on a desktop
  ::testing::internal::CaptureStderr();
  int exitCode = -1;
  try {
    SdlHost::WindowHost host(SdlHost::Options{.Mute = true});
  } catch (const ProgramExit& exit) {
    exitCode = exit.ExitCode();
  }
  // Fetching the text also ends the capture, so it must happen before the test can skip or fail.
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // No exit together with this message means that SDL could not open even its dummy driver, which
  // leaves nothing to check.
  if (exitCode == -1 && errors.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "this SDL has no driver that shows nothing: " << errors;
  EXPECT_EQ(exitCode, ExitCodes::Fault);
  // The message follows a prefix of eleven characters.
  EXPECT_EQ(errors.find("no display: "), 11u) << errors;
  EXPECT_NE(errors.find("--headless"), std::string::npos);
  // The first line break is the last character. Empty output would also satisfy this, as both
  // sides would be npos, but the checks above rule it out.
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line";
}

}  // namespace
