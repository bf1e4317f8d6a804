// SingleLevel: the sections with no menu of their own (the parts of the glider, airspeed, the
// reading list, About, the mouse guide): their lessons run one level below the main menu, which
// their lowest and highest frames and the strip's LastMenu open.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"
#include "shell/common.h"

namespace SingleLevel {

// The level of the main menu: a section goes on until the user quits or picks a section there.
LessonFrames::LevelType Level(Common::MainSectionType& mainSectionReturned);

// Every section entry point first comes back to the working graphics mode (640x350, two pages).
void RestoreWorkingMode();

// A single-level section: the working mode, ExitToNewMainSection cleared, then the lesson.
MeaningType RunSection(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                       Common::MainSectionType& mainSectionReturned);

}  // namespace SingleLevel
