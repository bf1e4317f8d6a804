// SectionMenu: the menu of a section of four lessons (principles, control), drawn from its layout:
// four framed options over the section's picture, the overview box, the version panel and the
// title. The principles and control units give their layouts; the menu answers as the main menu
// does, with the part chosen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "platform/screen_types.h"
#include "present/pcx_disp.h"
#include "present/strip.h"
#include "present/text_types.h"
#include "shell/common.h"

namespace SectionMenu {

constexpr int NumberOfOptions = Sections::PartsInSection;

struct OptionLayoutType {
  PointType LabelAt;
  ColorType LabelDull, LabelHilite;
  RectangleType Rectangle;
  ColorType RectangleDull, RectangleHilite;
};

// A line of the title in double size: first in its shadow colour, then in white two pixels up and
// left. Centred across the screen when Centred, else from X.
struct TitleLineType {
  std::string_view Text;
  std::int16_t X = 0, Y = 0;
  bool Centred = false;
  ColorType ShadowColor = 0;
};

struct LayoutType {
  std::string_view MenuName;   // in the trace: "menu PrinciplesMenu"
  std::string_view FaultName;  // in the report of a request it cannot handle
  PcxDisp::ImageIdentifierType Picture;
  std::array<OptionLayoutType, NumberOfOptions> Options;
  ColorType BlankColor;  // of the overview box and the version panel
  RectangleType VersionPanel;
  PointType VersionAt;  // of the version's shadow
  // Principles only: the panel's colour slot turns orange, and the colours restored after showing
  // keep the text backdrop's.
  bool OrangePanel = false;
};

// The menu's words: the four option labels and their overviews, the title lines.
struct WordsType {
  std::array<std::string_view, NumberOfOptions> Labels;
  std::array<QuestionArrayType, NumberOfOptions> Overviews;
  std::array<TitleLineType, 2> Title;
  int TitleLines = 1;
};

// None: a part was chosen, now in part. Resume: the user wants to go back. Licence and MainMenu are
// answered here (the notice, the main menu) and their result is returned.
MeaningType GutsOfSectionMenu(const LayoutType& layout, const WordsType& words, std::uint8_t& visualPage,
                              Sections::PartNumberType& part, bool resumeRequired);

// The level of a section's lessons: its menu opens on the part; a lesson ends on None or Quit, or
// once a main section other than this one has been chosen.
using MenuFunctionType = MeaningType (*)(std::uint8_t& visualPage, Sections::PartNumberType& part);
LessonFrames::LevelType SectionLevel(MenuFunctionType menu, Sections::PartNumberType& part,
                                     Common::MainSectionType section);

}  // namespace SectionMenu
