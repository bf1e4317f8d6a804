/*
 * Draws straight lines by integer error stepping along the longer axis. Draw picks that axis,
 * solves for the range of steps that fall inside the clip rectangle, and sets up the error term as
 * if the line had been stepped from its true start. Walk then plots that range without any further
 * bounds test, so the range must be right before it is called. Solid horizontal lines in copy mode
 * are filled as one run instead.
 */
#include "machine/graph_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>

#include "machine/rounded_division.h"

namespace GraphLine {
namespace {

using Wide = std::int64_t;

// Serves both ways: as a first step it lies past the end of any shorter line, and as a last step
// it sets no limit.
constexpr Wide NoStep = std::numeric_limits<int>::max();

using RoundedDivision::CeilDivide;

// The minor offset at step i is floor((2 i minor + major) / (2 major)), never falling as i grows, so
// the steps that keep it within [low, high] form one range.
Wide FirstStepWithOffsetAtLeast(Wide low, Wide major, Wide minor) {
  // A line with no minor movement stays at offset 0, and the division below would be by zero.
  if (minor == 0)
    return low <= 0 ? 0 : NoStep;
  // From 2 i minor >= (2 low - 1) major. With major 10, minor 3 and low 2 this gives ceil(30 / 6)
  // = 5; step 4 still has offset 1.
  return CeilDivide((2 * low - 1) * major, 2 * minor);
}

Wide LastStepWithOffsetAtMost(Wide high, Wide major, Wide minor) {
  if (minor == 0)
    return high >= 0 ? NoStep : -1;
  // One less than the first step whose offset reaches high + 1: with major 10, minor 3 and high 2,
  // ceil(50 / 6) - 1 = 8.
  return CeilDivide((2 * high + 1) * major, 2 * minor) - 1;
}

struct Range {
  Wide First = 0, Last = -1;
};

// The offsets k for which start + direction * k lies within [low, high].
Range OffsetsWithin(int start, int direction, int low, int high) {
  if (direction > 0)
    return {Wide{low} - start, Wide{high} - start};
  // Going backwards the bounds swap: from 10 with limits 0 to 7, k runs from 3 to 10.
  return {Wide{start} - high, Wide{start} - low};
}

// At step i the error is (2 i minor + major) mod (2 major). As minor never exceeds major, one
// subtraction per step restores that range. The pattern bit comes from i itself, counted from the
// line's true start, so clipping doesn't shift the dashes.
template <bool Xor, bool Patterned>
void Walk(std::uint8_t* pixels, std::ptrdiff_t at, std::ptrdiff_t majorStep, std::ptrdiff_t minorStep,
          Wide first, Wide last, Wide twiceMajor, Wide twiceMinor, Wide error, std::uint8_t value,
          std::uint16_t pattern) {
  for (Wide i = first; i <= last; ++i) {
    if (!Patterned || ((pattern >> (15 - (i & 15))) & 1U) != 0) {
      if constexpr (Xor) {
        pixels[at] ^= value;
      } else {
        pixels[at] = value;
      }
    }
    at += majorStep;
    error += twiceMinor;
    if (error >= twiceMajor) {
      error -= twiceMajor;
      at += minorStep;
    }
  }
}

}  // namespace

void Draw(const GraphSurface::Surface& surface, int x1, int y1, int x2, int y2, std::uint8_t value,
          std::uint16_t pattern, Write write) {
  const GraphSurface::ClipRect& clip = surface.Clip;
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const Wide major = xMajor ? std::abs(dx) : std::abs(dy);
  const Wide minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int majorDirection = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorDirection = (xMajor ? dy : dx) < 0 ? -1 : 1;

  // A single point has no direction to step in, and the division by twiceMajor would be by zero.
  // It counts as step 0, hence pattern bit 15.
  if (major == 0) {
    if ((pattern & 0x8000U) == 0 || !clip.Contains(x1, y1))
      return;
    std::uint8_t& pixel = *surface.At(x1, y1);
    pixel = write == Write::Xor ? static_cast<std::uint8_t>(pixel ^ value) : value;
    return;
  }

  const Wide twiceMajor = 2 * major;
  Wide first = 0;
  Wide last = major;
  Wide offset = 0;
  Wide error = major;
  // With both ends inside the rectangle the whole line is inside, and the starting values above
  // already describe step 0.
  if (!clip.Contains(x1, y1) || !clip.Contains(x2, y2)) {
    const Range alongMajor = xMajor ? OffsetsWithin(x1, majorDirection, clip.Left, clip.Right)
                                    : OffsetsWithin(y1, majorDirection, clip.Top, clip.Bottom);
    const Range alongMinor = xMajor ? OffsetsWithin(y1, minorDirection, clip.Top, clip.Bottom)
                                    : OffsetsWithin(x1, minorDirection, clip.Left, clip.Right);
    first = std::max({first, alongMajor.First, FirstStepWithOffsetAtLeast(alongMinor.First, major, minor)});
    last = std::min({last, alongMajor.Last, LastStepWithOffsetAtMost(alongMinor.Last, major, minor)});
    if (first > last)
      return;
    // Jumps straight to the state at the first visible step: with major 10, minor 3 and first 5,
    // the numerator 40 gives offset 2 and error 0.
    const Wide numerator = 2 * first * minor + major;
    offset = numerator / twiceMajor;
    error = numerator % twiceMajor;
  }
  const Wide majorPosition = (xMajor ? x1 : y1) + majorDirection * first;
  const Wide minorPosition = (xMajor ? y1 : x1) + minorDirection * offset;
  const Wide x = xMajor ? majorPosition : minorPosition;
  const Wide y = xMajor ? minorPosition : majorPosition;
  const std::ptrdiff_t rowStep = surface.Width;
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y * surface.Width + x);
  const std::ptrdiff_t majorStep = xMajor ? majorDirection : majorDirection * rowStep;
  const std::ptrdiff_t minorStep = xMajor ? minorDirection * rowStep : minorDirection;
  const Wide twiceMinor = 2 * minor;

  const bool patterned = pattern != SolidPattern;
  if (write == Write::Xor) {
    if (patterned) {
      Walk<true, true>(surface.Pixels, at, majorStep, minorStep, first, last, twiceMajor, twiceMinor, error,
                       value, pattern);
    } else {
      Walk<true, false>(surface.Pixels, at, majorStep, minorStep, first, last, twiceMajor, twiceMinor, error,
                        value, pattern);
    }
  } else if (patterned) {
    Walk<false, true>(surface.Pixels, at, majorStep, minorStep, first, last, twiceMajor, twiceMinor, error,
                      value, pattern);
  } else if (minor == 0 && xMajor) {
    // The fill runs rightwards, so a line drawn leftwards begins at its last step: at index 100
    // with steps 0 to 4, the run starts at 96.
    const std::ptrdiff_t start = majorDirection > 0 ? at : at - static_cast<std::ptrdiff_t>(last - first);
    std::fill_n(surface.Pixels + start, last - first + 1, value);
  } else {
    Walk<false, false>(surface.Pixels, at, majorStep, minorStep, first, last, twiceMajor, twiceMinor, error,
                       value, pattern);
  }
}

}  // namespace GraphLine
