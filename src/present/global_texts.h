// GlobalTexts: the words that many screens share (captions, labels, question prompts, section titles,
// the main menu's titles and overviews, the licence notice), read once from "main.xtx" at start-up.
// This is the record only; the shell's loaders fill it.
#pragma once

#include <array>
#include <cstddef>

#include "machine/bounded_string.h"
#include "present/text_types.h"

// A few lines numbered from 1, as the texts number them.
template <typename LineType, int Count>
struct NumberedLinesType {
  std::array<LineType, static_cast<std::size_t>(Count)> Lines{};

  LineType& operator[](int line) { return Lines[static_cast<std::size_t>(line - 1)]; }
  const LineType& operator[](int line) const { return Lines[static_cast<std::size_t>(line - 1)]; }
};

constexpr int OverviewLines = 11;

// What a menu's overview box shows while the pointer rests on an option.
using OverviewArrayType = NumberedLinesType<BoundedString<30>, OverviewLines>;

struct MainMenuTextsType {
  BoundedString<24> GliderTitle;
  BoundedString<24> ControlTitle;
  BoundedString<24> AboutTitle;
  BoundedString<24> GuideTitle;
  NumberedLinesType<BoundedString<24>, 3> AirspeedTitle;
  NumberedLinesType<BoundedString<24>, 2> PrinciplesTitle;
  OverviewArrayType OverviewInstruct;
  OverviewArrayType GliderOverview;
  OverviewArrayType AirspeedOverview;
  OverviewArrayType PrinciplesOverview;
  OverviewArrayType ControlOverview;
  OverviewArrayType PublicationsOverview;
  OverviewArrayType AboutOverview;
  OverviewArrayType GuideOverview;
};

struct GlobalTextsType {
  BoundedString<30> AirspeedMph;
  BoundedString<15> DragForceLb;
  BoundedString<15> ProfileDragText;
  BoundedString<15> InducedDragText;
  BoundedString<15> TotalDragText;
  BoundedString<6> Lift;
  BoundedString<6> Drag;
  BoundedString<6> Weight;
  BoundedString<6> Basics;
  BoundedString<15> Aerodynamic;
  BoundedString<15> TotalForce;
  BoundedString<15> Vertical;
  BoundedString<15> Resultant;
  BoundedString<15> GlideAngle;
  NumberedLinesType<BoundedString<15>, 2> DirectionOfFlight;
  BoundedString<80> YouHaveControl;
  BoundedString<35> WhichOfTheFollowingAreCorrect;
  BoundedString<35> WhichOfTheFollowingIsCorrect;
  BoundedString<24> NoneOfTheAbove;
  BoundedString<24> NeitherOfTheAbove;
  BoundedString<24> SelectOneOfTheAbove;
  BoundedString<7> Correct;
  BoundedString<25> MouseAndProgramGuide;
  BoundedString<15> TheAircraft;
  BoundedString<40> AirspeedSectionTitle;
  BoundedString<12> Principles;
  BoundedString<13> OfGliding;
  BoundedString<25> AerodynamicsAndEngines;  // Principles, a blank and OfGliding
  BoundedString<15> Control;
  BoundedString<4> AndText;
  BoundedString<15> Stability;
  BoundedString<15> Publications;
  BoundedString<20> AboutThisProgram;
  BoundedString<15> PleaseWait;
  BoundedString<35> ProgramTitle;
  BoundedString<15> VersionAndNumber;
  NumberedLinesType<TextStringType, 2> PromptForUnitPcxFx;
  MainMenuTextsType MainMenu;
  OverviewArrayType GeneralOverviewInstruct;
  QuestionArrayType OnlineLicence;  // the licence notice, filled by the opening
};

// The one record, filled at start-up and read everywhere after.
inline GlobalTextsType GlobalTexts;
