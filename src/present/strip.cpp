/*
 * Lays out, draws and runs a row of buttons along the foot of the screen and hands back the
 * meaning of the one clicked. Callers switch items on in ItemsActivatedArray; Setup turns them
 * into boxes in StripInfo, and the wait loop tests the pointer against those boxes until a button
 * goes down. StripInfo is shared by all of this, so there is one strip at a time. The labels in
 * TextInfo must be loaded before Setup, which measures them. A finished wait switches the items
 * off, so they are chosen anew for the next one.
 */
#include "present/strip.h"

#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/script_targets.h"
#include "machine/speaker.h"
#include "machine/trace.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/user.h"

// The ordinal is the index, so the names must keep the order of the enumerators, with None first.
std::string_view MeaningName(MeaningType meaning) {
  static constexpr std::array<std::string_view, 9> Names{"None",    "GoBack", "Quit", "MainMenu", "LastMenu",
                                                         "Licence", "Resume", "Skip", "Next"};
  return Names[static_cast<std::size_t>(meaning)];
}

namespace Strip {
namespace {

constexpr std::string_view ScriptGroup = "strip";

// Items count from 1, and 0 means no item, so callers must rule out 0 before they come here.
StripBoxType& Box(int item) {
  return StripInfo.Strip.ActiveItems[static_cast<std::size_t>(item - 1)];
}

// Each measure builds on earlier ones, so the order matters. With 8-pixel letters and 480 rows:
// Depth 10, BottomMargin 9, BottomY 471, ShadowDepth 4, Gap 12, TopY 461, CenterY 466, and in
// VGAHi a slant of 6.
void InitialiseCommonInfo(const GrWindow::ViewportDetailsType& viewport) {
  StripCommonInfoType& info = StripInfo.CommonInfo;
  info = {};
  info.Depth = static_cast<std::uint16_t>(Graph::TextHeight("M") * 4 / 3);
  info.BottomMargin = static_cast<std::uint16_t>(viewport.PixelsDeep / 50);
  info.BottomY = static_cast<std::uint16_t>(viewport.PixelsDeep - info.BottomMargin);
  // The driver is always VGA, whose shadows are half as deep as the margin.
  info.ShadowDepth = static_cast<std::uint16_t>(info.BottomMargin / 2);
  info.ShadowOffsetX = info.ShadowDepth;
  info.Gap = static_cast<std::uint16_t>(3 * info.ShadowOffsetX);
  info.TopY = static_cast<std::uint16_t>(info.BottomY - info.Depth);
  info.CenterY = static_cast<std::int16_t>(info.TopY + info.Depth / 2);
  // Sides lean less where pixels are square (640x480), more where they are flat (640x200).
  switch (InitGraf::GraphMode()) {
    case Graph::VGAMed:
      info.SlantOffsetX = info.Depth;
      break;
    case Graph::VGAHi:
      info.SlantOffsetX = static_cast<std::uint16_t>(2 * info.Depth / 3);
      break;
    default:
      info.SlantOffsetX = static_cast<std::uint16_t>(2 * info.Depth);
      break;
  }
  info.Colors = {
      .MainBox = {7, 63}, .Outline = {56, 7}, .Text = {0, 56}, .TextShadow = {0, 56}, .MainShadow = 0};
}

// The two extra letters leave about one letter of space on each side of the centred label.
// AssembleStrip needs these widths for its corners.
void InitialiseTextWidths() {
  for (auto& entry : TextInfo.Items) {
    entry.TextWidth = static_cast<std::uint16_t>(Graph::TextWidth("MM") + Graph::TextWidth(entry.Text));
  }
}

// The active items from the right edge leftwards, in descending order of meaning: the outer boxes
// lean outwards with a right-angled triangle in the slanted gap beside each, the inner ones stand
// upright.
void AssembleStrip(const GrWindow::ViewportDetailsType& viewport) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  const int slant = info.SlantOffsetX;
  const int gap = info.Gap;
  auto& park = StripInfo.Strip.CursorParkPointsX;
  auto& dummy = StripInfo.Strip.DummyCursorParkPointsX;

  int count = 0;
  for (const bool activated : ItemsActivatedArray.Items)
    count += activated ? 1 : 0;
  // With more than five items on, the five highest meanings are kept, so GoBack is the first to
  // lose its place.
  const int numberOfItems = count < MaxActiveItemsInStrip ? count : MaxActiveItemsInStrip;
  StripInfo.NumberOfActiveItemsInStrip = static_cast<std::uint8_t>(numberOfItems);
  StripInfo.CursorIndex = 0;
  StripInfo.Meaning = MeaningType::None;

  int item = 0;
  for (int ordinal = static_cast<int>(MeaningType::Next); ordinal >= static_cast<int>(MeaningType::GoBack);
       --ordinal) {
    const auto meaning = static_cast<MeaningType>(ordinal);
    if (!ItemsActivatedArray[meaning] || item == MaxActiveItemsInStrip)
      continue;
    ++item;
    StripBoxType& box = Box(item);
    auto& x = box.PointsX;
    const int textWidth = TextInfo[meaning].TextWidth;
    // With 640 columns, slant 6, gap 12 and a text width of 48, the box gets TopRight 630,
    // BottomRight 624, TopLeft 576 and BottomLeft 570. The park triangle gets 558 and 564 on top
    // and 558 below, so its right side runs parallel to the box.
    if (item == 1) {
      x[TopRight] = ToCoord(viewport.PixelsWide - info.ShadowOffsetX - viewport.PixelsWide / 100);
      x[BottomRight] = ToCoord(x[TopRight] - slant);
      x[TopLeft] = ToCoord(x[BottomRight] - textWidth);
      x[BottomLeft] = ToCoord(x[TopLeft] - slant);
      box.CursorSensetiveRectangle = {x[TopLeft], x[TopRight]};
      park[TopRight] = ToCoord(x[TopLeft] - gap);
      park[TopLeft] = ToCoord(park[TopRight] - slant);
      park[BottomRight] = park[TopLeft];
    } else if (item == numberOfItems) {
      // The last box mirrors the first. If the left edge of its neighbour is at 498, the dummy
      // triangle spans 480 to 486 on top with its foot at 486; the box runs from 414 to 468 on top
      // and from 420 to 474 below. The pointer range, 420 to 468, is inside the box at every
      // height.
      dummy[TopRight] = ToCoord((numberOfItems <= 2 ? park[TopLeft] : Box(item - 1).PointsX[TopLeft]) - gap);
      dummy[TopLeft] = ToCoord(dummy[TopRight] - slant);
      dummy[BottomRight] = dummy[TopRight];
      x[TopRight] = ToCoord(dummy[TopLeft] - gap);
      x[BottomRight] = ToCoord(dummy[BottomRight] - gap);
      x[BottomLeft] = ToCoord(x[TopRight] - textWidth);
      x[TopLeft] = ToCoord(x[BottomLeft] - slant);
      box.CursorSensetiveRectangle = {x[BottomLeft], x[TopRight]};
    } else {
      // The triangle stands only between items 1 and 2. Its left side is upright, so both right
      // corners come out equal.
      const bool besidePark = item == 2;
      x[TopRight] = ToCoord((besidePark ? park[TopLeft] : Box(item - 1).PointsX[TopLeft]) - gap);
      x[BottomRight] = ToCoord((besidePark ? park[BottomRight] : Box(item - 1).PointsX[BottomLeft]) - gap);
      x[TopLeft] = ToCoord(x[BottomRight] - textWidth);
      x[BottomLeft] = x[TopLeft];
      box.CursorSensetiveRectangle = {x[TopLeft], x[BottomRight]};
    }
    // Halfway between opposite corners is the middle of a slanted box too: 576 and 624 give 600.
    // The label sits slightly below mid-height.
    box.Center = {ToCoord(x[TopLeft] + (x[BottomRight] - x[TopLeft]) / 2),
                  ToCoord(info.TopY + (info.BottomY - info.TopY) * 3 / 5)};
    box.Meaning = meaning;
    box.HiliteState = HiliteStateType::Normal;
  }
}

// Takes one to four corners. The first is repeated at the end because DrawPoly does not close the
// figure itself.
void FillAndOutline(std::span<const PointType> body, ColorType fillColor, ColorType outlineColor) {
  Graphics::FilledPolygon(body, fillColor);
  Graph::SetColor(outlineColor);
  std::array<PointType, 5> outline{};
  for (std::size_t i = 0; i < body.size(); ++i)
    outline[i] = body[i];
  outline[body.size()] = body[0];
  Graph::DrawPoly(std::span<const PointType>(outline.data(), body.size() + 1));
}

// Must run before the body is painted, or the shadow would cover it.
void FillShadow(std::span<const PointType> body) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  std::array<PointType, 4> shadow{};
  for (std::size_t i = 0; i < body.size(); ++i) {
    shadow[i] = {ToCoord(body[i].X + info.ShadowOffsetX), ToCoord(body[i].Y + info.ShadowDepth)};
  }
  Graphics::FilledPolygon(std::span<const PointType>(shadow.data(), body.size()), info.Colors.MainShadow);
}

void DisplayTriangle(const std::array<std::int16_t, 3>& pointsX) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  const std::array<PointType, 3> body{{{pointsX[TopLeft], ToCoord(info.TopY)},
                                       {pointsX[TopRight], ToCoord(info.TopY)},
                                       {pointsX[BottomRight], ToCoord(info.BottomY)}}};
  FillShadow(body);
  FillAndOutline(body, info.Colors.MainBox.Normal, info.Colors.Outline.Normal);
}

// Paints a box in the colours of its HiliteState. A highlight change passes withShadow false,
// since the box has not moved and its shadow is already there.
void DisplayActiveItem(int item, bool withShadow) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  const StripBoxType& box = Box(item);
  const HiliteStateType state = box.HiliteState;
  // Read once, so that hiding and showing stay paired around the drawing.
  const bool cursorWasShown = User::CursorRequired;
  if (cursorWasShown)
    User::HideMouseCursor();
  const auto& x = box.PointsX;
  const std::array<PointType, 4> body{{{x[TopLeft], ToCoord(info.TopY)},
                                       {x[TopRight], ToCoord(info.TopY)},
                                       {x[BottomRight], ToCoord(info.BottomY)},
                                       {x[BottomLeft], ToCoord(info.BottomY)}}};
  if (withShadow)
    FillShadow(body);
  FillAndOutline(body, info.Colors.MainBox[state], info.Colors.Outline[state]);
  Graph::SetColor(info.Colors.Text[state]);
  Graph::SetTextJustify(Graph::CenterText, Graph::CenterText);
  Graph::OutTextXY(box.Center.X, box.Center.Y, TextInfo[box.Meaning].Text);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  if (cursorWasShown)
    User::ShowMouseCursor();
}

void DisplayStrip() {
  const int numberOfItems = StripInfo.NumberOfActiveItemsInStrip;
  Graph::SetLineStyle(Graph::SolidLn, 0, Graph::NormWidth);
  // A single item has no dummy triangle laid out for it, so neither triangle is drawn.
  if (numberOfItems > 1) {
    DisplayTriangle(StripInfo.Strip.CursorParkPointsX);
    DisplayTriangle(StripInfo.Strip.DummyCursorParkPointsX);
  }
  if (numberOfItems < 1)
    InitGraf::Abort("UNIT Strip, PROC DisplayStrip; numberOfActiveItemsInStrip < 1.");
  for (int item = numberOfItems; item >= 1; --item)
    DisplayActiveItem(item, true);
}

// The pointer goes a third of the way along item 1 (594 for a range of 576 to 630), or two box
// heights above the strip.
void ParkPointerCursor(CursorParkPositionType parkPosition) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  const std::int16_t parkX = StripInfo.Strip.CursorParkPointsX[TopLeft];
  if (parkPosition == CursorParkPositionType::ParkOnNextBox) {
    const CursorSensitiveRangeType& range = Box(1).CursorSensetiveRectangle;
    User::MoveMouse(ToCoord(range.LeftX + (range.RightX - range.LeftX) / 3), ToCoord(info.TopY));
  } else {
    User::MoveMouse(parkX, ToCoord(info.TopY - 2 * info.Depth));
  }
  // Tests the corner of the park triangle, whichever position was chosen: it must lie outside
  // every item's range. CursorIndex is still 0 here, so nothing is redrawn.
  if (CheckForCursorInStrip(StripInfo.CursorIndex, parkX, ToCoord(info.TopY)) != MeaningType::None) {
    InitGraf::Abort("UNIT Strip, PROC ParkPointerCursor failed.");
  }
}

MeaningType GutsOfControl(const GrWindow::ViewportDetailsType& viewport, bool confineCursor,
                          CursorParkPositionType parkPosition) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  StripInfo.CursorIndex = Setup(viewport, parkPosition);
  // A press that ended the previous wait may still be held, and would count at once as a click
  // here.
  while (!User::BothReleased()) {
  }
  User::ActivateCursor(User::CursorRequired);
  User::ConfineMouseHoriz(10, Box(1).CursorSensetiveRectangle.RightX);
  User::ConfineMouseVert(10, info.CenterY);
  PublishItemsForScripts();

  if (confineCursor) {
    User::ConfineMouseVert(info.CenterY, info.CenterY);
    // A fresh press that lands on no box is answered with the error tone, once per press; a button
    // held on from that press, or both buttons together, make no further sound.
    bool wasDown = false;
    while (true) {
      User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
      const MeaningType meaning = CheckForCursorInStrip(StripInfo.CursorIndex, User::MouseX, User::MouseY);
      const bool down = User::SingleButton(User::MouseButton);
      // Only the present state counts, so a button pressed in a gap and slid onto a box also
      // chooses it.
      if (down && meaning != MeaningType::None)
        break;
      if (down && !wasDown)
        UhOh();
      wasDown = down;
    }
    User::ConfineMouseVert(0, static_cast<std::int16_t>(InitGraf::MaxY()));
  } else {
    do {
      User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
      CheckForCursorInStrip(StripInfo.CursorIndex, User::MouseX, User::MouseY);
    } while (!User::SingleButton(User::MouseButton));
  }

  WithdrawItemsForScripts();
  User::UnconfineMouse();
  User::DeactivateCursor(User::CursorRequired);
  // Clears the switches only; Meaning still holds the answer returned below.
  ZeroStrip();
  Trace::Event({"strip", MeaningName(StripInfo.Meaning)});
  return StripInfo.Meaning;
}

}  // namespace

void StartModule() {
  TextInfo = {};
  ItemsActivatedArray = {};
  StripInfo = {};
}

void ZeroStrip() {
  ItemsActivatedArray = {};
}

void UhOh() {
  Speaker::Sound(40);
  Clock::Delay(100);
  Speaker::Sound(60);
  Clock::Delay(100);
  Speaker::NoSound();
}

// The corners need the measures and the label widths, and drawing and parking need the corners, so
// this order is fixed. The 0 returned is the starting value for lastItemCursorWasOn.
std::uint8_t Setup(const GrWindow::ViewportDetailsType& viewport, CursorParkPositionType parkPosition) {
  InitialiseCommonInfo(viewport);
  InitialiseTextWidths();
  AssembleStrip(viewport);
  DisplayStrip();
  ParkPointerCursor(parkPosition);
  return 0;
}

// lastItemCursorWasOn goes in and out, and must be 0 or an item of the present strip. Boxes are
// redrawn only when it changes: moving from item 2 into a gap restores item 2 and stores 0.
// Meaning is set on every call, even when nothing is redrawn.
MeaningType CheckForCursorInStrip(std::uint8_t& lastItemCursorWasOn, std::int16_t cursorX,
                                  std::int16_t cursorY) {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  std::uint8_t found = 0;
  if (cursorY >= info.TopY && cursorY <= info.BottomY) {
    for (int item = 1; item <= StripInfo.NumberOfActiveItemsInStrip && found == 0; ++item) {
      const CursorSensitiveRangeType& range = Box(item).CursorSensetiveRectangle;
      if (cursorX >= range.LeftX && cursorX <= range.RightX)
        found = static_cast<std::uint8_t>(item);
    }
  }
  if (found != lastItemCursorWasOn) {
    if (lastItemCursorWasOn != 0) {
      Box(lastItemCursorWasOn).HiliteState = HiliteStateType::Normal;
      DisplayActiveItem(lastItemCursorWasOn, false);
    }
    if (found != 0) {
      Box(found).HiliteState = HiliteStateType::Hilit;
      DisplayActiveItem(found, false);
    }
    lastItemCursorWasOn = found;
  }
  StripInfo.Meaning = found != 0 ? Box(found).Meaning : MeaningType::None;
  return StripInfo.Meaning;
}

MeaningType Control(const GrWindow::ViewportDetailsType& viewport) {
  return GutsOfControl(viewport, true, CursorParkPositionType::ParkOnNextBox);
}

MeaningType ControlButLetMouseWanderForMousePractice(const GrWindow::ViewportDetailsType& viewport) {
  return GutsOfControl(viewport, false, CursorParkPositionType::ParkHigh);
}

// Adds to what the caller has already switched on, so one more item, such as Skip, still fits
// within the five.
MeaningType NextBackLastMenuControl(const GrWindow::ViewportDetailsType& viewport) {
  for (const MeaningType item :
       {MeaningType::GoBack, MeaningType::LastMenu, MeaningType::Licence, MeaningType::Next}) {
    ItemsActivatedArray[item] = true;
  }
  return Control(viewport);
}

// Publishes the middle of the range that CheckForCursorInStrip tests, so a click there hits the
// item: 576 to 630 gives 603. Setup must have run.
void PublishItemsForScripts() {
  const StripCommonInfoType& info = StripInfo.CommonInfo;
  for (int item = 1; item <= StripInfo.NumberOfActiveItemsInStrip; ++item) {
    const StripBoxType& box = Box(item);
    const CursorSensitiveRangeType& range = box.CursorSensetiveRectangle;
    ScriptTargets::Publish(ScriptGroup, MeaningName(box.Meaning),
                           {(range.LeftX + range.RightX) / 2, info.CenterY});
  }
}

void WithdrawItemsForScripts() {
  ScriptTargets::ClearGroup(ScriptGroup);
}

}  // namespace Strip
