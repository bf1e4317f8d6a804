// Presentation tests that show pictures: a data directory of their own, made afresh for each test,
// with picture libraries written from pixels in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "presentation_fixture.h"

class PictureTest : public PresentationTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  struct Member {
    std::string Name;  // for example "quildar.pcx"
    int Width = 0, Height = 0;
    std::function<std::uint8_t(int x, int y)> Pixel;
  };
  // Writes a library into the directory (the data directory unless given).
  void WriteLibrary(const std::string& fileName, const std::vector<Member>& members) const;
  void WriteLibrary(const std::filesystem::path& directory, const std::string& fileName,
                    const std::vector<Member>& members) const;

  // Runs the body and gives the fatal report's console output ("" when the body did not end the program).
  static std::string FaultReport(const std::function<void()>& body);

  std::filesystem::path DataDirectory;
  std::filesystem::path RamDirectory;
};
