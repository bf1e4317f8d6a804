#include "shell/program.h"

#include <cstdlib>

#include "machine/clock.h"
#include "machine/console.h"
#include "machine/dos.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/misc.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/mult.h"
#include "present/strip.h"
#include "present/text_disp.h"
#include "present/title_strap.h"
#include "shell/common.h"
#include "shell/placeholder_sections.h"

namespace Program {

namespace {

constexpr const char* TextFileName = "main.xtx";
constexpr std::uint16_t NoMouseBlock = 10;
constexpr std::uint16_t NoEgaVgaBlock = 20;
constexpr std::uint16_t TerminatedDueToFatalBlock = 90;
constexpr std::uint16_t ClosingWordsBlock = 1800;

struct ProgramState {
  std::uint8_t VisualPage = 0;
  MeaningType UsersStripRequest = MeaningType::None;
  GrWindow::ViewportDetailsType Viewport;
};

// Every module with state of its own, in the order the layers stand: the start of a run.
void StartModules() {
  Machine::PowerOn();
  InitGraf::StartModule();
  User::StartModule();
  Sounder::StartModule();
  Misc::StartModule();
  DiskText::StartModule();
  TitleStrap::StartModule();
  Strip::StartModule();
  Mult::StartModule();
  Common::StartModule();
}

// A machine without a mouse or a display: the words of the block in text mode, and exit code 1.
[[noreturn]] void RefuseToStart(std::uint16_t block, int lines) {
  DiskText::OpenText(TextFileName);
  DiskText::LoadText(block);
  Console::Write("\a");
  for (int line = 1; line <= lines; ++line) Console::WriteLine(ScreenText.StringsArray[line].View());
  DiskText::CloseText();
  throw ProgramExit(ExitCodes::Fault);
}

void LoadFatalReportLines() {
  TextDisp::ZeroText();
  DiskText::LoadText(TerminatedDueToFatalBlock);
  for (int line = 1; line <= InitGraf::FatalMessageLines; ++line) {
    InitGraf::AbortMessageArray()[static_cast<std::size_t>(line - 1)] = ScreenText.StringsArray[line].View();
  }
  TextDisp::ZeroText();
}

void SeedRandomNumbers() {
  const Clock::TimeOfDay now = Clock::GetTime();
  std::srand(static_cast<unsigned>(((now.Hour * 60u + now.Minute) * 60u + now.Second) * 100u + now.Hundredths));
}

MeaningType RunSection(ProgramState& state) {
  return PlaceholderSections::ShowAndQuit(state.VisualPage, Common::Section);
}

void Shutdown() {
  User::HideMouseCursor();
  DiskText::OpenText(TextFileName);
  TextDisp::ZeroText();
  DiskText::LoadText(ClosingWordsBlock);
  DiskText::CloseText();
  Graph::CloseGraph();
  for (int blank = 0; blank < 3; ++blank) Console::WriteLine();
  Console::WriteLine(ScreenText.StringsArray[1] + " " + ScreenText.StringsArray[2]);
  Speaker::NoSound();
}

void MainBody() {
  if (!User::MouseInstalled()) RefuseToStart(NoMouseBlock, 3);
  if (!User::EgaVgaSystem()) RefuseToStart(NoEgaVgaBlock, 2);

  ProgramState state;
  DiskText::OpenText(TextFileName);
  LoadFatalReportLines();
  SeedRandomNumbers();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  Graph::SetVisualPage(state.VisualPage);
  GrWindow::InitializeViewportInfo(state.Viewport);
  Common::Section = Common::MainSectionType::MousePracSection;
  DiskText::CloseText();
  User::SetGraphicsCursorBlock();

  do {
    state.UsersStripRequest = RunSection(state);
  } while (state.UsersStripRequest == MeaningType::None);

  Shutdown();
}

}  // namespace

int Run(const Settings& settings) {
  try {
    Dos::SetCurrentDirectory(settings.DataDirectory);
    Dos::UnmapAllDrives();
    for (const DriveMapping& drive : settings.Drives) Dos::MapDrive(drive.Letter, drive.Directory);
    Dos::SetCommandLine("C:\\RIDGELIF.EXE", settings.DosParameters);
    StartModules();

    // However the run ends, the speaker falls silent, the timer handler goes, and the RAM-drive
    // copies are deleted.
    const Misc::RamDriveCopiesRemover copiesRemover;
    const Timer::HandlerRestorer timerRestorer;
    const Speaker::Silencer silencer;
    MainBody();
    return ExitCodes::Normal;
  } catch (const ProgramExit& exit) {
    return exit.ExitCode();
  }
}

}  // namespace Program
