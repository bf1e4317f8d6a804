// Saved images and pixel blocks of the graphics library.
#include <gtest/gtest.h>

#include <vector>

#include "graph_fixture.h"
#include "machine/graph.h"

namespace {

using ImageTest = GraphTest;

TEST_F(ImageTest, SizesFollowThePlanarLayoutUpTo64KiB) {
  struct Case {
    std::int16_t X1, Y1, X2, Y2;
    std::uint16_t Size;
  };
  // A size is 6 bytes plus, for each row, four planes of whole bytes. Eight pixels need one byte
  // per plane, nine need two. At 640 pixels a row takes 320 bytes, so 204 rows give 65286 and
  // still fit in 16 bits, while 205 rows would give 65606 and are refused with 0.
  for (const Case c : {Case{0, 0, 0, 0, 6 + 4}, Case{10, 10, 17, 10, 6 + 4}, Case{10, 10, 18, 10, 6 + 8},
                       Case{18, 12, 10, 10, 6 + 3 * 8}, Case{0, 0, 639, 203, 6 + 204 * 320},
                       Case{0, 0, 639, 204, 0}, Case{0, 0, 639, 349, 0}}) {
    EXPECT_EQ(Graph::ImageSize(c.X1, c.Y1, c.X2, c.Y2), c.Size) << c.X2 << "," << c.Y2;
    EXPECT_EQ(Graph::GraphResult(), c.Size == 0 ? Graph::grError : Graph::grOk);
  }
}

TEST_F(ImageTest, ImagesHoldTheSizesAndFourBitPlanesPerRow) {
  Graph::PutPixel(100, 50, 1);
  Graph::PutPixel(101, 50, 2);
  Graph::PutPixel(102, 50, 15);
  Graph::PutPixel(100, 51, 8);
  // The buffer starts as 0xAA so that a byte GetImage leaves unwritten shows up, including the two
  // spare ones at the end.
  std::vector<std::uint8_t> image(Graph::ImageSize(100, 50, 102, 51), 0xAA);
  Graph::GetImage(100, 50, 102, 51, image);
  // The leftmost pixel is the highest bit. The values 1, 2 and 15 have their lowest bits set in
  // the first and third pixels, 101, which makes plane 0 hold 0xA0. In the second row only the 8
  // is set, so only plane 3 has a bit, 0x80.
  const std::vector<std::uint8_t> expected{2,    0,    1,    0,                  // width - 1, height - 1
                                           0xA0, 0x60, 0x20, 0x20,               // row 0: planes 0 to 3
                                           0x00, 0x00, 0x00, 0x80, 0x00, 0x00};  // row 1, spare bytes
  EXPECT_EQ(image, expected);
}

TEST_F(ImageTest, AnImageComesBackAsItWasTaken) {
  Scatter();
  // Columns 33 to 77 are 45 pixels, so both the start and the width fall off byte boundaries.
  std::vector<std::uint8_t> image(Graph::ImageSize(33, 20, 77, 60));
  Graph::GetImage(33, 20, 77, 60, image);
  const std::vector<std::uint8_t> before = Page();
  Graph::SetFillStyle(Graph::SolidFill, 0);
  // The page is wiped so that the pixels compared below can only have come from the image.
  Graph::Bar(0, 0, 639, 349);
  Graph::PutImage(33, 20, image, Graph::CopyPut);
  for (int y = 20; y <= 60; ++y) {
    for (int x = 33; x <= 77; ++x)
      ASSERT_EQ(At(x, y), before[static_cast<std::size_t>(y * 640 + x)]) << x << "," << y;
  }
  EXPECT_TRUE(DarkOutside(33, 20, 77, 60));
}

TEST_F(ImageTest, PutImageCombinesByItsOperation) {
  struct Case {
    std::int16_t Operation;
    std::uint8_t Result;  // image 0b0110 over screen 0b1100
  };
  Graph::PutPixel(0, 0, 6);
  std::vector<std::uint8_t> image(Graph::ImageSize(0, 0, 0, 0));
  Graph::GetImage(0, 0, 0, 0, image);
  // With 0110 over 1100, XOR gives 1010, OR 1110 and AND 0100. NotPut ignores the screen and
  // stores the inverted image, 1001.
  for (const Case c : {Case{Graph::CopyPut, 6}, Case{Graph::XORPut, 10}, Case{Graph::OrPut, 14},
                       Case{Graph::AndPut, 4}, Case{Graph::NotPut, 9}}) {
    // The screen pixel is set again each time, since the previous operation changed it.
    Graph::PutPixel(5, 5, 12);
    Graph::PutImage(5, 5, image, c.Operation);
    EXPECT_EQ(At(5, 5), c.Result) << c.Operation;
  }
  Graph::PutImage(5, 5, image, 5);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
}

TEST_F(ImageTest, PutImageClipsAndRefusesShortImages) {
  Graph::SetFillStyle(Graph::SolidFill, 9);
  Graph::Bar(0, 0, 19, 19);
  std::vector<std::uint8_t> image(Graph::ImageSize(0, 0, 19, 19));
  Graph::GetImage(0, 0, 19, 19, image);
  Open(Graph::VGAMed);
  Graph::SetViewPort(100, 100, 109, 104, true);
  // The image covers -5 to 14 in both directions, more than the view port of 10 by 5, so every
  // pixel of the view port is lit.
  Graph::PutImage(-5, -5, image, Graph::CopyPut);
  EXPECT_EQ(Lit(), 10 * 5);
  EXPECT_TRUE(DarkOutside(100, 100, 109, 104));

  // Eight bytes are more than the two spare ones, so the last row's pixels are cut short.
  image.resize(image.size() - 8);
  Graph::PutImage(0, 0, image, Graph::XORPut);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
  // XOR of 9 on 9 would give 0, so a 9 here shows that the short image was refused before anything
  // was drawn.
  EXPECT_EQ(At(100, 100), 9);
  std::vector<std::uint8_t> tooSmall(10);
  Graph::GetImage(0, 0, 19, 19, tooSmall);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
}

TEST_F(ImageTest, PixelBlocksAreCopiedClippedAndKeptToPixelValues) {
  std::vector<std::uint8_t> block(30 * 20);
  for (std::size_t i = 0; i < block.size(); ++i)
    block[i] = static_cast<std::uint8_t>(i);
  // Only 20 columns and 10 rows fit on the screen. Bytes run up to 255 and keep their low four
  // bits, while each new row still starts 30 bytes further on in the block.
  Graph::PutPixelBlock(620, 340, 30, 20, block);
  EXPECT_EQ(At(620, 340), 0);
  EXPECT_EQ(At(639, 340), 19 & 15);
  EXPECT_EQ(At(621, 341), (30 + 1) & 15);
  EXPECT_EQ(At(639, 349), (9 * 30 + 19) & 15);

  Open(Graph::VGAMed);
  Graph::SetViewPort(10, 10, 20, 20, true);
  Graph::PutPixelBlock(-25, -15, 30, 20, block);
  EXPECT_TRUE(DarkOutside(10, 10, 14, 14));
  // Only the block's last 5 columns and rows are visible. The corner is byte 19 x 30 + 29 = 599,
  // which leaves 7.
  EXPECT_EQ(At(14, 14), (19 * 30 + 29) & 15);

  // 21 rows of 30 need 630 bytes and the block has 600.
  Graph::PutPixelBlock(0, 0, 30, 21, block);
  EXPECT_EQ(Graph::GraphResult(), Graph::grError);
}

}  // namespace
