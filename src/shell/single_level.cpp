#include "shell/single_level.h"

#include "machine/graph.h"
#include "platform/init_graf.h"
#include "shell/main_menu.h"

namespace SingleLevel {

LessonFrames::LevelType Level(Common::MainSectionType& mainSectionReturned) {
  return {
      .Menu = [&mainSectionReturned](
                  std::uint8_t& visualPage) { return MainMenu::MenuMain(visualPage, mainSectionReturned); },
      .Licence = MainMenu::LicenceDisplay,
      .GoesOn =
          [](MeaningType request) { return request != MeaningType::Quit && !Common::ExitToNewMainSection; }};
}

void RestoreWorkingMode() {
  if (InitGraf::GraphDriver() != Graph::VGA || InitGraf::GraphMode() != Graph::VGAMed) {
    InitGraf::ChangeBgiDriver(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  }
}

MeaningType RunSection(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                       Common::MainSectionType& mainSectionReturned) {
  RestoreWorkingMode();
  Common::ExitToNewMainSection = false;
  return LessonFrames::RunLesson(lesson, Level(mainSectionReturned), visualPage);
}

}  // namespace SingleLevel
