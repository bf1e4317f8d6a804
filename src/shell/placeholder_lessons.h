// PlaceholderLessons: stand-ins for the sections still being written. Each shows one page, the
// section's overview from the main menu, with the lesson strip, between the menu frames of its
// level, as the section itself will.
#pragma once

#include "lessons/lesson_frames.h"

namespace PlaceholderLessons {

extern const LessonFrames::LessonType PartsSection;

}  // namespace PlaceholderLessons
