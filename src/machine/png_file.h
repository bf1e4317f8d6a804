// PngFile: a screen as a PNG picture, one image pixel per screen pixel, each 6-bit colour channel v
// written as round(v x 255 / 63). The cursor is not part of a screen and is not in the picture.
#pragma once

#include <cstdint>
#include <filesystem>

#include "machine/graph.h"

namespace PngFile {

constexpr std::uint8_t EightBitChannel(std::uint8_t sixBit) {
  return static_cast<std::uint8_t>((sixBit * 255 + 31) / 63);
}

// False when the file cannot be written, or when there is no picture (a screen without pixels).
bool WriteScreen(const std::filesystem::path& path, const Graph::ScreenView& screen);

}  // namespace PngFile
