// Demonstrations: the steps that the lessons' direct-manipulation demonstrations share. The screen
// is drawn once on each page; then the user moves the mouse and the figure follows at once, without
// the flight model, redrawn in a band below the strap on the hidden page and shown by a flip, until
// a mouse button is pressed. The foot of the screen is then cleared for the text that says what the
// user saw. Also the strap over the lessons' own pictures and the offset of their profile drawings.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "machine/bounded_string.h"
#include "platform/gr_window.h"
#include "platform/screen_types.h"
#include "present/text_types.h"

namespace Demonstrations {

// The light cyan that the demonstrations and the lessons' pictures stand on.
constexpr ColorType BackgroundColor = 59;
// The foot of the band that a demonstration redraws; the text under it stays.
constexpr std::int16_t BandBottom = 270;

// "Title - Subtitle", as the strap over a lesson's own pictures reads.
using CombinedTitleType = BoundedString<40>;
CombinedTitleType CombinedTitle(std::string_view title, std::string_view subtitle);

// The strap over a lesson's own pictures: the title embossed in light cyan, with white and cyan edges.
void Strap(std::string_view title);

// The same screen on both pages: each in turn drawn on the hidden page and shown (and afterFlip
// run, when given), so that the pictures that follow need redraw only what changes.
void OnBothPages(std::uint8_t& visualPage, const std::function<void()>& drawScreen,
                 const std::function<void()>& afterFlip = {});

// Waits until both buttons are released; then, until the left or the right button alone is
// pressed, reads the mouse, draws the picture on the hidden page and shows it, once a display
// refresh.
void UntilPressed(std::uint8_t& visualPage, const std::function<void()>& drawPicture);
// The usual demonstration: each picture is the band from the strap down to bandBottom filled with
// the background and the figure drawn over it.
void Demonstrate(const GrWindow::ViewportDetailsType& viewport, std::uint8_t& visualPage,
                 ColorType background, const std::function<void()>& drawFigure,
                 std::int16_t bandBottom = BandBottom);

// The mouse as an angle, in radians. Pitch: 0 at the middle row, up to 20 degrees at the top and
// bottom, positive (nose down) below the middle. Roll or yaw: 0 at the middle column, up to 22.5
// degrees at the sides, negative (a right bank, or the nose to the right) right of the middle.
double PitchAngle(std::int16_t mouseY);
double RollOrYawAngle(std::int16_t mouseX);
// The pointer moved to the middle row, or to the middle column, where the angle is 0.
void MouseToMiddleRow();
void MouseToMiddleColumn();

// Where the lessons' profile drawings stand: an eighth of the screen right and up (79, -43).
PointType ProfileOffset(const GrWindow::ViewportDetailsType& viewport);

// Lines kept for both pages written with their top-left corner at (x, y); the screen text's lines
// are left empty, as after any text at a point.
void ShowLinesXY(const QuestionArrayType& lines, std::int16_t x, std::int16_t y);
// After a demonstration: the foot of the screen, right of the left margin, cleared to the
// background for the result text.
void ClearFootForResult(const GrWindow::ViewportDetailsType& viewport, ColorType background);

}  // namespace Demonstrations
