#include "machine/pcx.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "machine/little_endian.h"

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
  if (header.BitsPerPixel == 1 && header.Planes == 4)
    return Layout::FourPlanes;
  if (header.BitsPerPixel == 8 && header.Planes == 1)
    return Layout::EightBits;
  return Layout::Other;
}

// The bytes of one plane's line that hold pixels; the rest of BytesPerLine is padding.
int BytesNeeded(Layout layout, int width) {
  return layout == Layout::FourPlanes ? (width + 7) / 8 : width;
}

// Each byte of a plane spreads over eight pixels: entry [p][b] has bit p set in byte i when bit
// (7 - i) of b is set, so that four look-ups ORed together give eight pixels at once.
using SpreadTable = std::array<std::array<std::uint64_t, 256>, 4>;
constexpr SpreadTable MakeBitSpread() {
  SpreadTable table{};
  for (unsigned plane = 0; plane < 4; ++plane) {
    for (unsigned value = 0; value < 256; ++value) {
      std::uint64_t spread = 0;
      for (unsigned i = 0; i < 8; ++i) {
        if (value & (0x80u >> i))
          spread |= std::uint64_t{1} << (8 * i + plane);
      }
      table[plane][value] = spread;
    }
  }
  return table;
}
constexpr SpreadTable BitSpread = MakeBitSpread();
// The eight pixels are stored by copying the 64-bit word, lowest byte first.
static_assert(std::endian::native == std::endian::little);

// The data after the header is one stream of plane lines: line 0 plane 0, line 0 plane 1, ...
// A run may continue across the end of a plane or a line, as some writers let it; a run that
// would reach beyond the last line means the data and the header disagree, and is refused.
struct RunReader {
  std::span<const std::uint8_t> File;
  std::size_t In = HeaderSize;
  int Remaining = 0;  // bytes left of the current run
  std::uint8_t Value = 0;

  // The next `count` bytes of the stream, into `to`, or skipped when `to` is null. With Slack the
  // destination has 8 bytes to spare after them, which runs may overwrite, 8 bytes at a time.
  template <bool Slack = false>
  Result Take(std::uint8_t* to, int count) {
    while (count > 0) {
      if (Remaining == 0) {
        if (In >= File.size())
          return Result::TruncatedData;
        const std::uint8_t byte = File[In++];
        if ((byte & RunMarker) != RunMarker) {
          if (to != nullptr)
            *to++ = byte;
          --count;
          continue;
        }
        Remaining = byte & LongestRun;
        if (In >= File.size())
          return Result::TruncatedData;
        Value = File[In++];
        continue;
      }
      const int taken = std::min(Remaining, count);
      if (to != nullptr) {
        if constexpr (Slack) {
          const std::uint64_t eight = Value * std::uint64_t{0x0101010101010101};
          for (int i = 0; i < taken; i += 8)
            std::memcpy(to + i, &eight, 8);
        } else {
          std::memset(to, Value, static_cast<std::size_t>(taken));
        }
        to += taken;
      }
      Remaining -= taken;
      count -= taken;
    }
    return Result::Ok;
  }
};

// The four plane lines of one line of pixels, one after the other, with room for the 8-byte
// stores of the last.
constexpr std::size_t PlaneLine = MaxWidth / 8;
using PlaneLines = std::array<std::uint8_t, 4 * PlaneLine + 8>;

// Merges the four plane lines into pixel values: one table look-up per plane byte, eight pixels
// at a time.
void MergePlanes(const PlaneLines& lines, int width, std::uint8_t* row) {
  const std::uint8_t* planes[4] = {&lines[0], &lines[PlaneLine], &lines[2 * PlaneLine],
                                   &lines[3 * PlaneLine]};
  auto eight = [&](std::size_t at) {
    return BitSpread[0][planes[0][at]] | BitSpread[1][planes[1][at]] | BitSpread[2][planes[2][at]] |
           BitSpread[3][planes[3][at]];
  };
  const auto whole = static_cast<std::size_t>(width / 8);
  for (std::size_t at = 0; at < whole; ++at) {
    const std::uint64_t pixels = eight(at);
    std::memcpy(row + 8 * at, &pixels, 8);
  }
  if (const auto rest = static_cast<std::size_t>(width % 8); rest != 0) {
    const std::uint64_t pixels = eight(whole);
    std::memcpy(row + 8 * whole, &pixels, rest);
  }
}

Result DecodeData(std::span<const std::uint8_t> file, const Header& header, std::uint8_t* pixels) {
  const Layout layout = LayoutOf(header);
  const int width = header.Width();
  const int needed = BytesNeeded(layout, width);
  const int padding = header.BytesPerLine - needed;
  RunReader reader{file};
  PlaneLines planes;
  std::uint8_t* row = pixels;
  for (int y = 0; y < header.Height(); ++y, row += width) {
    if (layout == Layout::FourPlanes) {
      // A run's spare bytes spill into the next plane line, which is read after it.
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (const Result r = reader.Take<true>(&planes[plane * PlaneLine], needed); r != Result::Ok)
          return r;
        if (const Result r = reader.Take(nullptr, padding); r != Result::Ok)
          return r;
      }
      MergePlanes(planes, width, row);
    } else {
      if (const Result r = reader.Take(row, needed); r != Result::Ok)
        return r;
      if (const Result r = reader.Take(nullptr, padding); r != Result::Ok)
        return r;
      if (std::any_of(row, row + width, [](std::uint8_t v) { return v > 15; }))
        return Result::PixelValueTooLarge;
    }
  }
  return reader.Remaining > 0 ? Result::RunPastEnd : Result::Ok;
}

Rgb8 ReadRgb(std::span<const std::uint8_t> bytes, std::size_t at) {
  return {bytes[at], bytes[at + 1], bytes[at + 2]};
}

Palette16 PaletteOf(std::span<const std::uint8_t> file, const Header& header) {
  if (LayoutOf(header) != Layout::EightBits || file.size() < HeaderSize + VgaPaletteSize)
    return header.Palette;
  const std::size_t marker = file.size() - VgaPaletteSize;
  if (file[marker] != VgaPaletteMarker)
    return header.Palette;
  Palette16 palette;
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = ReadRgb(file, marker + 1 + 3 * i);
  return palette;
}

// Appends one plane line, run-length encoded; runs never cross the end of the line.
void EncodeLine(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    const std::uint8_t value = line[i];
    std::size_t run = 1;
    while (i + run < line.size() && line[i + run] == value && run < LongestRun)
      ++run;
    if (run > 1 || (value & RunMarker) == RunMarker)
      out.push_back(static_cast<std::uint8_t>(RunMarker | run));
    out.push_back(value);
    i += run;
  }
}

}  // namespace

std::string_view Describe(Result result) {
  switch (result) {
    case Result::Ok:
      return "no error";
    case Result::TruncatedHeader:
      return "the file is shorter than a PCX header";
    case Result::NotPcx:
      return "not a PCX file";
    case Result::NotRunLengthEncoded:
      return "the picture is not run-length encoded";
    case Result::BadWindow:
      return "the picture's window ends before it starts";
    case Result::TooLarge:
      return "the picture is larger than 640 x 480";
    case Result::UnsupportedLayout:
      return "the picture is neither 4 planes of 1 bit nor 1 plane of 8 bits";
    case Result::BytesPerLineTooSmall:
      return "the bytes per line cannot hold the picture's width";
    case Result::TruncatedData:
      return "the picture data ends early";
    case Result::RunPastEnd:
      return "a run reaches past the picture's last line";
    case Result::PixelValueTooLarge:
      return "a pixel value is above 15";
  }
  return "unknown PCX result";
}

Result ReadHeader(std::span<const std::uint8_t> file, Header& header) {
  if (file.size() < HeaderSize)
    return Result::TruncatedHeader;
  if (file[0] != Manufacturer)
    return Result::NotPcx;
  header.Version = file[1];
  header.Encoding = file[2];
  header.BitsPerPixel = file[3];
  header.XMin = LittleEndian::Word(file, 4);
  header.YMin = LittleEndian::Word(file, 6);
  header.XMax = LittleEndian::Word(file, 8);
  header.YMax = LittleEndian::Word(file, 10);
  header.HorizontalDpi = LittleEndian::Word(file, 12);
  header.VerticalDpi = LittleEndian::Word(file, 14);
  for (std::size_t i = 0; i < header.Palette.size(); ++i)
    header.Palette[i] = ReadRgb(file, 16 + 3 * i);
  header.Planes = file[65];
  header.BytesPerLine = LittleEndian::Word(file, 66);
  header.PaletteInfo = LittleEndian::Word(file, 68);

  if (header.Encoding != RunLengthEncoding)
    return Result::NotRunLengthEncoded;
  if (header.XMax < header.XMin || header.YMax < header.YMin)
    return Result::BadWindow;
  if (header.Width() > MaxWidth || header.Height() > MaxHeight)
    return Result::TooLarge;
  // Only one or four planes pass, and the decoder walks one plane line at a time: no size is ever
  // made from planes times bytes per line.
  const Layout layout = LayoutOf(header);
  if (layout == Layout::Other)
    return Result::UnsupportedLayout;
  if (header.BytesPerLine < BytesNeeded(layout, header.Width()))
    return Result::BytesPerLineTooSmall;
  return Result::Ok;
}

Result Decode(std::span<const std::uint8_t> file, Picture& picture) {
  Header header;
  if (const Result result = ReadHeader(file, header); result != Result::Ok)
    return result;
  picture.Width = header.Width();
  picture.Height = header.Height();
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  picture.Palette = PaletteOf(file, header);
  return DecodeData(file, header, picture.Pixels.data());
}

std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> pixels,
                                 const Palette16& palette) {
  if (width < 1 || width > MaxWidth || height < 1 || height > MaxHeight)
    return {};
  const auto w = static_cast<std::size_t>(width);
  if (pixels.size() != w * static_cast<std::size_t>(height))
    return {};

  // Bytes per line are even, as readers of the format expect.
  const std::size_t bytesPerLine = ((w + 7) / 8 + 1) & ~std::size_t{1};
  std::vector<std::uint8_t> out(HeaderSize, 0);
  out[0] = Manufacturer;
  out[1] = 5;  // version 3.0 and later: with a palette
  out[2] = RunLengthEncoding;
  out[3] = 1;
  LittleEndian::PutWord(out, 8, static_cast<std::uint16_t>(width - 1));
  LittleEndian::PutWord(out, 10, static_cast<std::uint16_t>(height - 1));
  LittleEndian::PutWord(out, 12, 75);
  LittleEndian::PutWord(out, 14, 75);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    out[16 + 3 * i] = palette[i].Red;
    out[17 + 3 * i] = palette[i].Green;
    out[18 + 3 * i] = palette[i].Blue;
  }
  out[65] = 4;
  LittleEndian::PutWord(out, 66, static_cast<std::uint16_t>(bytesPerLine));
  LittleEndian::PutWord(out, 68, 1);  // colour

  std::vector<std::uint8_t> line(bytesPerLine);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint8_t* row = pixels.data() + y * w;
    for (unsigned plane = 0; plane < 4; ++plane) {
      std::fill(line.begin(), line.end(), std::uint8_t{0});
      for (std::size_t x = 0; x < w; ++x) {
        if (row[x] >> plane & 1)
          line[x / 8] = static_cast<std::uint8_t>(line[x / 8] | 0x80u >> (x % 8));
      }
      EncodeLine(line, out);
    }
  }
  return out;
}

}  // namespace Pcx
