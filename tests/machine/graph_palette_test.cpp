// The palette of the graphics library: pixel values pointing at 64 slots of 6-bit colours.
#include <gtest/gtest.h>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

using PaletteTest = GraphTest;
using Graph::Rgb;

TEST_F(PaletteTest, StartsWithTheStandardMapIntoTheEgaColours) {
  const std::array<Rgb, 16> expected{{{0, 0, 0},
                                      {0, 0, 42},
                                      {0, 42, 0},
                                      {0, 42, 42},
                                      {42, 0, 0},
                                      {42, 0, 42},
                                      {42, 21, 0},
                                      {42, 42, 42},
                                      {21, 21, 21},
                                      {21, 21, 63},
                                      {21, 63, 21},
                                      {21, 63, 63},
                                      {63, 21, 21},
                                      {63, 21, 63},
                                      {63, 63, 21},
                                      {63, 63, 63}}};
  EXPECT_EQ(Graph::VisibleScreen().Colours, expected);
  Graph::CloseGraph();
  EXPECT_EQ(Graph::VisibleScreen().Colours, expected);  // power-on holds the same
}

TEST_F(PaletteTest, SlotsAndTheMapChangeWhatPixelValuesShow) {
  // The first argument is a slot, not a pixel value: the standard map points value 14 at slot 62
  // and value 6 at slot 20, so those are the values that change.
  Graph::SetRGBPalette(62, 63, 63, 0);
  EXPECT_EQ(Graph::VisibleScreen().Colours[14], (Rgb{63, 63, 0}));
  Graph::SetRGBPalette(20, 42, 30, 0);
  EXPECT_EQ(Graph::VisibleScreen().Colours[6], (Rgb{42, 30, 0}));
  // Slot 4 is not slot 20: pixel value 4 is unchanged.
  EXPECT_EQ(Graph::VisibleScreen().Colours[4], (Rgb{42, 0, 0}));

  // This moves only the pointer of value 3; slot 62 was made yellow above, so the value shows that
  // at once.
  Graph::SetPalette(3, 62);
  EXPECT_EQ(Graph::VisibleScreen().Colours[3], (Rgb{63, 63, 0}));
  // A slot shown by two pixel values recolours both at once.
  Graph::SetRGBPalette(62, 10, 20, 30);
  EXPECT_EQ(Graph::VisibleScreen().Colours[3], (Rgb{10, 20, 30}));
  EXPECT_EQ(Graph::VisibleScreen().Colours[14], (Rgb{10, 20, 30}));
  // Channels keep their low six bits, as the DAC does.
  Graph::SetRGBPalette(1, 64 + 5, 127, 0);
  // 69 keeps 5 and 127 keeps 63 once cut to six bits; larger channels wrap rather than being
  // refused or clamped.
  EXPECT_EQ(Graph::VisibleScreen().Colours[1], (Rgb{5, 63, 0}));
}

TEST_F(PaletteTest, RefusesNumbersOutOfRange) {
  const auto before = Graph::VisibleScreen().Colours;
  // Pixel values run from 0 to 15 and slots from 0 to 63, so 16 and 64 are the first numbers
  // refused. A refused call must leave both map and slots as they were.
  Graph::SetPalette(16, 3);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetPalette(2, 64);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetRGBPalette(64, 1, 1, 1);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  Graph::SetRGBPalette(-1, 1, 1, 1);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  EXPECT_EQ(Graph::VisibleScreen().Colours, before);
}

TEST_F(PaletteTest, TheVisibleScreenIsTheVisualPageThroughThePalette) {
  // Only the low four bits of a pixel value are stored: 60 is 3 * 16 + 12, so 12 is read back.
  Graph::PutPixel(5, 7, 60);
  const Graph::ScreenView view = Graph::VisibleScreen();
  EXPECT_EQ(view.Width, 640);
  EXPECT_EQ(view.Height, 350);
  EXPECT_EQ(view.Pixels[7 * 640 + 5], 12);
  EXPECT_EQ(view.Colours[view.Pixels[7 * 640 + 5]], (Rgb{63, 21, 21}));
}

TEST_F(PaletteTest, InitGraphPutsTheStandardPaletteBack) {
  // Both layers are disturbed: restoring the map alone would show slot 0 as red, and restoring the
  // slots alone would leave value 0 pointing at slot 9.
  Graph::SetRGBPalette(0, 63, 0, 0);
  Graph::SetPalette(0, 9);
  Open(Graph::VGAHi);
  EXPECT_EQ(Graph::VisibleScreen().Colours[0], (Rgb{0, 0, 0}));
}

}  // namespace
