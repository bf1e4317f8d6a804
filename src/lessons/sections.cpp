#include "lessons/sections.h"

#include <algorithm>

#include "present/disk_text.h"

namespace Sections {

void StartModule() {
  Principles = {};
  Control = {};
}

bool AllPartsDone(const PartsDoneType& partsDone) {
  return std::all_of(partsDone.Marks.begin(), partsDone.Marks.end(), [](bool done) { return done; });
}

void ClearPartsDone(PartsDoneType& partsDone) {
  partsDone.Marks.fill(false);
}

bool MarkControlPartDone(PartNumberType part) {
  Control.PartsDone[part] = true;
  if (!AllPartsDone(Control.PartsDone))
    return false;
  ClearPartsDone(Control.PartsDone);
  return true;
}

void LoadControlClosingText(PartNumberType part, std::uint16_t closingBlock) {
  if (MarkControlPartDone(part)) {
    ScreenText.StringsArray = Control.CommonTexts.AllPartsCompleted;
  } else {
    DiskText::LoadText(closingBlock);
  }
}

}  // namespace Sections
