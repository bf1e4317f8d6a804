#include "lesson_fixture.h"

#include "platform/gr_window.h"
#include "present/disk_text.h"
#include "shell/pcpl_unit.h"
#include "shell/single_level.h"

namespace LessonFixture {

const SectionType PrinciplesSection{PcplUnit::LoadLocalGlobalTexts, PcplUnit::Level,
                                    Common::MainSectionType::PrinciplesSection};

namespace {

FramesRun RunFramesInLevel(const LessonFrames::LevelType& sectionLevel,
                           const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                           std::uint16_t firstFrame, const std::function<bool(MeaningType request)>& goesOn) {
  FramesRun result;
  const LessonFrames::LevelType level{
      .Menu = sectionLevel.Menu, .Licence = sectionLevel.Licence, .GoesOn = [&](MeaningType request) {
        return sectionLevel.GoesOn(request) && goesOn(request);
      }};
  LessonFrames::RunType run{.Level = level, .VisualPage = visualPage};
  GrWindow::InitializeViewportInfo(run.Viewport);
  LessonFrames::LocalLibraryType library(lesson.LocalLibrary);
  DiskText::OpenText(lesson.TextFileName);
  lesson.Start(run);
  run.Frame = firstFrame;
  LessonFrames::RunFrames(lesson, run);
  DiskText::CloseText();
  library.Close();
  result.Request = run.UsersStripRequest;
  result.Frame = run.Frame;
  return result;
}

}  // namespace

Result Play(const SectionType& section, const std::string& script,
            const std::function<void(std::uint8_t& visualPage)>& body) {
  return ShellFixture::Run(script, body, [&section] {
    section.LoadLocalGlobalTexts();
    Common::Section = section.MainSection;
    Common::ExitToNewMainSection = false;
  });
}

FramesRun RunFrames(const SectionType& section, const LessonFrames::LessonType& lesson,
                    std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn) {
  Sections::PartNumberType part = 1;
  const LessonFrames::LevelType sectionLevel = section.Level(part);
  FramesRun result = RunFramesInLevel(sectionLevel, lesson, visualPage, firstFrame, goesOn);
  result.Part = part;
  return result;
}

Result PlaySingleLevel(Common::MainSectionType mainSection, const std::string& script,
                       const std::function<void(std::uint8_t& visualPage)>& body) {
  return ShellFixture::Run(script, body, [mainSection] {
    Common::Section = mainSection;
    Common::ExitToNewMainSection = false;
  });
}

FramesRun RunSingleLevelFrames(const LessonFrames::LessonType& section, std::uint8_t& visualPage,
                               std::uint16_t firstFrame,
                               const std::function<bool(MeaningType request)>& goesOn) {
  return RunFramesInLevel(SingleLevel::Level(Common::Section), section, visualPage, firstFrame, goesOn);
}

}  // namespace LessonFixture
