#include "lessons/lesson_frames.h"

#include <algorithm>
#include <string>
#include <utility>

#include "machine/program_exit.h"
#include "machine/trace.h"
#include "platform/init_graf.h"
#include "present/disk_text.h"
#include "present/text_disp.h"

namespace LessonFrames {

namespace {

const FrameType* FindFrame(const LessonType& lesson, std::uint16_t number) {
  const auto found = std::find_if(lesson.Frames.begin(), lesson.Frames.end(),
                                  [number](const FrameType& frame) { return frame.Number == number; });
  return found == lesson.Frames.end() ? nullptr : &*found;
}

void StepFrame(RunType& run, int step) {
  run.Frame = static_cast<std::uint16_t>(run.Frame + step);
}

void RunPage(const FrameType& frame, RunType& run) {
  if (frame.SubtitleBlock) {
    ScreenText.SubtitleString = *frame.SubtitleBlock == EmptySubtitle
                                    ? std::string_view{}
                                    : DiskText::LoadString(*frame.SubtitleBlock).View();
  }
  ShowPage(run, frame.TextBlock, frame.Art, frame.Show);
  Strip(run, frame.Back, frame.Next);
}

void RunMenu(const FrameType& frame, RunType& run) {
  run.UsersStripRequest = run.Level.Menu(run.VisualPage);
  StepFrame(run, run.UsersStripRequest == MeaningType::Resume ? frame.OnResume : frame.Otherwise);
}

bool InRange(const LessonType& lesson, std::uint16_t frame) {
  return frame >= lesson.FirstFrame && frame <= lesson.LastFrame;
}

}  // namespace

LocalLibraryType::LocalLibraryType(PcxDisp::WhichLibraryType library) : Library(library) {
  if (Library != PcxDisp::WhichLibraryType::NoLib)
    PcxDisp::CopyToRamDiskIfRoomAndOpenLibrary(Library);
}

LocalLibraryType::~LocalLibraryType() {
  try {
    Close();
  } catch (const ProgramExit&) {
    // The program is ending already; its own exit code stands.
  }
}

void LocalLibraryType::Close() {
  const PcxDisp::WhichLibraryType library = std::exchange(Library, PcxDisp::WhichLibraryType::NoLib);
  if (library != PcxDisp::WhichLibraryType::NoLib)
    PcxDisp::CloseLibraryAndDeleteFromRamDiskIfThere(library);
}

MeaningType RunLesson(const LessonType& lesson, const LevelType& level, std::uint8_t& visualPage) {
  RunType run{.Level = level, .VisualPage = visualPage};
  GrWindow::InitializeViewportInfo(run.Viewport);
  LocalLibraryType library(lesson.LocalLibrary);
  if (!lesson.TextFileName.empty())
    DiskText::OpenText(lesson.TextFileName);
  if (lesson.Start != nullptr)
    lesson.Start(run);
  run.Frame = lesson.StartFrame;
  RunFrames(lesson, run);
  if (!lesson.TextFileName.empty())
    DiskText::CloseText();
  library.Close();
  return run.UsersStripRequest;
}

void RunFrames(const LessonType& lesson, RunType& run) {
  do {
    const FrameType* frame = FindFrame(lesson, run.Frame);
    if (frame == nullptr)
      InitGraf::Abort(std::string(lesson.CaseName) + " CASE frame = " + InitGraf::IntegerToString(run.Frame));
    Trace::Event("frame", lesson.FunctionName, run.Frame);
    switch (frame->Kind) {
      case FrameKindType::Own:
        frame->Function(run);
        break;
      case FrameKindType::Page:
        RunPage(*frame, run);
        break;
      case FrameKindType::Menu:
        RunMenu(*frame, run);
        break;
    }
  } while (InRange(lesson, run.Frame) && run.Level.GoesOn(run.UsersStripRequest));
}

void ShowPage(RunType& run, std::uint16_t textBlock, std::optional<WholeOrPartialGliderArtType> art,
              TextShowType show) {
  DiskText::LoadText(textBlock);
  if (art)
    ScreenText.WholeOrPartialGliderArt = *art;
  if (show == TextShowType::Page) {
    TextDisp::ShowText(run.VisualPage);
  } else {
    TextDisp::ShowTextLettingUserSeeTextGoOn(run.VisualPage);
  }
}

MeaningType Process(RunType& run, std::uint16_t back, std::uint16_t next, MeaningType request) {
  switch (request) {
    case MeaningType::GoBack:
      StepFrame(run, -back);
      break;
    case MeaningType::Licence:
      request = run.Level.Licence(run.VisualPage);
      break;
    case MeaningType::LastMenu:
      request = run.Level.Menu(run.VisualPage);
      if (request != MeaningType::Resume)
        run.Frame = LeaveFrame;
      break;
    default:
      StepFrame(run, next);
      break;
  }
  return request;
}

MeaningType Strip(RunType& run, std::uint16_t back, std::uint16_t next) {
  run.UsersStripRequest = Process(run, back, next, ::Strip::NextBackLastMenuControl(run.Viewport));
  return run.UsersStripRequest;
}

void ResumeBefore(RunType& run, std::uint16_t back) {
  if (run.UsersStripRequest == MeaningType::Resume)
    StepFrame(run, -back);
}

}  // namespace LessonFrames
