#include "glider/simulate.h"

#include <cmath>
#include <cstdint>

#include "glider/backdrop.h"
#include "glider/bhnd_glid.h"
#include "glider/flight_pacing.h"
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

// The picture at the attitude shown, which runs a little behind the model's between its steps; the
// model's own attitude is put back after the drawing.
void DrawAt(const FlightPacing::AttitudeType& shown, const GrWindow::ViewportDetailsType& pilotEyeViewport) {
  const FlightPacing::AttitudeType model = FlightPacing::ModelAttitude();
  GlidModl::Elevation = shown.Elevation;
  GlidModl::Heading = shown.Heading;
  BhndGlid::ScreenUpdate(std::sin(shown.Bank), std::cos(shown.Bank), pilotEyeViewport);
  GlidModl::Elevation = model.Elevation;
  GlidModl::Heading = model.Heading;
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
  FlightPacing::AttitudeType stepFrom = FlightPacing::ModelAttitude();
  std::uint64_t stepAtMs = Clock::MillisecondsSinceStart();
  double stepLengthMs = FlightPacing::TicksPerModelStep * 1000.0 / Sounder::ClockTimerInterruptsPerSecond;
  const auto shownAt = [&](std::uint64_t nowMs) {
    return FlightPacing::Between(stepFrom, FlightPacing::ModelAttitude(),
                                 static_cast<double>(nowMs - stepAtMs) / stepLengthMs);
  };
  do {
    GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
    User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
    endingPress.See(User::MouseButton);
    if (User::MouseX != User::OldMouseX || User::MouseY != User::OldMouseY)
      User::TimeSinceLastMovedMouse = 0;
    User::OldMouseX = User::MouseX;
    User::OldMouseY = User::MouseY;
    const std::uint64_t nowMs = Clock::MillisecondsSinceStart();
    if (Sounder::DeltaTime.load() >= FlightPacing::TicksPerModelStep) {
      stepFrom = shownAt(nowMs);
      GlidModl::GetGliderInfo();
      stepAtMs = nowMs;
      stepLengthMs = GlidModl::DeltaTimeReal * 1000.0;
    }
    // The last picture is the model's own attitude, which the frame after the flight goes on from.
    const FlightPacing::AttitudeType shown =
        endingPress.Ends(User::MouseButton) ? FlightPacing::ModelAttitude() : shownAt(nowMs);
    DrawAt(shown, pilotEyeViewport);
    Sounder::Frequency = SailBuzzFrequency(shown.Elevation);
    GrWindow::ChangeVisualPage(visualPage);
    Clock::AwaitDisplayRefresh();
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
