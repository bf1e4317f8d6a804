// A small way to fly the simulator in a window before the lessons offer it: one flight after
// another, with the sail buzz, each ended by a click, until the window is closed.
#include <iostream>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "machine/dos.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/sdl/sdl_host.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/text_types.h"

namespace {

constexpr std::uint16_t ControlWordsBlock = 36;
constexpr int YouHaveControlLine = 6;

int FlyUntilClosed() {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  Sounder::StartModule();
  DiskText::StartModule();
  GlidModl::StartModule();
  BhndGlid::StartModule();
  if (!User::MouseInstalled() || !User::EgaVgaSystem()) {
    std::cerr << "ridgelift_try_flight: no window could be opened\n";
    return ExitCodes::Fault;
  }
  Dos::SetCurrentDirectory(RIDGELIFT_DATA_DIR);
  DiskText::OpenText("main.xtx");
  DiskText::LoadText(ControlWordsBlock);
  GlobalTexts.YouHaveControl = ScreenText.StringsArray[YouHaveControlLine].View();
  DiskText::CloseText();

  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  User::SetGraphicsCursorBlock();
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  std::uint8_t visualPage = 0;
  for (;;)
    Simulate::StandardBehindView(viewport, true, visualPage);
}

}  // namespace

int main() {
  SdlHost::WindowHost host({});
  const Host::Installation installed(host);
  Host::WatchForInterrupts();
  try {
    return FlyUntilClosed();
  } catch (const ProgramExit& exit) {
    return exit.ExitCode();
  }
}
