// A fresh graphics screen for each test of the graphics library, and ways to look at its pages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/graph.h"

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(Graph::VGAMed); }
  void TearDown() override { Graph::CloseGraph(); }

  static void Open(std::int16_t mode) {
    std::int16_t driver = Graph::VGA;
    Graph::InitGraph(driver, mode, "");
    ASSERT_EQ(Graph::GraphResult(), Graph::grOk);
  }

  static int Width() { return Graph::GetMaxX() + 1; }
  static int Height() { return Graph::GetMaxY() + 1; }

  static std::uint8_t At(int x, int y, std::uint16_t page = 0) {
    return Graph::PagePixels(page)[static_cast<std::size_t>(y * Width() + x)];
  }

  static std::vector<std::uint8_t> Page(std::uint16_t page = 0) {
    const auto pixels = Graph::PagePixels(page);
    return {pixels.begin(), pixels.end()};
  }

  // The number of pixels of the page that are not 0.
  static int Lit(std::uint16_t page = 0) {
    int count = 0;
    for (const std::uint8_t value : Graph::PagePixels(page))
      count += value != 0 ? 1 : 0;
    return count;
  }

  // Every pixel of the page outside the rectangle is 0.
  static bool DarkOutside(int left, int top, int right, int bottom, std::uint16_t page = 0) {
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        const bool inside = x >= left && x <= right && y >= top && y <= bottom;
        if (!inside && At(x, y, page) != 0)
          return false;
      }
    }
    return true;
  }

  // Fills the page with a pattern of all sixteen values, so that XOR and clipping faults show.
  static void Scatter() {
    for (std::int16_t y = 0; y < Height(); ++y) {
      for (std::int16_t x = 0; x < Width(); ++x) {
        Graph::PutPixel(x, y, static_cast<std::uint16_t>((x * 7 + y * 3) % 16));
      }
    }
  }
};
