// Pcx: the codec of the PCX pictures that the picture libraries hold.
//
// Pictures are 16-colour: one bit per pixel in four planes, run-length encoded. A single plane of
// eight bits per pixel is read too, as long as every pixel is 0-15. Every other layout is refused.
// Decoding gives pixel values 0-15, row by row, top row first; the palette in the file is read
// but the kit applies none: what the values look like is the program's business.
//
// Every function takes untrusted bytes and answers with a result code; none throws, reads outside
// the bytes it is given, or allocates more than the picture's own width times height.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Pcx {

constexpr std::size_t HeaderSize = 128;
constexpr int MaxWidth = 640;
constexpr int MaxHeight = 480;

// Results, numbered like the picture kit's codes: 0 is success, failures are negative.
enum class Result : std::int16_t {
  Ok = 0,
  TruncatedHeader = -1,       // fewer than 128 bytes
  NotPcx = -2,                // the first byte is not 0Ah
  NotRunLengthEncoded = -3,   // encoding byte not 1
  BadWindow = -4,             // xmax < xmin or ymax < ymin
  TooLarge = -5,              // wider than 640 or taller than 480 pixels
  UnsupportedLayout = -6,     // neither 1 bit in 4 planes nor 8 bits in 1 plane
  BytesPerLineTooSmall = -7,  // a plane's line cannot hold the picture's width
  TruncatedData = -8,         // the data ends before the last line
  RunPastEnd = -9,            // a run reaches beyond the last line
  PixelValueTooLarge = -10,   // an 8-bit pixel above 15
};

std::string_view Describe(Result result);

// The 8-bit red, green and blue of a palette entry, as PCX files store them.
struct Rgb8 {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};
using Palette16 = std::array<Rgb8, 16>;

struct Header {
  std::uint8_t Version = 0;
  std::uint8_t Encoding = 0;
  std::uint8_t BitsPerPixel = 0;
  std::uint8_t Planes = 0;
  std::uint16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::uint16_t HorizontalDpi = 0, VerticalDpi = 0;
  std::uint16_t BytesPerLine = 0;  // of one plane
  std::uint16_t PaletteInfo = 0;
  Palette16 Palette{};  // the 16 entries of the header

  int Width() const { return XMax - XMin + 1; }
  int Height() const { return YMax - YMin + 1; }
};

// Reads and checks the header: on Ok it describes a picture that Decode can read, data permitting.
Result ReadHeader(std::span<const std::uint8_t> file, Header& header);

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width x Height pixel values, row by row
  // The header's palette, or for an 8-bit picture the first 16 entries of the 256-colour palette
  // that follows its data, when the file has one.
  Palette16 Palette{};
};

// Decodes a whole file. The picture's pixel storage is reused, so decoding into the same Picture
// again allocates nothing. On failure the picture's contents are unspecified.
Result Decode(std::span<const std::uint8_t> file, Picture& picture);

// Encodes width x height pixel values (low four bits used) as a four-plane run-length PCX file
// with the given palette. The size must lie within 1 x 1 and 640 x 480 and match the pixels;
// otherwise the result is empty.
std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> pixels,
                                 const Palette16& palette);

}  // namespace Pcx
