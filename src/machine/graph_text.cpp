#include "machine/graph_text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "machine/font8x8.h"

namespace GraphText {
namespace {

const std::array<std::uint8_t, 8>& GlyphOf(char character) {
  return Font8x8::Glyphs[static_cast<unsigned char>(character)];
}

constexpr bool Set(unsigned bits, int column) {
  return (bits & (0x80U >> column)) != 0;
}

// For a glyph row, the eight bytes it covers: 0xFF under each set pixel.
constexpr std::array<std::uint64_t, 256> RowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, 8> bytes{};
    for (int column = 0; column < 8; ++column) {
      bytes[static_cast<std::size_t>(column)] = Set(bits, column) ? 0xFF : 0x00;
    }
    masks[bits] = std::bit_cast<std::uint64_t>(bytes);
  }
  return masks;
}();

// The common case, size 1 across and wholly inside the clip rectangle: eight pixels at a time.
void DrawSmallInside(const GraphSurface::Surface& surface, int left, int top, std::string_view text,
                     std::uint8_t value) {
  const std::uint64_t colour = 0x0101010101010101ULL * value;
  int x = left;
  for (const char character : text) {
    const auto& glyph = GlyphOf(character);
    for (int row = 0; row < GlyphPixels; ++row) {
      const std::uint8_t bits = glyph[static_cast<std::size_t>(row)];
      if (bits == 0)
        continue;
      const std::uint64_t mask = RowMasks[bits];
      std::uint8_t* pixels = surface.At(x, top + row);
      std::uint64_t old = 0;
      std::memcpy(&old, pixels, sizeof old);
      old = (old & ~mask) | (colour & mask);
      std::memcpy(pixels, &old, sizeof old);
    }
    x += GlyphPixels;
  }
}

// Calls fill(first, last) for each run of set pixels in a glyph row, by column.
template <class Fill>
void ForEachRun(unsigned bits, Fill&& fill) {
  int column = 0;
  while (column < GlyphPixels) {
    if (!Set(bits, column)) {
      ++column;
      continue;
    }
    const int first = column;
    while (column < GlyphPixels && Set(bits, column))
      ++column;
    fill(first, column - 1);
  }
}

void DrawAcross(const GraphSurface::Surface& surface, int left, int top, int size, std::string_view text,
                std::uint8_t value) {
  int x = left;
  for (const char character : text) {
    const auto& glyph = GlyphOf(character);
    for (int row = 0; row < GlyphPixels; ++row) {
      const int y = top + row * size;
      ForEachRun(glyph[static_cast<std::size_t>(row)], [&](int first, int last) {
        GraphSurface::FillRect(surface, x + first * size, y, x + (last + 1) * size - 1, y + size - 1, value);
      });
    }
    x += GlyphPixels * size;
  }
}

// Glyph rows become columns from the left; glyph columns become rows from the bottom up.
void DrawUpwards(const GraphSurface::Surface& surface, int left, int bottom, int size, std::string_view text,
                 std::uint8_t value) {
  int base = bottom;  // the lowest row of the current character
  for (const char character : text) {
    const auto& glyph = GlyphOf(character);
    for (int row = 0; row < GlyphPixels; ++row) {
      const int x = left + row * size;
      ForEachRun(glyph[static_cast<std::size_t>(row)], [&](int first, int last) {
        GraphSurface::FillRect(surface, x, base - (last + 1) * size + 1, x + size - 1, base - first * size,
                               value);
      });
    }
    base -= GlyphPixels * size;
  }
}

}  // namespace

void Draw(const GraphSurface::Surface& surface, int left, int top, bool vertical, int size,
          std::string_view text, std::uint8_t value) {
  const long long length = static_cast<long long>(GlyphPixels) * size * static_cast<long long>(text.size());
  if (vertical) {
    DrawUpwards(surface, left, static_cast<int>(top + length - 1), size, text, value);
    return;
  }
  const GraphSurface::ClipRect& clip = surface.Clip;
  if (size == 1 && left >= clip.Left && top >= clip.Top && left + length - 1 <= clip.Right &&
      top + GlyphPixels - 1 <= clip.Bottom) {
    DrawSmallInside(surface, left, top, text, value);
  } else {
    DrawAcross(surface, left, top, size, text, value);
  }
}

}  // namespace GraphText
