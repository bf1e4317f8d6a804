// PngFile: PNG pictures through libpng. A screen is written as a 16-colour indexed PNG, its pixel
// values the indices and its palette, each 6-bit colour channel v written as round(v x 255 / 63);
// the cursor is not part of a screen and is not in the picture. Screens are written with the
// fastest compression: a screen is a few flat colours, which even that packs well.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "machine/graph.h"

namespace PngFile {

constexpr std::uint8_t EightBitChannel(std::uint8_t sixBit) {
  return static_cast<std::uint8_t>((sixBit * 255 + 31) / 63);
}

// Reads any PNG as 8-bit red, green, blue and alpha per pixel, from a file or from its bytes.
bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error);
bool ReadRgba(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error);

// Writes 8-bit red, green and blue per pixel.
bool WriteRgb(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error);

// Writes width x height pixel values (0-15, the low four bits of each byte) through the palette.
bool WriteIndexed(const std::filesystem::path& path, int width, int height,
                  std::span<const std::uint8_t> values, const std::array<Graph::Rgb, 16>& palette);

// False when the file cannot be written, or when there is no picture (a screen without pixels).
bool WriteScreen(const std::filesystem::path& path, const Graph::ScreenView& screen);

}  // namespace PngFile
