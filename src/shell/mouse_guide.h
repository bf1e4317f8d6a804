// MouseGuide: the offer of the guided tour of the mouse, the control strip, menus, questions,
// simulations and the main menu, and the tour itself. It follows the opening, and it is the main
// section MousePracSection, so the user can take it again from the main menu.
#pragma once

#include <cstdint>

#include "present/strip.h"
#include "shell/common.h"

namespace MouseGuide {

// Block numbers of the guide in "main.xtx". MouseEnd is kept but not shown.
struct TextIndexType {
  std::uint16_t WhereToNext = 500;
  std::uint16_t GuideOffer = 600;
  std::uint16_t MouseTitle = 610;
  std::uint16_t ControlByMouse = 620;
  std::uint16_t Buttons = 630;
  std::uint16_t FlatSurface = 640;
  std::uint16_t Cursor = 645;
  std::uint16_t MouseAxes = 650;
  std::uint16_t PracticeOnGraph = 660;
  std::uint16_t MouseRough = 670;
  std::uint16_t ControlStripTitle = 680;
  std::uint16_t UseOfStrip = 690;
  std::uint16_t MenusTitle = 800;
  std::uint16_t MenuDriven = 810;
  std::uint16_t MenuBox = 820;
  std::uint16_t QuestionsTitle = 850;
  std::uint16_t QuestionsBody = 865;
  std::uint16_t PracticeQuestion = 870;
  std::uint16_t PracticeOptions = 880;
  std::uint16_t CorrectFb = 890;
  std::uint16_t WrongFb = 900;
  std::uint16_t QsAreLearningAid = 940;
  std::uint16_t SimulationsTitle = 1000;
  std::uint16_t Sims1 = 1010;
  std::uint16_t Sims2 = 1020;
  std::uint16_t NextForSim = 1030;
  std::uint16_t TheMainMenuTitle = 1100;
  std::uint16_t MainMenuMainSections = 1110;
  std::uint16_t MainMenuMinorSections = 1120;
  std::uint16_t Incidentally = 1125;
  std::uint16_t WorkInOrder = 1130;
  std::uint16_t GoThruMoreThanOnce = 1140;
  std::uint16_t Lastly = 1160;
  std::uint16_t MouseEnd = 1170;
};
constexpr TextIndexType TextIndex;

// The right answer of the practice question.
constexpr int PracticeQuestionCorrectOption = 6;

// Opens "main.xtx" and closes it again on the way out. None: a main section was chosen in the main
// menu (mainSectionReturned); Quit: the user wants to leave.
MeaningType MousePracticeOffer(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned);

}  // namespace MouseGuide
