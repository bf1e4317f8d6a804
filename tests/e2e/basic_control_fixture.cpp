#include "basic_control_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "glider/simulate.h"
#include "lessons/axes_unit.h"
#include "lessons/lesson_frames.h"
#include "machine/console.h"
#include "machine/dos.h"
#include "machine/graph.h"
#include "machine/headless/headless_host.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "shell/common.h"
#include "shell/ctrl_unit.h"
#include "shell/program.h"

namespace BasicControlFixture {

namespace {

using Library = PcxDisp::WhichLibraryType;

void AsInTheControlSection() {
  Dos::UnmapAllDrives();
  Dos::SetCurrentDirectory(RIDGELIFT_TEST_DATA_DIR, 'C', {.VolumeLabel = "", .CapacityBytes = std::nullopt});
  Dos::SetCommandLine("C:\\RIDGELIF.EXE", {});
  Program::StartModules();
  DiskText::OpenText("main.xtx");
  Common::LoadGlobalTexts1();
  Common::LoadGlobalTexts2();
  TextDisp::ZeroText();
  DiskText::LoadText(428);  // the licence, as the opening leaves it
  GlobalTexts.OnlineLicence = ScreenText.StringsArray;
  TextDisp::ZeroText();
  DiskText::CloseText();
  InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  GrWindow::ViewportDetailsType viewport;
  GrWindow::InitializeViewportInfo(viewport);
  Simulate::StandardBehindViewInitialisations(viewport);
  User::SetGraphicsCursorBlock();
  for (Library library : {Library::StartupAndMainRamDiskLib, Library::MainRamDiskLib, Library::MainLib}) {
    PcxDisp::OpenLibrary(library);
  }
  CtrlUnit::LoadLocalGlobalTexts();
  Common::Section = Common::MainSectionType::ControlSection;
  Common::ExitToNewMainSection = false;
}

std::vector<std::string> TraceLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("tone ", 0) != 0)
      lines.push_back(line);
  }
  return lines;
}

}  // namespace

Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body) {
  Result result;
  std::ostringstream trace;
  std::ostringstream console;
  testing::internal::CaptureStderr();
  try {
    Headless::Options options;
    options.ScriptText = script;
    options.ScriptName = "basic control script";
    Headless::HeadlessHost host(options);
    const Host::Installation installation(host);
    const Console::Target previousConsole = Console::SetTarget({&console, false});
    try {
      const Timer::HandlerRestorer timerRestorer;
      const Speaker::Silencer silencer;
      AsInTheControlSection();
      Trace::SetTarget(&trace);
      std::uint8_t visualPage = 0;
      body(visualPage);
    } catch (const ProgramExit& exit) {
      result.ExitCode = exit.ExitCode();
    }
    Trace::SetTarget(nullptr);
    Console::SetTarget(previousConsole);
  } catch (const ProgramExit& exit) {
    result.ExitCode = exit.ExitCode();
  }
  Machine::PowerOn();
  result.Errors = testing::internal::GetCapturedStderr();
  result.Console = console.str();
  result.Trace = TraceLines(trace.str());
  return result;
}

FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn) {
  FramesRun result;
  const LessonFrames::LevelType sectionLevel = CtrlUnit::Level(result.Part);
  const LessonFrames::LevelType level{
      .Menu = sectionLevel.Menu, .Licence = sectionLevel.Licence, .GoesOn = [&](MeaningType request) {
        return sectionLevel.GoesOn(request) && goesOn(request);
      }};
  LessonFrames::RunType run{.Level = level, .VisualPage = visualPage};
  GrWindow::InitializeViewportInfo(run.Viewport);
  DiskText::OpenText(AxesUnit::TextFileName);
  AxesUnit::BasicControlPart.Start(run);
  run.Frame = firstFrame;
  LessonFrames::RunFrames(AxesUnit::BasicControlPart, run);
  DiskText::CloseText();
  result.Request = run.UsersStripRequest;
  result.Frame = run.Frame;
  return result;
}

FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return RunFrames(visualPage, frame, [](MeaningType) { return false; });
}

std::vector<std::uint8_t> Page(std::uint8_t page) {
  const auto pixels = Graph::PagePixels(page);
  return {pixels.begin(), pixels.end()};
}

std::uint8_t Pixel(std::uint8_t page, int x, int y) {
  return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
}

}  // namespace BasicControlFixture
