// fontgen: reads an 8x8 PC Screen Font (PSF 1 or 2, gzip-compressed as console-data ships it) and
// writes the C++ source of the graphics library's font table: 256 glyphs of 8 rows, bit 7 leftmost.
//
//   fontgen lat1-08.psf.gz font8x8.cpp
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadGzipFile(const char* path) {
  std::vector<std::uint8_t> bytes;
  gzFile file = gzopen(path, "rb");
  if (file == nullptr)
    return bytes;
  std::uint8_t chunk[4096];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  gzclose(file);
  return bytes;
}

std::uint32_t Little32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct Font {
  std::size_t GlyphsAt = 0;
  std::size_t GlyphCount = 0;
  std::size_t BytesPerGlyph = 0;
  std::size_t Width = 0;
  std::size_t Height = 0;
};

bool ParseHeader(const std::vector<std::uint8_t>& b, Font& font) {
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {  // PSF 1
    font.GlyphsAt = 4;
    font.GlyphCount = (b[2] & 0x01) ? 512 : 256;
    font.BytesPerGlyph = b[3];
    font.Width = 8;
    font.Height = b[3];
  } else if (b.size() >= 32 && Little32(b, 0) == 0x864AB572u) {  // PSF 2
    font.GlyphsAt = Little32(b, 8);
    font.GlyphCount = Little32(b, 16);
    font.BytesPerGlyph = Little32(b, 20);
    font.Height = Little32(b, 24);
    font.Width = Little32(b, 28);
  } else {
    return false;
  }
  return font.Width == 8 && font.Height == 8 && font.GlyphCount >= 256 && font.BytesPerGlyph == 8 &&
         b.size() >= font.GlyphsAt + 256 * font.BytesPerGlyph;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fontgen FONT.psf.gz OUTPUT.cpp\n";
    return 2;
  }
  const std::vector<std::uint8_t> bytes = ReadGzipFile(argv[1]);
  Font font;
  if (!ParseHeader(bytes, font)) {
    std::cerr << "fontgen: " << argv[1] << " is not an 8x8 PSF font with 256 glyphs\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << "// Made by fontgen from " << argv[1] << "; not to be edited.\n"
      << "#include \"machine/font8x8.h\"\n\n"
      << "namespace Font8x8 {\n\nconst std::array<std::array<std::uint8_t, 8>, 256> Glyphs = {{\n";
  for (std::size_t glyph = 0; glyph < 256; ++glyph) {
    out << "    {{";
    for (std::size_t row = 0; row < 8; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", bytes[font.GlyphsAt + glyph * font.BytesPerGlyph + row]);
      out << hex << (row < 7 ? ", " : "");
    }
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace Font8x8\n";
  return out ? 0 : 1;
}
