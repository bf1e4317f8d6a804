// The libraries that the build made from the manifest: every picture is there at its size, and
// the drawn flow picture keeps to the pixel values that its animation relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "machine/picture_library.h"
#include "manifest.h"

namespace {

const std::filesystem::path DataDir = RIDGELIFT_TEST_DATA_DIR;
const std::filesystem::path Manifest =
    std::filesystem::path(RIDGELIFT_SOURCE_DIR) / "content/pictures/manifest";

class HgLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Manifest::Read(Manifest, Contents, error)) << error;
    for (const char* file : Manifest::LibraryFiles) {
      ASSERT_EQ(PictureLibrary::Open(DataDir / file, Libraries[file]), PictureLibrary::Result::Ok) << file;
    }
  }
  Manifest::Contents Contents;
  std::map<std::string, PictureLibrary::Library> Libraries;
};

TEST_F(HgLibraries, HoldEveryPictureOfTheManifestAtItsSize) {
  EXPECT_EQ(Contents.Pictures.size(), 121u);
  for (const Manifest::Picture& picture : Contents.Pictures) {
    Pcx::Picture decoded;
    ASSERT_EQ(PictureLibrary::DecodeMember(Libraries[picture.Library], picture.Member + ".PCX", decoded), 0)
        << picture.Member;
    EXPECT_EQ(decoded.Width, picture.Width) << picture.Member;
    EXPECT_EQ(decoded.Height, picture.Height) << picture.Member;
  }
}

TEST_F(HgLibraries, PaintTheFlowMarkersOnlyInThePhaseValuesAndLeaveTheStrapAndPromptToTheProgram) {
  Pcx::Picture picture;
  ASSERT_EQ(PictureLibrary::DecodeMember(Libraries["images3.hg"], "airDots0.PCX", picture), 0);
  const std::set<int> phases = {2, 1, 10, 9, 5, 4, 13, 7};
  const std::set<int> wingAndBackdrop = {11, 12, 14, 15};
  std::set<int> used;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const int value = picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)];
      used.insert(value);
      // The title strap (rows 0-30) and the prompt lines (from row 280) stand on the plain backdrop.
      if (y <= 30 || y >= 272) {
        ASSERT_EQ(value, 11) << x << "," << y;
      }
      ASSERT_TRUE(phases.count(value) || wingAndBackdrop.count(value)) << value << " at " << x << "," << y;
    }
  }
  for (int phase : phases)
    EXPECT_TRUE(used.count(phase)) << "phase value " << phase << " unused";
}

}  // namespace
