// SvgRender: renders a picture's SVG source to a PNG of the picture's exact size with rsvg-convert.
#pragma once

#include <filesystem>
#include <string>

namespace SvgRender {

bool Render(const std::filesystem::path& svg, const std::filesystem::path& png, int width, int height,
            std::string& error);

}  // namespace SvgRender
