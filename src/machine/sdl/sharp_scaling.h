// SharpScaling: the window's picture computed on the CPU, the same picture that the renderer's two
// passes make on graphics hardware: the screen through its palette, with the cursor, enlarged by
// whole numbers with nearest-neighbour to WindowLayout::SharpSize, then linearly to the picture's
// rectangle, with black around it. Edges stay sharp and rows even: only where two screen pixels
// meet are colours mixed.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/graph.h"
#include "machine/mouse_driver.h"
#include "machine/sdl/window_layout.h"

namespace SharpScaling {

// Keeps its tables and rows from one picture to the next of the same size.
class Scaler {
 public:
  // Pixels holds window.Height rows of pitch 32-bit XRGB8888 pixels each (pitch >= window.Width).
  // No cursor when null.
  void Paint(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor,
             WindowLayout::Size window, std::uint32_t* pixels, int pitch);

  // Where a picture pixel takes its colour from along one axis: Weight 256ths of Second, the rest of
  // First (indices of screen pixels).
  struct Sample {
    int First = 0, Second = 0;
    std::uint32_t Weight = 0;
    friend bool operator==(const Sample&, const Sample&) = default;
  };
  // The samples of an axis of screenLength pixels enlarged wholeTimes and then shown over
  // pictureLength pixels, with the linear filter of graphics hardware (texel centres, edges clamped).
  static std::vector<Sample> Samples(int screenLength, int wholeTimes, int pictureLength);

 private:
  WindowLayout::Size Screen, Window;
  std::vector<Sample> Across, Down;
  std::vector<std::uint32_t> Coloured;  // the screen through its palette
  std::vector<std::uint32_t> Rows;      // two screen rows stretched across, for the rows in use
  int RowIn[2] = {-1, -1};
};

}  // namespace SharpScaling
