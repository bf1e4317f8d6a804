#include "glider/simulate.h"

#include <cstdint>

#include "glider/backdrop.h"
#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "machine/clock.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/global_texts.h"

namespace Simulate {

namespace {

using User::ButtonType;

constexpr ColorType StatusColor = 7;
constexpr std::uint16_t BuzzBaseHertz = 20;
constexpr double BuzzHertzPerRadian = 20.0;
constexpr std::uint16_t BuzzBurstsDuration = 10;

// The model steps once a tick; should the tick not come (a stalled host), the pass goes ahead
// rather than waiting for ever.
constexpr std::uint64_t LongestWaitForTickMs = 250;

// Stops the sound, as the end of every flight must, however the flight is left.
class SoundStopper {
 public:
  SoundStopper() = default;
  ~SoundStopper() { Sounder::StopSound(); }
  SoundStopper(const SoundStopper&) = delete;
  SoundStopper& operator=(const SoundStopper&) = delete;
};

class FlightTrace {
 public:
  FlightTrace() { Trace::Event({"sim", "begin"}); }
  ~FlightTrace() { Trace::Event({"sim", "end"}); }
  FlightTrace(const FlightTrace&) = delete;
  FlightTrace& operator=(const FlightTrace&) = delete;
};

// A flight ends on a press of one button; both together count as released, and a button held from
// the screen before counts only after it has been let go.
struct EndingPressType {
  bool ReleasedSinceStart = false;

  void See(ButtonType button) {
    if (!User::SingleButton(button))
      ReleasedSinceStart = true;
  }
  bool Ends(ButtonType button) const { return ReleasedSinceStart && User::SingleButton(button); }
};

// Reads the mouse until the next timer tick, so that the model steps once a tick, or until a press
// that ends the flight. The reads let the host sleep meanwhile.
void ReadMouseForNextPass(EndingPressType& endingPress) {
  const std::uint64_t start = Clock::MillisecondsSinceStart();
  for (;;) {
    User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
    endingPress.See(User::MouseButton);
    if (endingPress.Ends(User::MouseButton) || Sounder::DeltaTime.load() != 0 ||
        Clock::MillisecondsSinceStart() - start >= LongestWaitForTickMs) {
      return;
    }
  }
}

void ClearAndShowStatus(const GrWindow::ViewportDetailsType& outerViewport) {
  GrWindow::SetSimulatorViewport(outerViewport);
  Graphics::FilledRectangle(0, 0, static_cast<std::int16_t>(outerViewport.PixelsWide),
                            static_cast<std::int16_t>(outerViewport.PixelsDeep), 0);
  InitGraf::StatusLine(GlobalTexts.YouHaveControl, StatusColor);
}

void Fly(const GrWindow::ViewportDetailsType& pilotEyeViewport, bool sailBuzz, std::uint8_t& visualPage) {
  // Undone in reverse: the sound stopped, the handler put back, then the speaker silenced once more
  // in case a tick under way when the sound stopped switched it on again.
  Speaker::Silencer silencer;
  Timer::HandlerRestorer restorer;
  SoundStopper soundStopper;
  Timer::SetUserTimerHandler(Sounder::AutomaticTimerInterrupt);
  if (sailBuzz) {
    Sounder::PulsesRequired = false;
    Sounder::Frequency = 0;
    Sounder::SoundBurstsDuration = BuzzBurstsDuration;
    Sounder::SilencesInterval = 0;
    Sounder::StartSoundPulses(Sounder::Frequency, Sounder::SoundBurstsDuration, Sounder::SilencesInterval);
  }

  EndingPressType endingPress;
  do {
    GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
    ReadMouseForNextPass(endingPress);
    if (User::MouseX != User::OldMouseX || User::MouseY != User::OldMouseY)
      User::TimeSinceLastMovedMouse = 0;
    User::OldMouseX = User::MouseX;
    User::OldMouseY = User::MouseY;
    GlidModl::GetGliderInfo();
    BhndGlid::ScreenUpdate(GlidModl::SinBank, GlidModl::CosBank, pilotEyeViewport);
    Sounder::Frequency = SailBuzzFrequency(GlidModl::Elevation);
    GrWindow::ChangeVisualPage(visualPage);
  } while (!endingPress.Ends(User::MouseButton));
}

void GutsOfStandardBehindView(GrWindow::ViewportDetailsType& outerViewport, bool sailBuzz,
                              std::uint8_t& visualPage) {
  FlightTrace flightTrace;
  GrWindow::SimulatorViewportsType& viewports = GrWindow::SimulatorViewports();
  GrWindow::InitViewports(viewports);
  const GrWindow::ViewportDetailsType& pilotEyeViewport = viewports[GrWindow::PilotEyeViewport];
  StandardBehindViewInitialisations(pilotEyeViewport);

  for (int page = 0; page < 2; ++page) {
    GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
    ClearAndShowStatus(outerViewport);
    GrWindow::SetSimulatorViewport(pilotEyeViewport);
    BhndGlid::ScreenUpdate(GlidModl::SinBank, GlidModl::CosBank, pilotEyeViewport);
    Backdrop::HijackColorsNow();
    GrWindow::ChangeVisualPage(visualPage);
  }

  Fly(pilotEyeViewport, sailBuzz, visualPage);

  GrWindow::InitializeViewportInfo(outerViewport);
  GrWindow::SetSimulatorViewport(outerViewport);
  InitGraf::StatusLine("", 0);
}

}  // namespace

void StandardBehindViewInitialisations(const GrWindow::ViewportDetailsType& viewport) {
  GlidModl::Initialise();
  Backdrop::InitAreaColors();
  Backdrop::InitAreaPoints(viewport);
  Backdrop::InitBackdropDetails(viewport);
  BhndGlid::InitAirplaneDetails(viewport, BhndGlid::AirplaneDetails);
  BhndGlid::AirplaneDetails.PilotRequired = true;
  BhndGlid::AirplaneDetails.WiresRequired = false;
  BhndGlid::AirplaneDetails.CofMSymbol.Required = false;
  User::MouseX = static_cast<std::int16_t>(InitGraf::MaxX() / 2);
  User::MoveMouse(User::MouseX, User::MouseY);
  GlidModl::Bank = 0.0;
  GlidModl::SinBank = 0.0;
  GlidModl::CosBank = 1.0;
  BhndGlid::CalculateAirplaneBehindView(GlidModl::SinBank, GlidModl::CosBank, BhndGlid::AirplaneDetails,
                                        viewport);
}

void StandardBehindView(GrWindow::ViewportDetailsType& viewport, bool sailBuzz, std::uint8_t& visualPage) {
  GutsOfStandardBehindView(viewport, sailBuzz, visualPage);
}

std::uint16_t SailBuzzFrequency(double elevation) {
  const double quiet = GlidModl::QuietStallImpendingAngle;
  if (elevation >= quiet)
    return 0;
  return static_cast<std::uint16_t>(BuzzBaseHertz - Maths::Nearest((elevation - quiet) * BuzzHertzPerRadian));
}

}  // namespace Simulate
