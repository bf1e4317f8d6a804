// MainMenu: the screen from which the user picks one of the seven main sections, reached from every
// section, section menu and the mouse guide; and the licence notice, reachable from every strip that
// offers Licence.
#pragma once

#include <cstdint>

#include "present/global_texts.h"
#include "present/strip.h"
#include "present/text_types.h"
#include "shell/common.h"

namespace MainMenu {

// The main menu, always with Resume. None: the user chose a section, now in mainSection, and
// ExitToNewMainSection is set. Resume or Quit: ExitToNewMainSection is cleared. Licence: the notice
// was shown and its Resume comes back, ExitToNewMainSection as it was.
MeaningType MenuMain(std::uint8_t& visualPage, Common::MainSectionType& mainSection);

// The licence notice on a text page, until the user resumes; the caller redraws its own screen.
MeaningType LicenceDisplay(std::uint8_t& visualPage);

// An overview as a menu's overview box takes it.
QuestionArrayType OverviewText(const OverviewArrayType& overview);

}  // namespace MainMenu
