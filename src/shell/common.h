// Common: the state the shell's sections share (which main section runs next, and whether the user
// has just chosen a new one in the main menu, which makes every lesson and menu give up so that
// control unwinds to the section loop), and the loading of the words that many screens share.
#pragma once

#include <cstdint>

#include "present/global_texts.h"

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

// Block numbers of the shared words in "main.xtx".
struct TextIndexType {
  std::uint16_t StripBlock = 30;
  std::uint16_t CommonBlock1 = 35;
  std::uint16_t CommonBlock2 = 36;
  std::uint16_t SectionTitles = 37;
  std::uint16_t Wait = 40;
  std::uint16_t IntroToFlying = 47;
  std::uint16_t VersionBlock = 52;
  std::uint16_t PromptForUnitPcxFx = 55;
  std::uint16_t TerminatedDueToFatal = 90;
  std::uint16_t MultBlock = 100;
  std::uint16_t MainMenuOverviewInstruct = 110;
  std::uint16_t GliderTitleForMenu = 115;
  std::uint16_t GliderOverview = 120;
  std::uint16_t AirspeedTitleForMenu = 130;
  std::uint16_t AirspeedOverview = 150;
  std::uint16_t PrinciplesTitleForMainMenu = 160;
  std::uint16_t PrinciplesOverview = 180;
  std::uint16_t ControlTitleForMainMenu = 185;
  std::uint16_t ControlOverview = 190;
  std::uint16_t PublicationsOverview = 200;
  std::uint16_t AboutTitleForMenu = 210;
  std::uint16_t AboutOverview = 220;
  std::uint16_t GuideTitleForMenu = 230;
  std::uint16_t GuideOverview = 240;
  std::uint16_t GeneralOverviewInstruct = 250;
};
constexpr TextIndexType TextIndex;

// With "main.xtx" open, in this order: the strip labels, the captions, titles and prompts, the
// fatal report's lines; then the question words and the main menu's titles and overviews.
void LoadGlobalTexts1();
void LoadGlobalTexts2();

// The lines of a block of the open text file into an overview; lines the block lacks stay empty.
void LoadOverview(std::uint16_t block, OverviewArrayType& overview);

}  // namespace Common
