// GraphImage: saved screen rectangles in the planar layout of the graphics library's images. An image
// starts with its width - 1 and height - 1 as 16-bit little-endian words; then come its rows, each as
// four bit planes (pixel value bits 0 to 3) of ceil(width / 8) bytes, the leftmost pixel in the top
// bit; two spare bytes end it.
#pragma once

#include <cstdint>
#include <span>

#include "machine/graph_surface.h"

namespace GraphImage {

enum class Operation { Copy, Xor, Or, And, Not };

// The bytes an image of the size takes.
std::uint32_t Size(int width, int height);

// Stores the rectangle of the page with its top-left at (left, top); pixels off the page's clip
// rectangle read as 0. The image must hold Size(width, height) bytes.
void Get(const GraphSurface::Surface& page, int left, int top, int width, int height,
         std::span<std::uint8_t> image);

// Combines the image with the surface, its top-left at (left, top), clipped. False, drawing nothing,
// when the image holds fewer bytes than its sizes need.
bool Put(const GraphSurface::Surface& surface, int left, int top, std::span<const std::uint8_t> image,
         Operation operation);

}  // namespace GraphImage
