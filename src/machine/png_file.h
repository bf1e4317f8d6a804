// PngFile: PNG pictures through libpng. A screen becomes one image pixel per screen pixel, each 6-bit
// colour channel v written as round(v x 255 / 63); the cursor is not part of a screen and is not in
// the picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/graph.h"

namespace PngFile {

constexpr std::uint8_t EightBitChannel(std::uint8_t sixBit) {
  return static_cast<std::uint8_t>((sixBit * 255 + 31) / 63);
}

// Reads any PNG as 8-bit red, green, blue and alpha per pixel.
bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error);

// Writes 8-bit red, green and blue per pixel.
bool WriteRgb(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error);

// False when the file cannot be written, or when there is no picture (a screen without pixels).
bool WriteScreen(const std::filesystem::path& path, const Graph::ScreenView& screen);

}  // namespace PngFile
