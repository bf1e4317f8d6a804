// The start of every presentation test: the machine powered on, graphics in 640x350 with two pages,
// the modules at their start values, and the trace caught in a string.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gr_window.h"

class PresentationTest : public ::testing::Test {
 public:
  // The pixel value at (x, y) of a page.
  static std::uint8_t PixelAt(int x, int y, std::uint16_t page);
  static std::uint8_t ActivePixelAt(int x, int y);
  // Fills the drawing page with one pixel value.
  static void ClearActivePage(std::uint16_t color);
  // The positions of the drawing page's pixels that have the given value, row by row.
  static std::vector<bool> PixelsOfValue(std::uint8_t value);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the body while a headless host plays the script; its shots go into the given directory.
  template <typename Body>
  auto WithScript(const std::string& script, Body body, const std::filesystem::path& shots = ".") {
    auto host = MakeHost(script, shots);
    return body();
  }

  // Trace lines caught so far, and how often one of them occurs.
  std::string TraceText() const { return TraceStream.str(); }
  int TraceCount(const std::string& line) const;

  GrWindow::ViewportDetailsType Viewport;
  std::uint8_t VisualPage = 0;

 private:
  struct HostGuard;
  static std::shared_ptr<HostGuard> MakeHost(const std::string& script, const std::filesystem::path& shots);
  std::ostringstream TraceStream;
};
