// VgaColor: the RGB values of the palette slots: set directly or from percentages, put back to the
// standard values, and the tinted greys of the text backdrop.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen_types.h"

enum class TintType : std::uint8_t {
  GrayTint = 0,
  BlueTint = 1,
  GreenTint = 2,
  CyanTint = 3,
  RedTint = 4,
  MagentaTint = 5,
  BrownTint = 6
};

namespace VgaColor {

struct RgbType {
  std::int16_t Red = 0, Green = 0, Blue = 0;  // 0-63 each
  friend bool operator==(const RgbType&, const RgbType&) = default;
};

// The four slots of the text backdrop, which its tint recolours, in the order of the backdrop's
// roles: sky, battens and wires; under surface and keel; control frame and strap; title text.
constexpr std::array<ColorType, 4> TextBackdropSlots{5, 61, 58, 2};

// The standard colour of a slot; false for a number that is not one of the sixteen slots in use.
bool StandardSlotColor(ColorType slot, RgbType& rgb);

void RedefineVgaColor(ColorType colorToRedefine, std::int16_t redValue, std::int16_t greenValue,
                      std::int16_t blueValue);
void RedefineVgaColorUsingDeluxePaintPercentValues(ColorType colorToRedefine, std::int16_t redValue,
                                                   std::int16_t greenValue, std::int16_t blueValue);
void RestoreVgaColor(ColorType color);
void RestoreVgaColorsExceptTextBackdrop();
void RestoreVgaColors();
void TintRgbs(TintType tint, std::int16_t& redValue, std::int16_t& greenValue, std::int16_t& blueValue);

}  // namespace VgaColor
