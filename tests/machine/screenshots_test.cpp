/*
 * Checks where screenshots go, how a new one is named and what the saved PNG holds. The tests run
 * in a scratch home directory, and the directory lookup is answered from a map instead of the
 * process environment. A test therefore sets its scene by changing the map, writing user-dirs.dirs
 * or creating directories, then asks again. The save test reads its PNG back and works out the
 * expected colours from the page it drew.
 */
#include "machine/sdl/screenshots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "machine/png_file.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One directory per test: CTest runs the tests of this fixture side by side.
    Home = fs::temp_directory_path() /
           ("ridgelift-screenshots-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    // Process ids are reused, so a directory left by an interrupted run could otherwise still hold
    // files under this name.
    fs::remove_all(Home);
    fs::create_directories(Home / ".config");
    Variables = {{"HOME", Home.string()}};
  }
  void TearDown() override { fs::remove_all(Home); }

  std::optional<fs::path> Directory() {
    // The map is searched at the time of the call, so a change to Variables takes effect at the
    // next Directory().
    return Screenshots::Directory([this](const std::string& name) -> std::optional<std::string> {
      const auto found = Variables.find(name);
      return found != Variables.end() ? std::optional(found->second) : std::nullopt;
    });
  }
  void UserDirs(const std::string& line) {
    // Opening the stream truncates the file, so a second call replaces the earlier line.
    std::ofstream(Home / ".config" / "user-dirs.dirs") << "# xdg\n" << line << "\n";
  }

  fs::path Home;
  std::map<std::string, std::string> Variables;
};

TEST_F(ScreenshotsTest, GoIntoThePicturesDirectoryWhenThereIsOne) {
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(Directory(), Home / ".local/share/ridgelift/screenshots") << "named but missing";
  fs::create_directories(Home / "Bilder");
  EXPECT_EQ(Directory(), Home / "Bilder");
}

TEST_F(ScreenshotsTest, FallBackToTheDataHome) {
  EXPECT_EQ(Directory(), Home / ".local/share/ridgelift/screenshots") << "no user-dirs.dirs";
  UserDirs("XDG_PICTURES_DIR=\"$HOME/\"");
  Variables["XDG_DATA_HOME"] = (Home / "data").string();
  EXPECT_EQ(Directory(), Home / "data/ridgelift/screenshots") << "pictures in the home itself means none";
}

TEST_F(ScreenshotsTest, RelativePathsAreIgnoredAndWithoutAHomeThereIsNoPlace) {
  Variables["XDG_DATA_HOME"] = "data";
  EXPECT_EQ(Directory(), Home / ".local/share/ridgelift/screenshots") << "a relative data home";
  // A relative config home is passed over in favour of .config under HOME, which is where UserDirs
  // writes.
  Variables["XDG_CONFIG_HOME"] = "elsewhere";
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  fs::create_directories(Home / "Bilder");
  EXPECT_EQ(Directory(), Home / "Bilder") << "a relative config home";

  // XDG_DATA_HOME is still the relative "data" here, so once HOME is gone neither variable gives a
  // usable base.
  Variables.erase("HOME");
  EXPECT_EQ(Directory(), std::nullopt) << "no home";
  Variables["HOME"] = "";
  EXPECT_EQ(Directory(), std::nullopt) << "an empty home";
  Variables["HOME"] = "relative/home";
  EXPECT_EQ(Directory(), std::nullopt) << "a relative home";
  Variables["XDG_DATA_HOME"] = (Home / "data").string();
  EXPECT_EQ(Directory(), Home / "data/ridgelift/screenshots") << "no home, but a data home";
}

TEST_F(ScreenshotsTest, NewFilesNeverOverwriteOldOnes) {
  // This is 2023-11-14 22:13:20 UTC. The check below covers the date and leaves the time of day
  // open.
  const std::time_t when = 1700000000;
  const fs::path first = Screenshots::NewFile(Home, when);
  EXPECT_EQ(first.extension(), ".png");
  EXPECT_TRUE(first.filename().string().starts_with("ridgelift-20231114-")) << first;
  // Creating the first file takes its name, so the same second must now lead to a different one.
  std::ofstream(first) << "x";
  const fs::path second = Screenshots::NewFile(Home, when);
  EXPECT_NE(second, first);
  EXPECT_FALSE(fs::exists(second));
}

// The bit depth and colour type from a PNG's header.
std::pair<int, int> PngDepthAndType(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A PNG starts with 8 signature bytes, then 4 of chunk length, 4 of chunk type, 4 of width and 4
  // of height. That puts the bit depth at offset 24 and the colour type at 25.
  std::vector<char> header(26);
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  return {header[24], header[25]};
}

TEST_F(ScreenshotsTest, SaveTheScreenAtTheMonitorsShapeInItsOwnSixteenColours) {
  for (const int height : {350, 480}) {
    SCOPED_TRACE(height);
    std::vector<std::uint8_t> page(640 * static_cast<std::size_t>(height));
    // The colour moves on by one with each row and with every third column, so a picture shifted
    // by a row shows up. Column 6 of row 2 gets 2 + 2 = 4.
    for (std::size_t i = 0; i < page.size(); ++i)
      page[i] = static_cast<std::uint8_t>((i / 640 + i % 640 / 3) % 16);
    Graph::ScreenView screen;
    screen.Width = 640;
    screen.Height = height;
    screen.Pixels = page.data();
    for (std::uint8_t value = 0; value < 16; ++value)
      screen.Colours[value] = {static_cast<std::uint8_t>(value * 4), static_cast<std::uint8_t>(63 - value),
                               21};
    const fs::path file = Home / "shot.png";
    ASSERT_TRUE(Screenshots::Save(file, screen));
    EXPECT_EQ(PngDepthAndType(file), std::pair(4, 3)) << "four bits a pixel through a palette";

    int width = 0, shotHeight = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(PngFile::ReadRgba(file, width, shotHeight, rgba, error)) << error;
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(shotHeight, 960);
    // Counts how many picture rows were taken from each screen row.
    std::vector<int> rowsOf(static_cast<std::size_t>(height));
    for (int y = 0; y < 960; ++y) {
      // For 350 rows, picture rows 0 to 2 come from screen row 0 and row 3 from 3 * 350 / 960 = 1.
      const int from = y * height / 960;
      ++rowsOf[static_cast<std::size_t>(from)];
      // An odd step reaches both the left and the right copy of the doubled columns.
      for (int x = 0; x < 1280; x += 7) {
        const Graph::Rgb& colour = screen.Colours[page[static_cast<std::size_t>(from * 640 + x / 2)]];
        const std::size_t at = (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4;
        ASSERT_EQ(rgba[at], PngFile::EightBitChannel(colour.Red)) << x << "," << y;
        ASSERT_EQ(rgba[at + 1], PngFile::EightBitChannel(colour.Green)) << x << "," << y;
        ASSERT_EQ(rgba[at + 2], PngFile::EightBitChannel(colour.Blue)) << x << "," << y;
      }
    }
    // 960 / 480 is exactly 2, while 960 / 350 is about 2.74, so rows are repeated two or three
    // times.
    for (const int rows : rowsOf)
      EXPECT_TRUE(height == 480 ? rows == 2 : rows == 2 || rows == 3) << rows;
  }
}

TEST_F(ScreenshotsTest, AScreenInTextModeOrAFileThatCannotBeWrittenIsNoShot) {
  EXPECT_FALSE(Screenshots::Save(Home / "text.png", Graph::ScreenView{}));
  std::vector<std::uint8_t> page(640 * 350);
  Graph::ScreenView screen;
  screen.Width = 640;
  screen.Height = 350;
  screen.Pixels = page.data();
  EXPECT_FALSE(Screenshots::Save(Home / "missing" / "shot.png", screen));
  // On Linux /dev/full can be opened, but writing to it fails for lack of space. This covers an
  // error after opening, where the case above fails at opening.
  EXPECT_FALSE(Screenshots::Save("/dev/full", screen));
}

}  // namespace
