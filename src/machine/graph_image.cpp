/*
 * Converts between page pixels, one byte each, and images that split each pixel value over four
 * bit planes. Get writes the size header, then gathers the bits of each row plane by plane; Put
 * reads the size back from that header, rebuilds each pixel value and merges it into the surface
 * through Combine. Both work out row lengths from PlaneBytes, so what Get stores is laid out as
 * Put expects.
 */
#include "machine/graph_image.h"

#include <algorithm>
#include <cstddef>

#include "machine/little_endian.h"

namespace GraphImage {
namespace {

constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t SpareBytes = 2;
constexpr int Planes = 4;

// Rounds up to whole bytes: 8 pixels take 1 byte, 9 take 2.
std::size_t PlaneBytes(int width) {
  return static_cast<std::size_t>((width + 7) / 8);
}

std::size_t RowBytes(int width) {
  return Planes * PlaneBytes(width);
}

std::uint8_t Combine(std::uint8_t old, std::uint8_t pixel, Operation operation) {
  switch (operation) {
    case Operation::Copy:
      return pixel;
    case Operation::Xor:
      return static_cast<std::uint8_t>(old ^ pixel);
    case Operation::Or:
      return static_cast<std::uint8_t>(old | pixel);
    case Operation::And:
      return static_cast<std::uint8_t>(old & pixel);
    case Operation::Not:
      // Inverts the image's pixel and ignores the old one; the mask keeps the result within 0-15,
      // so 5 becomes 10.
      return static_cast<std::uint8_t>(~pixel & 0x0F);
  }
  return old;
}

}  // namespace

// For 10 x 3 pixels a row takes 4 x 2 bytes, giving 4 + 2 + 3 x 8 = 30.
std::uint32_t Size(int width, int height) {
  return static_cast<std::uint32_t>(HeaderBytes + SpareBytes +
                                    static_cast<std::size_t>(height) * RowBytes(width));
}

void Get(const GraphSurface::Surface& page, int left, int top, int width, int height,
         std::span<std::uint8_t> image) {
  LittleEndian::PutWord(image, 0, static_cast<std::uint16_t>(width - 1));
  LittleEndian::PutWord(image, 2, static_cast<std::uint16_t>(height - 1));
  const std::size_t planeBytes = PlaneBytes(width);
  std::size_t at = HeaderBytes;
  for (int row = 0; row < height; ++row) {
    const std::span<std::uint8_t> planes = image.subspan(at, Planes * planeBytes);
    // Bits are only ORed in below, so the row must start at zero; pixels skipped by the clip test
    // keep that zero.
    std::fill(planes.begin(), planes.end(), std::uint8_t{0});
    const int y = top + row;
    for (int column = 0; column < width; ++column) {
      const int x = left + column;
      if (!page.Clip.Contains(x, y))
        continue;
      const unsigned pixel = *page.At(x, y);
      // Column 10 lands in byte 1 of its plane under mask 0x20.
      const auto bit = static_cast<std::uint8_t>(0x80U >> (column % 8));
      const std::size_t byte = static_cast<std::size_t>(column / 8);
      for (std::size_t plane = 0; plane < Planes; ++plane) {
        if ((pixel >> plane) & 1U)
          planes[plane * planeBytes + byte] |= bit;
      }
    }
    at += Planes * planeBytes;
  }
  image[at] = 0;
  image[at + 1] = 0;
}

bool Put(const GraphSurface::Surface& surface, int left, int top, std::span<const std::uint8_t> image,
         Operation operation) {
  if (image.size() < HeaderBytes)
    return false;
  // The header holds sizes less one, so the smallest image is 1 x 1 and neither size can be zero.
  const int width = LittleEndian::Word(image, 0) + 1;
  const int height = LittleEndian::Word(image, 2) + 1;
  const std::size_t planeBytes = PlaneBytes(width);
  // The two spare bytes are not demanded: an image that ends right after its last row is still
  // drawn.
  if (image.size() < HeaderBytes + static_cast<std::size_t>(height) * RowBytes(width))
    return false;
  const GraphSurface::ClipRect& clip = surface.Clip;
  for (int row = 0; row < height; ++row) {
    const int y = top + row;
    if (y < clip.Top || y > clip.Bottom)
      continue;
    // The row's place is computed from its index, so rows skipped by clipping don't shift the
    // later ones.
    const std::span<const std::uint8_t> planes =
        image.subspan(HeaderBytes + static_cast<std::size_t>(row) * RowBytes(width), Planes * planeBytes);
    for (int column = 0; column < width; ++column) {
      const int x = left + column;
      if (x < clip.Left || x > clip.Right)
        continue;
      const auto bit = static_cast<std::uint8_t>(0x80U >> (column % 8));
      const std::size_t byte = static_cast<std::size_t>(column / 8);
      unsigned pixel = 0;
      for (std::size_t plane = 0; plane < Planes; ++plane) {
        if ((planes[plane * planeBytes + byte] & bit) != 0)
          pixel |= 1U << plane;
      }
      std::uint8_t& target = *surface.At(x, y);
      target = Combine(target, static_cast<std::uint8_t>(pixel), operation);
    }
  }
  return true;
}

}  // namespace GraphImage
