// Simulate: the tutorial's one flight simulator. The user flies the hang glider, seen from behind
// against the scenery, with the mouse until a mouse button is pressed: the mouse left and right of
// the screen centre is the pilot's weight shift (roll), up and down the control bar (nose up when
// pushed away). Lessons set the model's switches (GlidModl) to the exercise they want before the call
// and put them back afterwards; nothing else about the loop varies.
#pragma once

#include <cstdint>

#include "platform/gr_window.h"

namespace Simulate {

// Prepares the model, the backdrop and the glider figure for a viewport, at zero bank. Draws nothing.
void StandardBehindViewInitialisations(const GrWindow::ViewportDetailsType& viewport);

// One flight. Viewport is the caller's drawing area, cleared to black on both pages; it comes back
// describing the full screen and made the current viewport. VisualPage follows the page flips.
// SailBuzz sounds the airspeed buzz. A press of the left or right button alone ends the flight; a
// button already held when the flight starts counts only once it has been let go. The timer handler
// and the sound are put back however the flight ends.
void StandardBehindView(GrWindow::ViewportDetailsType& viewport, bool sailBuzz, std::uint8_t& visualPage);

// The buzz of the sail for a pitch attitude: higher the further the nose is down, silent (0) as the
// glider slows towards the stall.
std::uint16_t SailBuzzFrequency(double elevation);

}  // namespace Simulate
