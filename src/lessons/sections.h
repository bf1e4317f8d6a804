// Sections: what the four lessons of the principles section, and the four of the control section,
// share: the marks of the parts worked through since the section was entered, the offset of their
// program-drawn side views, and the section's words. The section menus clear the marks and load
// the words on every entry; the lessons set the marks at their closing frames.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "machine/bounded_string.h"
#include "platform/screen_types.h"
#include "present/global_texts.h"
#include "present/text_types.h"

namespace Sections {

constexpr int PartsInSection = 4;
using PartNumberType = std::uint8_t;  // 1-4; PrinciplesPartType and ControlPartType

// One mark per part, numbered 1-4.
struct PartsDoneType {
  std::array<bool, PartsInSection> Marks{};

  bool& operator[](int part) { return Marks[static_cast<std::size_t>(part - 1)]; }
  bool operator[](int part) const { return Marks[static_cast<std::size_t>(part - 1)]; }
};

struct PrinciplesTextsType {  // from "principl.xtx"
  BoundedString<6> Lift;
  BoundedString<6> Drag;
  BoundedString<15> Performance;
  OverviewArrayType BasicsOverview;
  OverviewArrayType LiftOverview;
  OverviewArrayType DragOverview;
  OverviewArrayType PerfOverview;
};

struct ControlTextsType {  // from "control.xtx"
  BoundedString<30> SectionTitle;
  BoundedString<15> Stability;
  BoundedString<15> Stalls;
  BoundedString<15> Turns;
  OverviewArrayType BasicsOverview;
  OverviewArrayType StabOverview;
  OverviewArrayType StallsOverview;
  OverviewArrayType TurnsOverview;
  QuestionArrayType AllPartsCompleted;
};

template <typename TextsType>
struct SectionType {
  PartsDoneType PartsDone;
  PointType SideViewOffset;
  TextsType CommonTexts;
};

inline SectionType<PrinciplesTextsType> Principles;
inline SectionType<ControlTextsType> Control;

void StartModule();  // no marks, both offsets (0, 0), no words

bool AllPartsDone(const PartsDoneType& partsDone);
void ClearPartsDone(PartsDoneType& partsDone);

// A control lesson's closing frame marks its part done; once all four are done, the marks start
// again from none and the answer is true.
bool MarkControlPartDone(PartNumberType part);
// The closing frame's text, into the screen text: the all-parts-completed page once all four are
// done, otherwise the lesson's own closing block (from the open text file).
void LoadControlClosingText(PartNumberType part, std::uint16_t closingBlock);

}  // namespace Sections
