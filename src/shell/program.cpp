#include "shell/program.h"

#include <array>
#include <cstdlib>
#include <string>

#include "glider/bhnd_glid.h"
#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "lessons/axes_unit.h"
#include "lessons/basc_unit.h"
#include "lessons/drag_unit.h"
#include "lessons/lesson_frames.h"
#include "lessons/lift_unit.h"
#include "lessons/perf_unit.h"
#include "lessons/principles_diagrams.h"
#include "lessons/prts_unit.h"
#include "lessons/sections.h"
#include "lessons/spds_unit.h"
#include "lessons/stab_unit.h"
#include "lessons/stal_unit.h"
#include "lessons/turn_unit.h"
#include "lessons/wind_animations.h"
#include "machine/clock.h"
#include "machine/console.h"
#include "machine/dos.h"
#include "machine/graph.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/misc.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/mult.h"
#include "present/pcx_disp.h"
#include "present/strip.h"
#include "present/text_disp.h"
#include "present/title_strap.h"
#include "shell/common.h"
#include "shell/dispatchers.h"
#include "shell/intro.h"
#include "shell/mouse_guide.h"
#include "shell/odds_unit.h"
#include "shell/single_level.h"

namespace Program {

namespace {

using Common::MainSectionType;
using LessonFrames::LessonType;
using Library = PcxDisp::WhichLibraryType;

// The lessons of the two sections with menus, by part, and the lessons of the two single-level
// sections that are lessons of their own.
constexpr Dispatchers::LessonsType PrinciplesLessons{&BascUnit::BasicsPart, &LiftUnit::LiftPart,
                                                     &DragUnit::DragPart, &PerfUnit::PerformancePart};
constexpr Dispatchers::LessonsType ControlLessons{&AxesUnit::BasicControlPart, &StabUnit::StabilityPart,
                                                  &StalUnit::StallsPart, &TurnUnit::TurnsPart};
constexpr const LessonType& PartsLesson = PrtsUnit::PartsSection;
constexpr const LessonType& SpeedLesson = SpdsUnit::SpeedSection;

constexpr const char* TextFileName = "main.xtx";
constexpr std::uint16_t NoMouseBlock = 10;
constexpr std::uint16_t NoEgaVgaBlock = 20;
constexpr std::uint16_t ClosingWordsBlock = 1800;

struct ProgramState {
  std::uint8_t VisualPage = 0;
  MeaningType UsersStripRequest = MeaningType::None;
  GrWindow::ViewportDetailsType Viewport;
};

// A machine without a mouse or a display: the words of the block in text mode, and exit code 1.
[[noreturn]] void RefuseToStart(std::uint16_t block, int lines) {
  DiskText::OpenText(TextFileName);
  DiskText::LoadText(block);
  Console::Write("\a");
  for (int line = 1; line <= lines; ++line)
    Console::WriteLine(ScreenText.StringsArray[line].View());
  DiskText::CloseText();
  throw ProgramExit(ExitCodes::Fault);
}

void SeedRandomNumbers() {
  const Clock::TimeOfDay now = Clock::GetTime();
  std::srand(
      static_cast<unsigned>(((now.Hour * 60u + now.Minute) * 60u + now.Second) * 100u + now.Hundredths));
}

// Without a usable RAM drive its letter is the one that means no drive at all.
bool OnRamDrive(Library library) {
  return Misc::RamDriveOkForUse() && PcxDisp::DriveLetter(library) == Misc::RamDiskLetter();
}

// Copies a library to the RAM drive, to be read from there from now on; false when there is no room
// for it or its name is taken there. The trace says which.
bool CopiedToRamDrive(Library library) {
  const std::string_view name = PcxDisp::LibraryName(library);
  if (!Misc::FileCopiedToRamDrive(name)) {
    const bool taken = Misc::FileExists(Misc::RamDriveSpec() + std::string(name));
    Trace::Event({"ramdrive", taken ? "taken" : "full", name});
    return false;
  }
  PcxDisp::SetDriveLetter(library, Misc::RamDiskLetter());
  Trace::Event({"ramdrive", "copy", name});
  return true;
}

void DeleteRamDriveCopy(Library library) {
  const std::string_view name = PcxDisp::LibraryName(library);
  Misc::DeleteFromRamDrive(name);
  PcxDisp::SetDriveLetter(library, Misc::NoDriveLetter);
  Trace::Event({"ramdrive", "delete", name});
}

// Once the opening is over its pictures leave the RAM drive, and so does the main library for a
// moment, to make room for the lessons' library first; the main library gets what room is left.
void MakeRoomForTheLessons(std::uint8_t& visualPage) {
  Intro::SayPleaseWait(TintType::CyanTint, WholeOrPartialGliderArtType::Whole, visualPage);
  if (OnRamDrive(Library::StartupRamDiskLib))
    DeleteRamDriveCopy(Library::StartupRamDiskLib);
  const bool mainLibraryWasOnRamDrive = OnRamDrive(Library::MainLib);
  if (mainLibraryWasOnRamDrive) {
    PcxDisp::CloseLibrary(Library::MainLib);
    DeleteRamDriveCopy(Library::MainLib);
  }
  CopiedToRamDrive(Library::MainRamDiskLib);
  if (CopiedToRamDrive(Library::MainLib)) {
    PcxDisp::CloseLibrary(Library::MainLib);  // open from the current directory when it found no room before
    PcxDisp::OpenLibrary(Library::MainLib);
  } else if (mainLibraryWasOnRamDrive) {
    // No room for it any more: it is read from the current directory again.
    PcxDisp::OpenLibrary(Library::MainLib);
  }
}

void StartUp(ProgramState& state) {
  DiskText::OpenText(TextFileName);
  Common::LoadGlobalTexts1();
  Common::LoadGlobalTexts2();
  SeedRandomNumbers();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  state.VisualPage = 0;
  Graph::SetVisualPage(state.VisualPage);
  GrWindow::InitializeViewportInfo(state.Viewport);
  Simulate::StandardBehindViewInitialisations(state.Viewport);
  Common::Section = MainSectionType::MousePracSection;

  const bool ramDrive = Misc::RamDriveOkForUse();
  if (ramDrive) {
    CopiedToRamDrive(Library::StartupAndMainRamDiskLib);
    CopiedToRamDrive(Library::StartupRamDiskLib);
  }
  PcxDisp::OpenLibrary(Library::StartupRamDiskLib);
  PcxDisp::OpenLibrary(Library::StartupAndMainRamDiskLib);
  if (ramDrive) {
    Intro::SayPleaseWait(TintType::BlueTint, WholeOrPartialGliderArtType::Partial, state.VisualPage);
    CopiedToRamDrive(Library::MainLib);
  }
  PcxDisp::OpenLibrary(Library::MainLib);
  Intro::Opening(state.VisualPage);
  PcxDisp::CloseLibrary(Library::StartupRamDiskLib);
  DiskText::CloseText();
  if (ramDrive)
    MakeRoomForTheLessons(state.VisualPage);
  User::SetGraphicsCursorBlock();

  state.UsersStripRequest = MouseGuide::MousePracticeOffer(state.VisualPage, Common::Section);
  Sections::ClearPartsDone(Sections::Principles.PartsDone);
  Sections::ClearPartsDone(Sections::Control.PartsDone);
  PcxDisp::OpenLibrary(Library::MainRamDiskLib);
}

MeaningType RunSection(std::uint8_t& visualPage) {
  MainSectionType& section = Common::Section;
  switch (section) {
    case MainSectionType::PartsSection:
      return SingleLevel::RunSection(PartsLesson, visualPage, section);
    case MainSectionType::SpeedsSection:
      return SingleLevel::RunSection(SpeedLesson, visualPage, section);
    case MainSectionType::PrinciplesSection:
      return Dispatchers::Principles(visualPage, PrinciplesLessons);
    case MainSectionType::ControlSection:
      return Dispatchers::ControlSection(visualPage, ControlLessons);
    case MainSectionType::ReadingSection:
      return OddsUnit::ReadingSection(visualPage, section);
    case MainSectionType::AboutSection:
      return OddsUnit::AboutSection(visualPage, section);
    case MainSectionType::MousePracSection:
      return MouseGuide::MousePracticeOffer(visualPage, section);
  }
  InitGraf::Abort("Main CASE Common.section= " +
                  InitGraf::IntegerToString(static_cast<std::int32_t>(section)));
}

void Shutdown(ProgramState& state) {
  constexpr std::array LessonLibraries{Library::MainLib, Library::MainRamDiskLib,
                                       Library::StartupAndMainRamDiskLib};
  User::HideMouseCursor();
  for (Library library : LessonLibraries)
    PcxDisp::CloseLibrary(library);
  if (Misc::RamDriveOkForUse()) {
    for (Library library : LessonLibraries) {
      if (OnRamDrive(library))
        DeleteRamDriveCopy(library);
    }
    CopiedToRamDrive(Library::TheEndRamDiskLib);
  }

  DiskText::OpenText(TextFileName);
  PcxDisp::OpenLibrary(Library::TheEndRamDiskLib);
  OddsUnit::HiResBye(state.VisualPage);
  PcxDisp::CloseLibrary(Library::TheEndRamDiskLib);
  if (OnRamDrive(Library::TheEndRamDiskLib))
    DeleteRamDriveCopy(Library::TheEndRamDiskLib);

  TextDisp::ZeroText();
  DiskText::LoadText(ClosingWordsBlock);
  DiskText::CloseText();
  Graph::CloseGraph();
  for (int blank = 0; blank < 3; ++blank)
    Console::WriteLine();
  Console::WriteLine(ScreenText.StringsArray[1] + " " + ScreenText.StringsArray[2]);
  Speaker::NoSound();
}

void MainBody() {
  if (!User::MouseInstalled())
    RefuseToStart(NoMouseBlock, 3);
  if (!User::EgaVgaSystem())
    RefuseToStart(NoEgaVgaBlock, 2);

  ProgramState state;
  StartUp(state);
  while (state.UsersStripRequest == MeaningType::None)
    state.UsersStripRequest = RunSection(state.VisualPage);
  Shutdown(state);
}

}  // namespace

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
  PcxDisp::StartModule();
  GlidModl::StartModule();
  BhndGlid::StartModule();
  Sections::StartModule();
  PrinciplesDiagrams::StartModule();
  WindAnimations::InitializeHillAtLoadTime();
  Common::StartModule();
  Intro::StartModule();
}

int Run(const Settings& settings) {
  try {
    Dos::SetCurrentDirectory(settings.DataDirectory);
    Dos::UnmapAllDrives();
    for (const DriveMapping& drive : settings.Drives)
      Dos::MapDrive(drive.Letter, drive.Directory, drive.Options);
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
