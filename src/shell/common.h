// Common: the state the shell's sections share: which main section runs next, and whether the user
// has just chosen a new one in the main menu (which makes every lesson and menu give up, so that
// control unwinds to the section loop).
#pragma once

#include <cstdint>

namespace Common {

enum class MainSectionType : std::uint8_t {
  PartsSection = 0,
  SpeedsSection = 1,
  PrinciplesSection = 2,
  ControlSection = 3,
  ReadingSection = 4,
  AboutSection = 5,
  MousePracSection = 6
};

inline MainSectionType Section = MainSectionType::MousePracSection;
inline bool ExitToNewMainSection = true;

void StartModule();  // the start values above

}  // namespace Common
