#include "machine/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "machine/graph.h"
#include "machine/keyboard_pointer.h"
#include "machine/mouse_driver.h"
#include "machine/program_exit.h"
#include "machine/script_targets.h"
#include "machine/sdl/screenshots.h"
#include "machine/sdl/square_tone.h"
#include "machine/sdl/window_icon.h"
#include "machine/sdl/window_layout.h"
#include "machine/sdl/window_presenter.h"
#include "machine/sdl/window_title.h"
#include "machine/timer.h"

namespace SdlHost {
namespace {

using SteadyClock = std::chrono::steady_clock;
using KeyboardPointer::Key;

constexpr int AudioSamplesPerSecond = 48000;
// Reads of the mouse in a row that found nothing new before a read may sleep for an event.
constexpr int IdleReadsBeforeSleeping = 3;
constexpr int IdleSleepMilliseconds = 10;
constexpr WindowLayout::Size SmallestWindow{320, 240};
constexpr auto NoticeLasts = std::chrono::seconds(5);
// A present that waits for the display's refresh is asked for a little early, so that it does not
// miss the refresh it is meant for.
constexpr auto AheadOfSynchronisedRefresh = std::chrono::milliseconds(3);

// SDL falls back to drivers that show nothing when there is no display; a window there would wait
// for clicks that cannot come. They serve only when SDL_VIDEODRIVER asks for them.
bool UnseenDriverNotAskedFor(const char* driver, const char* asked) {
  const std::string_view name = driver != nullptr ? driver : "";
  const bool unseen = name == "offscreen" || name == "dummy";
  return unseen && (asked == nullptr || std::string_view(asked).find(name) == std::string_view::npos);
}

std::uint16_t ButtonBit(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseDriver::LeftButtonBit;
    case SDL_BUTTON_RIGHT:
      return MouseDriver::RightButtonBit;
    default:
      return 0;
  }
}

// The keys that play the mouse; Tab with Shift held is Shift+Tab.
std::optional<Key> MouseKey(SDL_Keycode code, bool shift) {
  switch (code) {
    case SDLK_TAB:
      return shift ? Key::ShiftTab : Key::Tab;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

// The host timer: Timer::Tick at the PC's rate, on a steady schedule, until stopped.
void TickTimer(std::stop_token stop) {
  const auto period = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(1.0 / Timer::TicksPerSecond));
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  auto next = SteadyClock::now();
  while (!stop.stop_requested()) {
    next += period;
    wake.wait_until(lock, stop, next, [] { return false; });
    if (stop.stop_requested()) {
      break;
    }
    Timer::Tick();
    // After a suspend, carry on from now instead of catching up a burst of ticks.
    if (SteadyClock::now() - next > std::chrono::seconds(1)) {
      next = SteadyClock::now();
    }
  }
}

void PlayTone(void* generator, Uint8* stream, int length) {
  static_cast<SquareTone::Generator*>(generator)->Fill(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)});
}

// The one rule for holding the pointer: only when the user asked for it, while the window is shown
// and has the focus, and the user has not let it go.
bool ShouldHoldPointer(bool captureAsked, bool windowShown, bool focused, bool letGoByUser) {
  return captureAsked && windowShown && focused && !letGoByUser;
}

}  // namespace

struct WindowHost::State {
  Options Settings;
  SteadyClock::time_point Start = SteadyClock::now();

  bool VideoReady = false;
  SDL_Window* Window = nullptr;
  std::unique_ptr<WindowPresenter::Presenter> Presenter;
  bool Shown = false;

  bool Focused = false;
  bool PointerInside = false;
  bool LetGo = false;
  bool Held = false;
  std::string Title = "Ridgelift";
  std::string Notice;  // in the title for a while
  SteadyClock::time_point NoticeUntil;

  std::uint16_t Buttons = 0;  // the mouse's buttons held
  bool KeyHoldsLeft = false;  // Enter or Space is down
  // Presses the program has not read yet: a press and its release in one batch of events (a tap
  // on a touchpad, a quick click) still show as a press to the next read.
  std::uint16_t UnreadPresses = 0;
  std::uint16_t SwallowedButtons = 0;           // presses that took the pointer back; their releases go too
  std::optional<WindowLayout::Point> WarpedTo;  // the motion our own warp causes is no news
  WindowLayout::Point DriverPosition;

  std::uint64_t ShownDisplay = ~std::uint64_t{0};
  std::uint64_t ShownCursor = ~std::uint64_t{0};
  bool MustRedraw = true;
  SteadyClock::time_point LastPresent;
  SteadyClock::time_point NextRefresh = SteadyClock::now();
  SteadyClock::duration RefreshInterval =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::seconds(1)) /
      Host::AssumedRefreshesPerSecond;
  int IdleReads = 0;

  std::optional<SquareTone::Generator> Tone;
  SDL_AudioDeviceID Audio = 0;
  std::jthread Ticker;

  void OpenWindow() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the ending signals are the program's own
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Ridgelift");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::cerr << "ridgelift: cannot open a window: " << SDL_GetError() << '\n';
      return;
    }
    if (UnseenDriverNotAskedFor(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
      std::cerr << "ridgelift: no display: DISPLAY and WAYLAND_DISPLAY name none, so no window can "
                   "open; start it on a desktop, or use --headless\n";
      Close();
      throw ProgramExit(ExitCodes::Fault);
    }
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const WindowLayout::Size size = WindowLayout::InitialWindow(Settings.Scale, {desktop.w, desktop.h});
    Window =
        SDL_CreateWindow("Ridgelift", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (Window == nullptr) {
      std::cerr << "ridgelift: cannot open a window: " << SDL_GetError() << '\n';
      return;
    }
    Presenter = std::make_unique<WindowPresenter::Presenter>(Window);
    if (!Presenter->Ready()) {
      return;
    }
    // After the renderer, which may make the window anew and lose what was set on it.
    SDL_SetWindowMinimumSize(Window, SmallestWindow.Width, SmallestWindow.Height);
    WindowIcon::SetOn(Window);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
      RefreshInterval =
          std::chrono::duration_cast<SteadyClock::duration>(std::chrono::seconds(1)) / mode.refresh_rate;
    }
    VideoReady = true;
  }

  void OpenAudio() {
    if (Settings.Mute || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      return;  // a machine without sound is still a machine
    }
    Tone.emplace(AudioSamplesPerSecond, Settings.Volume / 100.0);
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSamplesPerSecond;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = PlayTone;
    wanted.userdata = &*Tone;
    Audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (Audio != 0) {
      SDL_PauseAudioDevice(Audio, 0);
    }
  }

  void Close() {
    Ticker = {};  // stops and joins the timer thread
    if (Audio != 0) {
      SDL_CloseAudioDevice(Audio);
    }
    Presenter.reset();
    if (Window != nullptr) {
      SDL_DestroyWindow(Window);
    }
    SDL_Quit();
  }

  WindowLayout::Size MouseScreen() const {
    const MouseDriver::Size screen = MouseDriver::ScreenSize();
    return {screen.Width, screen.Height};
  }

  WindowLayout::Rect PictureInWindow() const {
    WindowLayout::Size window;
    SDL_GetWindowSize(Window, &window.Width, &window.Height);
    return WindowLayout::PictureRect(window);
  }

  void WarpPointerTo(WindowLayout::Point pixel) {
    const WindowLayout::Point point = WindowLayout::WindowPointOf(pixel, PictureInWindow(), MouseScreen());
    WarpedTo = point;
    SDL_WarpMouseInWindow(Window, point.X, point.Y);
  }

  WindowLayout::Point Driver() const {
    const MouseDriver::CursorView cursor = MouseDriver::Cursor();
    return {cursor.X, cursor.Y};
  }

  // The system's pointer moved in the window: the driver follows, within its limits. A captured
  // pointer is put back where the limits stopped the driver, as confinement felt on the original;
  // a free one goes on, and our cursor waits at the limit.
  void PointerMoved(WindowLayout::Point point) {
    if (WarpedTo && *WarpedTo == point) {
      return;
    }
    WarpedTo.reset();
    const WindowLayout::Point wanted = WindowLayout::ScreenPixelAt(point, PictureInWindow(), MouseScreen());
    MouseDriver::HostMoveTo(wanted.X, wanted.Y);
    DriverPosition = Driver();
    if (Held && DriverPosition != wanted) {
      WarpPointerTo(DriverPosition);
    }
  }

  void UpdateTitle() {
    if (!Notice.empty() && SteadyClock::now() >= NoticeUntil) {
      Notice.clear();
    }
    const std::string title = WindowTitle::Title({Held, Settings.CapturePointer && LetGo, Notice});
    if (title != Title) {
      Title = title;
      SDL_SetWindowTitle(Window, Title.c_str());
    }
  }

  void ReleaseEverything() {
    Buttons = 0;
    UnreadPresses = 0;
    KeyHoldsLeft = false;
    MouseDriver::HostSetButtons(0);
  }

  void UpdateHold() {
    const bool hold = ShouldHoldPointer(Settings.CapturePointer, Shown, Focused, LetGo);
    if (hold != Held) {
      Held = hold;
      SDL_SetWindowGrab(Window, hold ? SDL_TRUE : SDL_FALSE);
      SDL_ShowCursor(hold ? SDL_DISABLE : SDL_ENABLE);
      if (hold) {
        DriverPosition = Driver();
        WarpPointerTo(DriverPosition);
      } else {
        ReleaseEverything();
      }
    }
    UpdateTitle();
  }

  // The program warped the pointer or narrowed its limits, or a key moved it: the system's pointer
  // goes there too, when it is the program's and the window has the focus.
  void FollowDriver() {
    const WindowLayout::Point now = Driver();
    if (now != DriverPosition) {
      DriverPosition = now;
      if (Held || (!Settings.CapturePointer && PointerInside && Focused)) {
        WarpPointerTo(now);
      }
    }
  }

  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    MustRedraw = true;
  }

  void Tell(const std::string& notice) {
    std::cerr << "ridgelift: " << notice << '\n';
    Notice = notice;
    NoticeUntil = SteadyClock::now() + NoticeLasts;
    UpdateTitle();
  }

  void SaveScreenshot() {
    const auto directory = Screenshots::Directory(Screenshots::ProcessEnvironment);
    if (!directory) {
      Tell("no screenshot: HOME is not set, so there is no folder to put it in");
      return;
    }
    std::error_code error;
    std::filesystem::create_directories(*directory, error);
    const std::filesystem::path path = Screenshots::NewFile(*directory, std::time(nullptr));
    if (Screenshots::Save(path, Graph::VisibleScreen())) {
      Tell("screenshot saved as " + path.string());
    } else {
      Tell("cannot write the screenshot " + path.string());
    }
  }

  // The buttons the program sees: the mouse's, the left one while Enter or Space is down, and those
  // pressed since the last read.
  void ShowButtons() const {
    MouseDriver::HostSetButtons(Buttons | (KeyHoldsLeft ? MouseDriver::LeftButtonBit : 0) | UnreadPresses);
  }

  void PlayMouse(Key key, bool down, bool repeated) {
    if (KeyboardPointer::Presses(key)) {
      if (down && !repeated) {
        KeyHoldsLeft = true;
        UnreadPresses |= MouseDriver::LeftButtonBit;
      } else if (!down) {
        KeyHoldsLeft = false;
      }
      ShowButtons();
      return;
    }
    if (!down) {
      return;
    }
    const WindowLayout::Point pointer = Driver();
    if (const auto to = KeyboardPointer::Destination(key, {pointer.X, pointer.Y}, ScriptTargets::All())) {
      MouseDriver::HostMoveTo(to->X, to->Y);
    }
  }

  void Keyboard(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool repeated = key.repeat != 0;
    if (down && ((ctrl && code == SDLK_q) || (alt && code == SDLK_F4))) {
      throw ProgramExit(ExitCodes::Normal);
    }
    if (down && (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)))) {
      if (!repeated) {
        ToggleFullscreen();
      }
    } else if (down && code == SDLK_F12) {
      if (!repeated) {
        SaveScreenshot();
      }
    } else if (down && ctrl && code == SDLK_F10) {
      LetGo = Settings.CapturePointer;
    } else if (const auto played = MouseKey(code, shift); played && !alt && !ctrl) {
      PlayMouse(*played, down, repeated);
    }
  }

  void ButtonDown(const SDL_MouseButtonEvent& button) {
    if (button.button == SDL_BUTTON_MIDDLE) {
      LetGo = Settings.CapturePointer;
      return;
    }
    const std::uint16_t bit = ButtonBit(button.button);
    if (Settings.CapturePointer && !Held) {
      // A click on the window takes the pointer back, and only that.
      LetGo = false;
      SwallowedButtons |= bit;
      SDL_RaiseWindow(Window);
      SDL_SetWindowInputFocus(Window);
      return;
    }
    if (!Settings.CapturePointer) {
      PointerMoved({button.x, button.y});
    }
    Buttons |= bit;
    UnreadPresses |= bit;
    ShowButtons();
  }

  void ButtonUp(const SDL_MouseButtonEvent& button) {
    const std::uint16_t bit = ButtonBit(button.button);
    if ((SwallowedButtons & bit) != 0) {
      SwallowedButtons &= static_cast<std::uint16_t>(~bit);
      return;
    }
    Buttons &= static_cast<std::uint16_t>(~bit);
    ShowButtons();
  }

  void WindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        throw ProgramExit(ExitCodes::Normal);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Focused = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        Focused = false;
        ReleaseEverything();  // a key or button let go elsewhere would never come back up here
        break;
      case SDL_WINDOWEVENT_ENTER:
        PointerInside = true;
        break;
      case SDL_WINDOWEVENT_LEAVE:
        PointerInside = false;
        break;
      default:
        MustRedraw = true;  // shown, exposed, resized
        break;
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw ProgramExit(ExitCodes::Normal);
      case SDL_WINDOWEVENT:
        WindowEvent(event.window);
        break;
      case SDL_MOUSEMOTION:
        if (!Settings.CapturePointer || Held) {
          PointerMoved({event.motion.x, event.motion.y});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        ButtonDown(event.button);
        break;
      case SDL_MOUSEBUTTONUP:
        ButtonUp(event.button);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        Keyboard(event.key, event.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
    UpdateHold();
  }

  // Delivers the waiting events; true when there were any.
  bool Pump() {
    Host::EndIfInterrupted();
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      Handle(event);
      any = true;
    }
    ShowWhenGraphicsStart();
    FollowDriver();
    UpdateTitle();
    return any;
  }

  // The window stays hidden while the program speaks only in text mode, before its first picture.
  void ShowWhenGraphicsStart() {
    if (Shown || !Graph::GraphicsActive()) {
      return;
    }
    if (Settings.Fullscreen) {
      SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(Window);
    SDL_RaiseWindow(Window);
    SDL_SetWindowInputFocus(Window);
    if (!Settings.CapturePointer) {
      SDL_ShowCursor(SDL_DISABLE);  // over the window only: our cursor stands for it there
    }
    Shown = true;
    MustRedraw = true;
    UpdateHold();
  }

  // Something visible may have changed that the window does not show yet.
  bool PresentPending() const {
    return Shown && (MustRedraw || Graph::DisplayGeneration() != ShownDisplay ||
                     MouseDriver::CursorGeneration() != ShownCursor);
  }

  SteadyClock::time_point NextPresentAllowed() const { return LastPresent + RefreshInterval; }

  // Shows the screen if it changed; true when it was presented.
  bool PresentNow() {
    if (!PresentPending()) {
      return false;
    }
    ShownDisplay = Graph::DisplayGeneration();
    ShownCursor = MouseDriver::CursorGeneration();
    const bool mustRedraw = MustRedraw;
    MustRedraw = false;
    const MouseDriver::CursorView cursor = MouseDriver::Cursor();
    const bool cursorShown = cursor.Visible && cursor.Page == Graph::GetVisualPage();
    if (!Presenter->Present(Graph::VisibleScreen(), cursorShown ? &cursor : nullptr, mustRedraw)) {
      return false;
    }
    LastPresent = SteadyClock::now();
    return true;
  }

  // Shows the screen if it changed and a display refresh has passed since the last time.
  bool Present() { return SteadyClock::now() >= NextPresentAllowed() && PresentNow(); }

  // Sleeps until an event comes or the time is up, and handles the event; not past the time at
  // which a pending picture may be presented.
  void WaitForEvent(SteadyClock::duration longest) {
    if (PresentPending()) {
      longest = std::min(longest, NextPresentAllowed() - SteadyClock::now());
    }
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    if (milliseconds <= 0) {
      return;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) {
      Handle(event);
    }
  }

  // Handles events as they come until the time.
  void HandleEventsUntil(SteadyClock::time_point until) {
    for (auto now = SteadyClock::now(); now < until; now = SteadyClock::now()) {
      const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
      SDL_Event event;
      if (milliseconds <= 0) {
        std::this_thread::sleep_until(until);
      } else if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) {
        Handle(event);
        Pump();
      }
    }
  }

  void AwaitNextRefresh() {
    if (NextRefresh + RefreshInterval < SteadyClock::now()) {
      NextRefresh = SteadyClock::now();  // far behind (a window being dragged): from now on
    }
    HandleEventsUntil(NextRefresh);
    const bool presented = PresentNow();
    if (presented && Presenter->WaitsForRefresh()) {
      NextRefresh = LastPresent + RefreshInterval - AheadOfSynchronisedRefresh;
    } else {
      NextRefresh += RefreshInterval;
    }
  }
};

WindowHost::WindowHost(Options options) : Window(std::make_unique<State>()), Mouse(options.MousePresent) {
  Window->Settings = options;
  if (options.DisplayPresent) {
    Window->OpenWindow();
  }
  if (Window->VideoReady) {
    Window->OpenAudio();
  }
  Window->Ticker = std::jthread(TickTimer);
}

WindowHost::~WindowHost() {
  Window->Close();
}

std::uint64_t WindowHost::MillisecondsNow() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - Window->Start).count());
}

void WindowHost::Delay(std::uint32_t milliseconds) {
  const auto end = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  if (!Window->VideoReady) {
    Host::EndIfInterrupted();
    std::this_thread::sleep_until(end);
    Host::EndIfInterrupted();
    return;
  }
  for (;;) {
    Window->Pump();
    Window->Present();
    const auto left = end - SteadyClock::now();
    if (left <= SteadyClock::duration::zero()) {
      return;
    }
    Window->WaitForEvent(left);
    if (left < std::chrono::milliseconds(1)) {
      std::this_thread::sleep_until(end);
    }
  }
}

void WindowHost::BeforeMouseRead() {
  if (!Window->VideoReady) {
    Host::EndIfInterrupted();
    return;
  }
  const bool events = Window->Pump();
  const bool presented = Window->Present();
  Window->IdleReads = events || presented ? 0 : Window->IdleReads + 1;
  // A wait for a click reads the mouse again and again: after a few reads with nothing new it
  // sleeps until something happens, instead of spinning a core.
  if (Window->IdleReads >= IdleReadsBeforeSleeping) {
    Window->WaitForEvent(std::chrono::milliseconds(IdleSleepMilliseconds));
    Window->FollowDriver();
    Window->Present();
  }
  Window->ShowButtons();
  Window->UnreadPresses = 0;
}

void WindowHost::AwaitRefresh() {
  if (!Window->VideoReady) {
    Delay(static_cast<std::uint32_t>(1000 / Host::AssumedRefreshesPerSecond));
    return;
  }
  Window->Pump();
  Window->AwaitNextRefresh();
}

bool WindowHost::DisplayAvailable() {
  return Window->VideoReady && Window->Settings.DisplayPresent;
}

void WindowHost::SpeakerChanged(std::uint16_t hertz) {
  if (Window->Tone) {
    Window->Tone->Hertz.store(hertz, std::memory_order_relaxed);
  }
}

}  // namespace SdlHost
