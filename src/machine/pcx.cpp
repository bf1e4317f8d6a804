#include "machine/pcx.h"

#include <algorithm>
#include <cstring>

namespace Pcx {

namespace {

constexpr std::uint8_t Manufacturer = 0x0A;
constexpr std::uint8_t RunLengthEncoding = 1;
constexpr std::uint8_t RunMarker = 0xC0;
constexpr int LongestRun = 0x3F;
constexpr std::uint8_t VgaPaletteMarker = 0x0C;
constexpr std::size_t VgaPaletteSize = 1 + 256 * 3;

enum class Layout { FourPlanes, EightBits, Other };

Layout LayoutOf(const Header& header) {
  if (header.BitsPerPixel == 1 && header.Planes == 4) return Layout::FourPlanes;
  if (header.BitsPerPixel == 8 && header.Planes == 1) return Layout::EightBits;
  return Layout::Other;
}

// The bytes of one plane's line that hold pixels; the rest of BytesPerLine is padding.
int BytesNeeded(Layout layout, int width) { return layout == Layout::FourPlanes ? (width + 7) / 8 : width; }

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

// Each byte of a plane spreads over eight pixels: entry b has bit (7 - i) of b in byte i, so that
// one shifted 64-bit OR sets a plane's bit in eight pixels at once.
constexpr std::array<std::uint64_t, 256> MakeBitSpread() {
  std::array<std::uint64_t, 256> table{};
  for (unsigned value = 0; value < 256; ++value) {
    std::uint64_t spread = 0;
    for (unsigned i = 0; i < 8; ++i) {
      if (value & (0x80u >> i)) spread |= std::uint64_t{1} << (8 * i);
    }
    table[value] = spread;
  }
  return table;
}
constexpr std::array<std::uint64_t, 256> BitSpread = MakeBitSpread();

// Writes `count` identical plane bytes, from byte `first` of the line on, into the row's pixels.
// Plane 0 comes first in every line, so it sets the pixels and the other planes add their bits.
void PutPlaneBytes(std::uint8_t* row, int width, int plane, int first, int count, std::uint8_t value) {
  const std::uint64_t bits = BitSpread[value] << plane;
  for (int i = first; i < first + count; ++i) {
    std::uint8_t* pixels = row + 8 * i;
    const int inByte = std::min(8, width - 8 * i);
    if (inByte == 8) {
      std::uint64_t eight = 0;
      if (plane != 0) std::memcpy(&eight, pixels, 8);
      eight |= bits;
      std::memcpy(pixels, &eight, 8);
    } else {
      for (int j = 0; j < inByte; ++j) {
        const auto bit = static_cast<std::uint8_t>((bits >> (8 * j)) & 0xFF);
        pixels[j] = plane == 0 ? bit : static_cast<std::uint8_t>(pixels[j] | bit);
      }
    }
  }
}

// The data after the header is one stream of plane lines: line 0 plane 0, line 0 plane 1, ...
// A run may continue across the end of a plane or a line, as some writers let it; a run that
// would reach beyond the last line means the data and the header disagree, and is refused.
Result DecodeData(std::span<const std::uint8_t> file, const Header& header, std::uint8_t* pixels) {
  const Layout layout = LayoutOf(header);
  const int width = header.Width();
  const int height = header.Height();
  const int planes = header.Planes;
  const int bytesPerLine = header.BytesPerLine;
  const int needed = BytesNeeded(layout, width);

  std::size_t in = HeaderSize;
  int y = 0, plane = 0, position = 0;
  std::uint8_t* row = pixels;
  while (y < height) {
    if (in >= file.size()) return Result::TruncatedData;
    std::uint8_t value = file[in++];
    int count = 1;
    if ((value & RunMarker) == RunMarker) {
      count = value & LongestRun;
      if (in >= file.size()) return Result::TruncatedData;
      value = file[in++];
    }
    while (count > 0) {
      if (y == height) return Result::RunPastEnd;
      const int take = std::min(count, bytesPerLine - position);
      if (position < needed) {
        const int used = std::min(take, needed - position);
        if (layout == Layout::FourPlanes) {
          PutPlaneBytes(row, width, plane, position, used, value);
        } else {
          if (value > 15) return Result::PixelValueTooLarge;
          std::memset(row + position, value, static_cast<std::size_t>(used));
        }
      }
      position += take;
      count -= take;
      if (position == bytesPerLine) {
        position = 0;
        if (++plane == planes) {
          plane = 0;
          ++y;
          row += width;
        }
      }
    }
  }
  return Result::Ok;
}

Rgb8 ReadRgb(std::span<const std::uint8_t> bytes, std::size_t at) { return {bytes[at], bytes[at + 1], bytes[at + 2]}; }

Palette16 PaletteOf(std::span<const std::uint8_t> file, const Header& header) {
  if (LayoutOf(header) != Layout::EightBits || file.size() < HeaderSize + VgaPaletteSize) return header.Palette;
  const std::size_t marker = file.size() - VgaPaletteSize;
  if (file[marker] != VgaPaletteMarker) return header.Palette;
  Palette16 palette;
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = ReadRgb(file, marker + 1 + 3 * i);
  return palette;
}

// Appends one plane line, run-length encoded; runs never cross the end of the line.
void EncodeLine(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    const std::uint8_t value = line[i];
    std::size_t run = 1;
    while (i + run < line.size() && line[i + run] == value && run < LongestRun) ++run;
    if (run > 1 || (value & RunMarker) == RunMarker) out.push_back(static_cast<std::uint8_t>(RunMarker | run));
    out.push_back(value);
    i += run;
  }
}

}  // namespace

std::string_view Describe(Result result) {
  switch (result) {
    case Result::Ok: return "no error";
    case Result::TruncatedHeader: return "the file is shorter than a PCX header";
    case Result::NotPcx: return "not a PCX file";
    case Result::NotRunLengthEncoded: return "the picture is not run-length encoded";
    case Result::BadWindow: return "the picture's window ends before it starts";
    case Result::TooLarge: return "the picture is larger than 640 x 480";
    case Result::UnsupportedLayout: return "the picture is neither 4 planes of 1 bit nor 1 plane of 8 bits";
    case Result::BytesPerLineTooSmall: return "the bytes per line cannot hold the picture's width";
    case Result::TruncatedData: return "the picture data ends early";
    case Result::RunPastEnd: return "a run reaches past the picture's last line";
    case Result::PixelValueTooLarge: return "a pixel value is above 15";
  }
  return "unknown PCX result";
}

Result ReadHeader(std::span<const std::uint8_t> file, Header& header) {
  if (file.size() < HeaderSize) return Result::TruncatedHeader;
  if (file[0] != Manufacturer) return Result::NotPcx;
  header.Version = file[1];
  header.Encoding = file[2];
  header.BitsPerPixel = file[3];
  header.XMin = Word(file, 4);
  header.YMin = Word(file, 6);
  header.XMax = Word(file, 8);
  header.YMax = Word(file, 10);
  header.HorizontalDpi = Word(file, 12);
  header.VerticalDpi = Word(file, 14);
  for (std::size_t i = 0; i < header.Palette.size(); ++i) header.Palette[i] = ReadRgb(file, 16 + 3 * i);
  header.Planes = file[65];
  header.BytesPerLine = Word(file, 66);
  header.PaletteInfo = Word(file, 68);

  if (header.Encoding != RunLengthEncoding) return Result::NotRunLengthEncoded;
  if (header.XMax < header.XMin || header.YMax < header.YMin) return Result::BadWindow;
  if (header.Width() > MaxWidth || header.Height() > MaxHeight) return Result::TooLarge;
  // Only one or four planes pass here, so planes times bytes per line cannot overflow below.
  const Layout layout = LayoutOf(header);
  if (layout == Layout::Other) return Result::UnsupportedLayout;
  if (header.BytesPerLine < BytesNeeded(layout, header.Width())) return Result::BytesPerLineTooSmall;
  return Result::Ok;
}

Result Decode(std::span<const std::uint8_t> file, Picture& picture) {
  Header header;
  if (const Result result = ReadHeader(file, header); result != Result::Ok) return result;
  picture.Width = header.Width();
  picture.Height = header.Height();
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  picture.Palette = PaletteOf(file, header);
  return DecodeData(file, header, picture.Pixels.data());
}

std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> pixels,
                                 const Palette16& palette) {
  if (width < 1 || width > MaxWidth || height < 1 || height > MaxHeight) return {};
  const auto w = static_cast<std::size_t>(width);
  if (pixels.size() != w * static_cast<std::size_t>(height)) return {};

  // Bytes per line are even, as readers of the format expect.
  const std::size_t bytesPerLine = ((w + 7) / 8 + 1) & ~std::size_t{1};
  std::vector<std::uint8_t> out(HeaderSize, 0);
  out[0] = Manufacturer;
  out[1] = 5;  // version 3.0 and later: with a palette
  out[2] = RunLengthEncoding;
  out[3] = 1;
  PutWord(out, 8, width - 1);
  PutWord(out, 10, height - 1);
  PutWord(out, 12, 75);
  PutWord(out, 14, 75);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    out[16 + 3 * i] = palette[i].Red;
    out[17 + 3 * i] = palette[i].Green;
    out[18 + 3 * i] = palette[i].Blue;
  }
  out[65] = 4;
  PutWord(out, 66, static_cast<int>(bytesPerLine));
  PutWord(out, 68, 1);  // colour

  std::vector<std::uint8_t> line(bytesPerLine);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint8_t* row = pixels.data() + y * w;
    for (unsigned plane = 0; plane < 4; ++plane) {
      std::fill(line.begin(), line.end(), std::uint8_t{0});
      for (std::size_t x = 0; x < w; ++x) {
        if (row[x] >> plane & 1) line[x / 8] = static_cast<std::uint8_t>(line[x / 8] | 0x80u >> (x % 8));
      }
      EncodeLine(line, out);
    }
  }
  return out;
}

}  // namespace Pcx
