#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/pcx.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A PCX header written field by field, so that fixtures do not depend on the encoder.
Bytes HeaderBytes(int width, int height, int bitsPerPixel, int planes, int bytesPerLine) {
  Bytes header(Pcx::HeaderSize, 0);
  auto word = [&](std::size_t at, int value) {
    header[at] = static_cast<std::uint8_t>(value & 0xFF);
    header[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
  };
  header[0] = 0x0A;
  header[1] = 5;
  header[2] = 1;
  header[3] = static_cast<std::uint8_t>(bitsPerPixel);
  word(8, width - 1);
  word(10, height - 1);
  header[65] = static_cast<std::uint8_t>(planes);
  word(66, bytesPerLine);
  return header;
}

Bytes WithData(Bytes file, const Bytes& data) {
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

Pcx::Palette16 SomePalette() {
  Pcx::Palette16 palette;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i)};
  }
  return palette;
}

TEST(PcxDecode, ReadsFourPlanesMostSignificantBitFirst) {
  // 8 x 1 pixels 0..7: plane 0 holds bit 0 of each value, plane 1 bit 1, plane 2 bit 2.
  const Bytes file = WithData(HeaderBytes(8, 1, 1, 4, 2), {0x55, 0x00, 0x33, 0x00, 0x0F, 0x00, 0xC2, 0x00});
  Pcx::Picture picture;
  ASSERT_EQ(Pcx::Decode(file, picture), Pcx::Result::Ok);
  EXPECT_EQ(picture.Width, 8);
  EXPECT_EQ(picture.Height, 1);
  EXPECT_EQ(picture.Pixels, (Bytes{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(PcxDecode, ReadsEightBitsInOnePlaneWithItsTrailingPalette) {
  // 3 x 2 with one padding byte per line, as some writers leave it: runs and single bytes.
  Bytes file = WithData(HeaderBytes(3, 2, 8, 1, 4), {0xC3, 0x0F, 0x09, 0x01, 0x02, 0x03, 0x77});
  file.push_back(0x0C);
  for (int i = 0; i < 256; ++i) {
    for (int c = 0; c < 3; ++c)
      file.push_back(static_cast<std::uint8_t>(i + c));
  }
  Pcx::Picture picture;
  ASSERT_EQ(Pcx::Decode(file, picture), Pcx::Result::Ok);
  EXPECT_EQ(picture.Pixels, (Bytes{15, 15, 15, 1, 2, 3}));
  EXPECT_EQ(picture.Palette[2], (Pcx::Rgb8{2, 3, 4}));
}

TEST(PcxDecode, LetsRunsCrossTheEndsOfPlanesAndLines) {
  // 8 x 2, every plane line one byte plus one padding byte: a single run of 16 bytes covers
  // both lines' eight plane lines.
  const Bytes file = WithData(HeaderBytes(8, 2, 1, 4, 2), {0xD0, 0xFF});
  Pcx::Picture picture;
  ASSERT_EQ(Pcx::Decode(file, picture), Pcx::Result::Ok);
  EXPECT_EQ(picture.Pixels, Bytes(16, 15));
}

struct BadFile {
  const char* Name;
  Bytes File;
  Pcx::Result Expected;
};

Bytes Patched(const Bytes& file, std::size_t at, std::uint8_t value) {
  Bytes patched = file;
  patched.at(at) = value;
  return patched;
}

TEST(PcxDecode, RefusesBadFilesWithTheirReason) {
  const Bytes good = WithData(HeaderBytes(8, 1, 1, 4, 2), {0xC8, 0x00});
  const BadFile cases[] = {
      {"empty", {}, Pcx::Result::TruncatedHeader},
      {"header cut short", Bytes(good.begin(), good.begin() + 127), Pcx::Result::TruncatedHeader},
      {"not PCX", Patched(good, 0, 0x0B), Pcx::Result::NotPcx},
      {"uncompressed", Patched(good, 2, 0), Pcx::Result::NotRunLengthEncoded},
      {"xmax below xmin", Patched(good, 4, 9), Pcx::Result::BadWindow},
      {"ymax below ymin", Patched(good, 6, 1), Pcx::Result::BadWindow},
      {"641 wide", WithData(HeaderBytes(641, 1, 1, 4, 82), {}), Pcx::Result::TooLarge},
      {"481 high", WithData(HeaderBytes(8, 481, 1, 4, 2), {}), Pcx::Result::TooLarge},
      {"three planes of 8 bits", WithData(HeaderBytes(8, 1, 8, 3, 8), {}), Pcx::Result::UnsupportedLayout},
      {"one plane of 1 bit", WithData(HeaderBytes(8, 1, 1, 1, 2), {}), Pcx::Result::UnsupportedLayout},
      {"255 planes of 65535 bytes", WithData(HeaderBytes(8, 1, 1, 255, 65535), {}),
       Pcx::Result::UnsupportedLayout},
      {"17 pixels in 2 bytes", WithData(HeaderBytes(17, 1, 1, 4, 2), {}), Pcx::Result::BytesPerLineTooSmall},
      {"8 bits, 5 pixels in 4 bytes", WithData(HeaderBytes(5, 1, 8, 1, 4), {}),
       Pcx::Result::BytesPerLineTooSmall},
      {"no data", HeaderBytes(8, 1, 1, 4, 2), Pcx::Result::TruncatedData},
      {"data ends early", WithData(HeaderBytes(8, 2, 1, 4, 2), {0xC8, 0x00, 0x00}),
       Pcx::Result::TruncatedData},
      {"run without its value", WithData(HeaderBytes(8, 1, 1, 4, 2), {0xC7, 0x00, 0xC1}),
       Pcx::Result::TruncatedData},
      {"run past the last line", WithData(HeaderBytes(8, 1, 1, 4, 2), {0xC9, 0x00}), Pcx::Result::RunPastEnd},
      {"8-bit value 16", WithData(HeaderBytes(2, 1, 8, 1, 2), {0x03, 0x10}), Pcx::Result::PixelValueTooLarge},
  };
  for (const BadFile& bad : cases) {
    Pcx::Picture picture;
    EXPECT_EQ(Pcx::Decode(bad.File, picture), bad.Expected) << bad.Name;
  }
}

// A pattern that uses all 16 values, with long stretches of one value so that plane lines hold
// runs of 63 bytes and more, and bytes of C0h and above.
Bytes Pattern(int width, int height) {
  Bytes pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int value = y % 3 == 0 ? (x + y) % 16 : (y % 3 == 1 ? 15 : (x / 8) % 2 * 12);
      pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(value);
    }
  }
  return pixels;
}

TEST(PcxEncode, RoundTripsEveryValueAtAwkwardSizes) {
  const struct {
    int Width, Height;
  } sizes[] = {{1, 1}, {7, 3}, {9, 4}, {17, 5}, {639, 3}, {640, 6}, {3, 480}};
  for (const auto& size : sizes) {
    const Bytes pixels = Pattern(size.Width, size.Height);
    const Bytes file = Pcx::Encode(size.Width, size.Height, pixels, SomePalette());
    Pcx::Header header;
    ASSERT_EQ(Pcx::ReadHeader(file, header), Pcx::Result::Ok) << size.Width << "x" << size.Height;
    EXPECT_EQ(header.BytesPerLine % 2, 0) << size.Width;
    Pcx::Picture picture;
    ASSERT_EQ(Pcx::Decode(file, picture), Pcx::Result::Ok) << size.Width << "x" << size.Height;
    EXPECT_EQ(picture.Pixels, pixels) << size.Width << "x" << size.Height;
    EXPECT_EQ(picture.Palette, SomePalette());
  }
}

TEST(PcxEncode, CompressesLongRunsInRunsOfAtMost63) {
  // A 640-wide white line is 80 bytes of FFh in every plane: a run of 63 and a run of 17.
  const Bytes file = Pcx::Encode(640, 1, Bytes(640, 15), SomePalette());
  const Bytes plane = {0xFF, 0xFF, 0xD1, 0xFF};
  Bytes expected = Pcx::Encode(640, 1, Bytes(640, 15), SomePalette());
  expected.resize(Pcx::HeaderSize);
  for (int i = 0; i < 4; ++i)
    expected.insert(expected.end(), plane.begin(), plane.end());
  EXPECT_EQ(file, expected);
}

TEST(PcxEncode, RefusesSizesItCannotWrite) {
  EXPECT_TRUE(Pcx::Encode(0, 1, {}, SomePalette()).empty());
  EXPECT_TRUE(Pcx::Encode(641, 1, Bytes(641), SomePalette()).empty());
  EXPECT_TRUE(Pcx::Encode(2, 2, Bytes(3), SomePalette()).empty());
}

}  // namespace
