#include "platform/vga_color.h"

#include <algorithm>
#include <array>

#include "machine/graph.h"
#include "platform/init_graf.h"
#include "platform/maths.h"

namespace VgaColor {
namespace {

struct StandardSlotType {
  ColorType Slot;
  RgbType Rgb;
};

// The sixteen slots that the standard pixel mapping shows, with their standard colours.
constexpr std::array<StandardSlotType, 16> StandardSlots = {{
    {0, {0, 0, 0}},
    {1, {0, 0, 42}},
    {2, {0, 42, 0}},
    {3, {0, 42, 42}},
    {4, {42, 0, 0}},
    {5, {42, 0, 42}},
    {20, {42, 30, 0}},
    {7, {42, 42, 42}},
    {56, {21, 21, 21}},
    {57, {21, 21, 63}},
    {58, {21, 63, 21}},
    {59, {21, 63, 63}},
    {60, {63, 21, 21}},
    {61, {63, 21, 63}},
    {62, {63, 63, 0}},
    {63, {63, 63, 63}},
}};

// The standard slots other than the text backdrop's, in the order of StandardSlots: the ones that
// RestoreVgaColorsExceptTextBackdrop puts back.
constexpr auto SlotsExceptTextBackdrop = [] {
  std::array<ColorType, StandardSlots.size() - TextBackdropSlots.size()> slots{};
  std::size_t count = 0;
  for (const StandardSlotType& standard : StandardSlots) {
    if (std::ranges::find(TextBackdropSlots, standard.Slot) == TextBackdropSlots.end())
      slots[count++] = standard.Slot;
  }
  return slots;
}();

// The text backdrop's slots in rising order, as RestoreVgaColors puts them back after the others.
constexpr auto TextBackdropSlotsRising = [] {
  std::array<ColorType, TextBackdropSlots.size()> slots = TextBackdropSlots;
  std::ranges::sort(slots);
  return slots;
}();

constexpr std::int16_t Full = 63;
constexpr double PercentToIntensity = 0.63;

double Darkness(std::int16_t value) {
  return 1.0 - value / 63.0;
}

// One channel of a tint: from its own value, or from full intensity, less round(Factor × v × d(v)),
// a curve that darkens dark values more. Full intensity itself is a factor of 0 from full.
struct ChannelTintType {
  bool FromFull = false;
  double Factor = 1.0;
};
constexpr ChannelTintType Own = {false, 1.0};
constexpr ChannelTintType FullIntensity = {true, 0.0};

// Red, green and blue of each tint, in the order of TintType.
constexpr std::array<std::array<ChannelTintType, 3>, 7> Tints = {{
    {{Own, Own, Own}},                           // GrayTint
    {{Own, Own, FullIntensity}},                 // BlueTint
    {{Own, {true, 1.0}, Own}},                   // GreenTint
    {{{false, 2.0}, {true, 1.3}, {true, 1.3}}},  // CyanTint
    {{FullIntensity, Own, Own}},                 // RedTint
    {{FullIntensity, Own, FullIntensity}},       // MagentaTint
    {{FullIntensity, Own, {false, 2.0}}},        // BrownTint
}};

std::int16_t Tinted(ChannelTintType channel, std::int16_t value) {
  const int from = channel.FromFull ? Full : value;
  const int result = from - Maths::Nearest(channel.Factor * value * Darkness(value));
  return static_cast<std::int16_t>(std::clamp(result, 0, int{Full}));
}

}  // namespace

bool StandardSlotColor(ColorType slot, RgbType& rgb) {
  for (const StandardSlotType& standard : StandardSlots) {
    if (standard.Slot == slot) {
      rgb = standard.Rgb;
      return true;
    }
  }
  return false;
}

void RedefineVgaColor(ColorType colorToRedefine, std::int16_t redValue, std::int16_t greenValue,
                      std::int16_t blueValue) {
  if (InitGraf::GraphDriver() != Graph::VGA)
    return;
  Graph::SetRGBPalette(static_cast<std::int16_t>(colorToRedefine), redValue, greenValue, blueValue);
}

void RedefineVgaColorUsingDeluxePaintPercentValues(ColorType colorToRedefine, std::int16_t redValue,
                                                   std::int16_t greenValue, std::int16_t blueValue) {
  const auto intensity = [](std::int16_t percent) {
    return static_cast<std::int16_t>(Maths::Nearest(percent * PercentToIntensity));
  };
  RedefineVgaColor(colorToRedefine, intensity(redValue), intensity(greenValue), intensity(blueValue));
}

void RestoreVgaColor(ColorType color) {
  RgbType rgb;
  if (StandardSlotColor(color, rgb))
    RedefineVgaColor(color, rgb.Red, rgb.Green, rgb.Blue);
}

void RestoreVgaColorsExceptTextBackdrop() {
  for (ColorType slot : SlotsExceptTextBackdrop)
    RestoreVgaColor(slot);
}

void RestoreVgaColors() {
  RestoreVgaColorsExceptTextBackdrop();
  for (ColorType slot : TextBackdropSlotsRising)
    RestoreVgaColor(slot);
}

void TintRgbs(TintType tint, std::int16_t& redValue, std::int16_t& greenValue, std::int16_t& blueValue) {
  const auto index = static_cast<std::size_t>(tint);
  if (index >= Tints.size())
    return;
  const auto& channels = Tints[index];
  redValue = Tinted(channels[0], redValue);
  greenValue = Tinted(channels[1], greenValue);
  blueValue = Tinted(channels[2], blueValue);
}

}  // namespace VgaColor
