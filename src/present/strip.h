// Strip: the control strip, the row of slanted buttons along the foot of the screen through which
// the user moves through the tutorial. A caller switches on the items that make sense, then waits on
// the strip: it lays the items out from the right edge leftwards, draws them, parks the pointer,
// highlights the item under it and returns the meaning of the item clicked. The strip also owns the
// item labels and the request type that every section, menu and lesson passes up to its caller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "machine/bounded_string.h"
#include "platform/gr_window.h"
#include "platform/screen_types.h"

// The request that the strip, menus, sections and lessons return.
enum class MeaningType : std::uint8_t {
  None = 0,      // nothing to do, or (in a menu) an option was chosen
  GoBack = 1,    // the previous frame
  Quit = 2,      // leave the program
  MainMenu = 3,  // open the main menu
  LastMenu = 4,  // open the menu of the current level
  Licence = 5,   // show the licence notice
  Resume = 6,    // return to where the user was before the menu or notice
  Skip = 7,      // jump over the next part of a lesson
  Next = 8       // the next frame
};

// The name of a meaning as scripts and the trace write it ("Next", "GoBack", ..., "None").
std::string_view MeaningName(MeaningType meaning);

namespace Strip {

constexpr int MaxActiveItemsInStrip = 5;
constexpr int NumberOfItemMeanings = 8;  // GoBack ... Next

// An array over the eight item meanings GoBack ... Next.
template <typename ElementType>
struct ByItemMeaning {
  std::array<ElementType, NumberOfItemMeanings> Items{};

  ElementType& operator[](MeaningType meaning) { return Items[static_cast<std::size_t>(meaning) - 1]; }
  const ElementType& operator[](MeaningType meaning) const {
    return Items[static_cast<std::size_t>(meaning) - 1];
  }
};

struct MeaningDependantInfoEntryType {
  BoundedString<20> Text;       // the item's label
  std::uint16_t TextWidth = 0;  // pixels, worked out each time the strip is set up
};
using MeaningDependantInfoType = ByItemMeaning<MeaningDependantInfoEntryType>;
using ItemsActivatedType = ByItemMeaning<bool>;

enum class HiliteStateType : std::uint8_t { Normal = 0, Hilit = 1 };
enum BoxCornerType : std::uint8_t { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
enum class CursorParkPositionType : std::uint8_t { ParkHigh = 0, ParkOnNextBox = 1 };

struct ColorPairType {
  ColorType Normal = 0, Hilit = 0;
  ColorType operator[](HiliteStateType state) const {
    return state == HiliteStateType::Hilit ? Hilit : Normal;
  }
};
struct StripColorsType {
  ColorPairType MainBox, Outline, Text, TextShadow;
  ColorType MainShadow = 0;
};
struct StripCommonInfoType {
  std::uint16_t Depth = 0;  // box height
  std::uint16_t TopY = 0, BottomY = 0;
  std::int16_t CenterY = 0;
  std::uint16_t Gap = 0;  // between neighbours
  std::uint16_t ShadowDepth = 0, ShadowOffsetX = 0;
  std::uint16_t BottomMargin = 0;  // below the strip
  std::uint16_t SlantOffsetX = 0;  // between the top and bottom ends of a slanted side
  StripColorsType Colors;
};

struct CursorSensitiveRangeType {
  std::int16_t LeftX = 0, RightX = 0;
};
struct StripBoxType {
  std::array<std::int16_t, 4> PointsX{};  // by BoxCornerType: top corners on TopY, bottom on BottomY
  PointType Center;                       // where the label is centred
  CursorSensitiveRangeType CursorSensetiveRectangle;
  MeaningType Meaning = MeaningType::None;
  HiliteStateType HiliteState = HiliteStateType::Normal;
};
struct StripType {
  std::array<StripBoxType, MaxActiveItemsInStrip> ActiveItems{};  // items 1-5 as [0]-[4]; 1 is rightmost
  std::array<std::int16_t, 3> CursorParkPointsX{};                // TopLeft, TopRight, BottomRight
  std::array<std::int16_t, 3> DummyCursorParkPointsX{};           // the same corners
};
struct StripInfoType {
  StripCommonInfoType CommonInfo;
  StripType Strip;
  std::uint8_t NumberOfActiveItemsInStrip = 0;
  std::uint8_t CursorIndex = 0;             // the item the pointer was last on; 0 none
  MeaningType Meaning = MeaningType::None;  // under the pointer at the last test
};

// The labels, loaded by the shell from "main.xtx"; the widths are the strip's.
inline MeaningDependantInfoType TextInfo;
// The caller switches on the items it wants before a wait; every wait switches them all off.
inline ItemsActivatedType ItemsActivatedArray;
inline StripInfoType StripInfo;

void StartModule();  // no labels, no items switched on, no strip laid out

void ZeroStrip();
// The error tone: 40 Hz, then 60 Hz, 100 ms each.
void UhOh();

// Lays out the items switched on, draws the strip on the drawing page, parks the pointer and returns 0
// (no item under the pointer yet). Fatal when no item is on.
std::uint8_t Setup(const GrWindow::ViewportDetailsType& viewport, CursorParkPositionType parkPosition);
// The item under the point, redrawing the highlight when it moved to another item.
MeaningType CheckForCursorInStrip(std::uint8_t& lastItemCursorWasOn, std::int16_t cursorX,
                                  std::int16_t cursorY);

// The standard wait: the pointer slides along the strip only; returns an item's meaning, never None.
MeaningType Control(const GrWindow::ViewportDetailsType& viewport);
// The pointer may roam the screen above the strip; a click anywhere ends the wait, with None when it
// was not on an item.
MeaningType ControlButLetMouseWanderForMousePractice(const GrWindow::ViewportDetailsType& viewport);
// GoBack, LastMenu, Licence and Next, then Control: the strip of every ordinary lesson frame.
MeaningType NextBackLastMenuControl(const GrWindow::ViewportDetailsType& viewport);

// While a loop waits on the strip (its own wait, or the choice loop of Mult), scripts can click the
// active items by meaning (group "strip"); the loop withdraws them when it ends.
void PublishItemsForScripts();
void WithdrawItemsForScripts();

}  // namespace Strip
