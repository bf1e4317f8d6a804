// Dispatchers: the two main sections with a menu of four lessons, principles and control. Each
// entry starts the section afresh (no part marked done, its words reloaded), offers its menu, and
// runs the lessons of the parts chosen there, one after another, until the user leaves for another
// main section or quits.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"

namespace Dispatchers {

// The section's lessons, by part.
using LessonsType = std::array<const LessonFrames::LessonType*, Sections::PartsInSection>;

// None: another main section was chosen; Quit: the user wants to leave.
MeaningType Principles(std::uint8_t& visualPage, const LessonsType& lessons);
MeaningType ControlSection(std::uint8_t& visualPage, const LessonsType& lessons);

}  // namespace Dispatchers
