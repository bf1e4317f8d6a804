// The codec against another reader and writer of the format: ImageMagick's convert, when it is on
// the machine (CI installs it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "machine/pcx.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr int Width = 21;  // odd, and not a multiple of 8
constexpr int Height = 7;

bool ConvertAvailable() {
  return std::system("command -v convert >/dev/null 2>&1") == 0;
}

bool Convert(const fs::path& from, const fs::path& to, const std::string& options = "") {
  const std::string command =
      "convert '" + from.string() + "' " + options + " '" + to.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A binary PPM: header, then red, green, blue per pixel.
Bytes Ppm(const Bytes& rgb) {
  const std::string header = "P6\n" + std::to_string(Width) + " " + std::to_string(Height) + "\n255\n";
  Bytes file(header.begin(), header.end());
  file.insert(file.end(), rgb.begin(), rgb.end());
  return file;
}

Bytes PpmPixels(const Bytes& file) {
  std::string text(file.begin(), file.end());
  std::istringstream in(text);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  if (magic != "P6" || width != Width || height != Height || maximum != 255)
    return {};
  const auto start = static_cast<std::size_t>(in.tellg()) + 1;
  return Bytes(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
}

Pcx::Palette16 EgaColours() {
  static const std::uint8_t levels[] = {0, 170, 85, 255};
  Pcx::Palette16 palette;
  for (std::size_t i = 0; i < 16; ++i) {
    const std::size_t bright = i / 8 * 2;
    palette[i] = {levels[(i >> 2 & 1) + bright], levels[(i >> 1 & 1) + bright], levels[(i & 1) + bright]};
  }
  return palette;
}

Bytes Values() {
  Bytes values(Width * Height);
  for (int i = 0; i < Width * Height; ++i)
    values[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 / 3 % 16);
  return values;
}

Bytes ThroughPalette(const Bytes& values, const Pcx::Palette16& palette) {
  Bytes rgb;
  for (std::uint8_t v : values)
    rgb.insert(rgb.end(), {palette[v].Red, palette[v].Green, palette[v].Blue});
  return rgb;
}

class PcxAgainstImageMagick : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ConvertAvailable())
      GTEST_SKIP() << "ImageMagick's convert is not installed";
    Directory = fs::temp_directory_path() / ("ridgelift_pcx_imagemagick_" + std::to_string(::getpid()));
    fs::create_directories(Directory);
  }
  void TearDown() override {
    if (!Directory.empty())
      fs::remove_all(Directory);
  }
  fs::path Directory;
};

TEST_F(PcxAgainstImageMagick, DecodesWhatItWritesToTheSamePixels) {
  const Bytes rgb = ThroughPalette(Values(), EgaColours());
  WriteFile(Directory / "in.ppm", Ppm(rgb));
  ASSERT_TRUE(Convert(Directory / "in.ppm", Directory / "theirs.pcx", "-type Palette"));
  ASSERT_TRUE(Convert(Directory / "theirs.pcx", Directory / "theirs.ppm", "-depth 8"));

  Pcx::Picture picture;
  ASSERT_EQ(Pcx::Decode(ReadFile(Directory / "theirs.pcx"), picture), Pcx::Result::Ok);
  ASSERT_EQ(picture.Width, Width);
  ASSERT_EQ(picture.Height, Height);
  EXPECT_EQ(ThroughPalette(picture.Pixels, picture.Palette), PpmPixels(ReadFile(Directory / "theirs.ppm")));
  EXPECT_EQ(ThroughPalette(picture.Pixels, picture.Palette), rgb);
}

TEST_F(PcxAgainstImageMagick, ReadsWhatWeWriteAsWeDo) {
  const Bytes values = Values();
  WriteFile(Directory / "ours.pcx", Pcx::Encode(Width, Height, values, EgaColours()));
  ASSERT_TRUE(Convert(Directory / "ours.pcx", Directory / "ours.ppm", "-depth 8"));
  EXPECT_EQ(PpmPixels(ReadFile(Directory / "ours.ppm")), ThroughPalette(values, EgaColours()));
}

}  // namespace
