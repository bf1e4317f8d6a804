// PngFile: reading the rendered pictures and writing extracted ones, through libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace PngFile {

// Reads any PNG as 8-bit red, green, blue and alpha per pixel.
bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string& error);

// Writes 8-bit red, green and blue per pixel.
bool WriteRgb(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error);

}  // namespace PngFile
