#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "manifest.h"

namespace {

namespace fs = std::filesystem;

const char* const GoodProfile =
    "profile standard\n"
    "  0: 0 0 0   1: 0 0 42  2: 0 42 0  3: 0 42 42  4: 42 0 0  5: 42 0 42  6: 42 30 0  7: 42 42 42\n"
    "  8: 21 21 21  9: 21 21 63  10: 21 63 21  11: 21 63 63  12: 63 21 21  13: 63 21 63  14: 63 63 0  15: 63 "
    "63 63!\n";

class HgManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    Directory = fs::temp_directory_path() / ("ridgelift_manifest_test_" + std::to_string(::getpid()));
    fs::create_directories(Directory);
  }
  void TearDown() override { fs::remove_all(Directory); }

  bool Read(const std::string& profiles, const std::string& pictures, std::string& error) {
    std::ofstream(Directory / "profiles") << profiles;
    std::ofstream(Directory / "manifest") << "profiles profiles  # the table\n" << pictures;
    Contents = {};
    return Manifest::Read(Directory / "manifest", Contents, error);
  }

  fs::path Directory;
  Manifest::Contents Contents;
};

TEST_F(HgManifest, ReadsPicturesAndProfilesWithReservedColours) {
  std::string error;
  ASSERT_TRUE(Read(GoodProfile, "# a comment\nairDots0 images3.hg 640 350 standard drawn\n", error)) << error;
  ASSERT_EQ(Contents.Pictures.size(), 1u);
  EXPECT_EQ(Contents.Pictures[0].Width, 640);
  EXPECT_TRUE(Contents.Pictures[0].Drawn);
  EXPECT_TRUE(Contents.Profiles[0].Colours[15].Reserved);
  EXPECT_FALSE(Contents.Profiles[0].Colours[14].Reserved);
  EXPECT_EQ(Contents.Profiles[0].Colours[6].Green, 30);
}

TEST_F(HgManifest, NamesTheLineOfEveryFault) {
  const struct {
    const char* Pictures;
    const char* Expected;
  } cases[] = {
      {"bird images9.hg 640 350 standard stand-in\n", "manifest:2: unknown library images9.hg"},
      {"bird images4.hg 640 350 sepia stand-in\n", "manifest:2: unknown profile sepia"},
      {"bird images4.hg 641 350 standard stand-in\n", "manifest:2: expected"},
      {"bird images4.hg 640 350 standard sketched\n", "manifest:2: expected"},
      {"bird images4.hg 64 35 standard stand-in\nBIRD images4.hg 64 35 standard stand-in\n",
       "manifest:3: member BIRD"},
      {"longername images4.hg 64 35 standard stand-in\n", "manifest:2: member longername"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Read(GoodProfile, c.Pictures, error)) << c.Pictures;
    EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(Read("profile short\n  0: 0 0 0\n", "", error));
  EXPECT_NE(error.find("fewer than 16 colours"), std::string::npos) << error;
  EXPECT_FALSE(Read("profile wrong\n  0: 0 0 64\n", "", error));
  EXPECT_NE(error.find("profiles:2: expected colour 0"), std::string::npos) << error;
}

}  // namespace
