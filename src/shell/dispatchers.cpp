/*
 * Runs either section through one shared loop, with what differs between them held in a constant
 * record of pointers. Each public entry only picks its record and passes the lessons on. The loop
 * lets the section's menu settle a part, then runs lessons with that part number as the index,
 * checking it before each one.
 */
#include "shell/dispatchers.h"

#include <string>
#include <string_view>

#include "platform/init_graf.h"
#include "shell/common.h"
#include "shell/ctrl_unit.h"
#include "shell/pcpl_unit.h"
#include "shell/single_level.h"

namespace Dispatchers {

namespace {

struct SectionOfFourType {
  std::string_view CaseName;
  Sections::PartsDoneType* PartsDone;
  void (*LoadLocalGlobalTexts)();
  MeaningType (*MenuWithoutResume)(std::uint8_t& visualPage, Sections::PartNumberType& part);
  LessonFrames::LevelType (*Level)(Sections::PartNumberType& part);
};

const SectionOfFourType PrinciplesSection{"Principles", &Sections::Principles.PartsDone,
                                          PcplUnit::LoadLocalGlobalTexts,
                                          PcplUnit::PrinciplesMenuWithoutResume, PcplUnit::Level};
const SectionOfFourType ControlSectionOfFour{"Control", &Sections::Control.PartsDone,
                                             CtrlUnit::LoadLocalGlobalTexts,
                                             CtrlUnit::ControlMenuWithoutResume, CtrlUnit::Level};

MeaningType GutsOfDispatcher(const SectionOfFourType& section, const LessonsType& lessons,
                             std::uint8_t& visualPage) {
  SingleLevel::RestoreWorkingMode();
  Sections::ClearPartsDone(*section.PartsDone);
  section.LoadLocalGlobalTexts();
  // Choosing a section in the main menu leaves this flag set; uncleared, it would end the lesson
  // loop below before its first lesson.
  Common::ExitToNewMainSection = false;
  Sections::PartNumberType part = 1;
  MeaningType request = MeaningType::None;
  do {
    request = section.MenuWithoutResume(visualPage, part);
  } while (request == MeaningType::Resume);
  // None means the menu was left without a request such as Quit, so the lessons can start; any
  // other answer goes straight to the caller.
  if (request != MeaningType::None)
    return request;

  // A part chosen inside a lesson comes back in part, and its lesson runs next.
  const LessonFrames::LevelType level = section.Level(part);
  while (request != MeaningType::Quit && !Common::ExitToNewMainSection) {
    // Parts count from 1 and the array from 0, so part 4 runs lessons[3], while part 0 would index
    // far outside the array.
    if (part < 1 || part > Sections::PartsInSection) {
      InitGraf::Abort(std::string(section.CaseName) + " CASE part = " + InitGraf::IntegerToString(part));
    }
    request = LessonFrames::RunLesson(*lessons[part - 1u], level, visualPage);
  }
  return request;
}

}  // namespace

MeaningType Principles(std::uint8_t& visualPage, const LessonsType& lessons) {
  return GutsOfDispatcher(PrinciplesSection, lessons, visualPage);
}

MeaningType ControlSection(std::uint8_t& visualPage, const LessonsType& lessons) {
  return GutsOfDispatcher(ControlSectionOfFour, lessons, visualPage);
}

}  // namespace Dispatchers
