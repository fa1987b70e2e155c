/*
 * Turns small pictures written as rows of colour keys into bitmaps and icons and compares the
 * result with bytes worked out by hand. The expected bytes are put together in file order: 40-byte
 * header, 64-byte colour table, then the rows, so the first pixel byte is at offset 104. The last
 * tests check the row padding on its own and read pixels back by their position in the art.
 */
#include "resources/pictures/pixel_art.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/resources/picture_expectations.h"

namespace voldex::resources {
namespace {

std::vector<std::uint8_t> Header(std::vector<std::uint8_t> first20) {
  // Callers give the fields up to the image size; the rest of the 40 bytes is filled with zeros.
  first20.resize(40, 0);  // resolutions and colour counts are 0
  return first20;
}

std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> bytes,
                                 const std::vector<std::vector<std::uint8_t>>& parts) {
  for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

const std::vector<std::uint8_t> kColourTable(test::kStandardColourTable.begin(),
                                             test::kStandardColourTable.end());

TEST(PixelArtTest, ThreeByTwoBitmapGivesExactBytes) {
  constexpr auto dib = PixelArtBitmap<3, 2>({
      "KRW",
      "lBd",
  });
  const std::vector<std::uint8_t> expected =
      Concat(Header({40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 8, 0, 0, 0}),
             {kColourTable,
              // bottom row first, left pixel in the high nibble, padded to 4 bytes
              {0x8C, 0x70, 0x00, 0x00},
              {0x09, 0xF0, 0x00, 0x00}});
  EXPECT_EQ(std::vector<std::uint8_t>(dib.begin(), dib.end()), expected);
}

TEST(PixelArtTest, EveryKeyNamesItsPlaceInTheColourTable) {
  // The keys are written in table order, so the pixels count from 0 to 15, two to a byte: 'l' is
  // 8, 'B' is 12 and 'W' is 15.
  constexpr auto dib = PixelArtBitmap<16, 1>({"KrgybmcdlRGYBMCW"});
  const std::vector<std::uint8_t> pixels(dib.begin() + 104, dib.end());
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
}

TEST(PixelArtTest, IconCarriesItsMaskAfterThePictureRows) {
  constexpr auto dib = PixelArtIcon<3, 2>({
      "K.W",
      "..d",
  });
  const std::vector<std::uint8_t> expected = Concat(
      // twice the height; image size = 2 rows of 4 picture bytes + 2 rows of 4 mask bytes
      Header({40, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 16, 0, 0, 0}),
      {kColourTable,
       // transparent pixels are black in the picture
       {0x00, 0x70, 0x00, 0x00},
       {0x00, 0xF0, 0x00, 0x00},
       // mask: 1 where transparent, leftmost pixel in the top bit, bottom row first
       {0xC0, 0x00, 0x00, 0x00},
       {0x40, 0x00, 0x00, 0x00}});
  EXPECT_EQ(std::vector<std::uint8_t>(dib.begin(), dib.end()), expected);
}

TEST(PixelArtTest, WideIconMaskSpansSeveralBytes) {
  constexpr auto dib = PixelArtIcon<10, 1>({"K........W"});
  // Ten pixels of 4 bits need 5 bytes, padded to 8; the mask needs 10 bits, padded to 4 bytes.
  ASSERT_EQ(dib.size(), 104u + 8u + 4u);
  EXPECT_EQ(dib[104], 0x00);
  // Pixels 8 and 9: a transparent one stored as 0, then white as 15.
  EXPECT_EQ(dib[108], 0x0F);
  // The mask bits are 0, eight times 1, then 0, which gives 0x7F and 0x80.
  EXPECT_EQ(dib[112], 0x7F);
  EXPECT_EQ(dib[113], 0x80);
}

TEST(PixelArtTest, RowsArePaddedToWholeFourByteWords) {
  struct Case {
    int width;
    int bitsPerPixel;
    std::size_t rowBytes;
  };
  // The widths lie on both sides of a step: 8 pixels of 4 bits fill 4 bytes exactly, and a ninth
  // needs 8.
  for (const Case& c : {Case{1, 4, 4}, Case{8, 4, 4}, Case{9, 4, 8}, Case{34, 4, 20},
                        Case{69, 4, 36}, Case{32, 1, 4}, Case{33, 1, 8}, Case{34, 1, 8}}) {
    EXPECT_EQ(DibRowBytes(c.width, c.bitsPerPixel), c.rowBytes)
        << c.width << " pixels at " << c.bitsPerPixel << " bits";
  }
  // 69 pixels take 34.5 bytes, padded to 36, and 94 rows of 36 make 3384.
  EXPECT_EQ(PixelArtBitmapSize(69, 94), 104u + 3384u);
}

TEST(PixelArtTest, PixelsReadBackWhereTheArtPutThem) {
  constexpr auto dib = PixelArtBitmap<5, 3>({
      "KlllW",
      "lRlll",
      "GlllB",
  });
  struct Case {
    int x;
    int y;
    char key;
  };
  // Row 0 is the top row of the art although rows are stored bottom first. Odd and even columns
  // are both read, since they lie in different halves of a byte.
  for (const Case& c : {Case{0, 0, 'K'}, Case{4, 0, 'W'}, Case{1, 1, 'R'}, Case{0, 2, 'G'},
                        Case{4, 2, 'B'}, Case{2, 1, 'l'}}) {
    EXPECT_EQ(DibPixel(dib.data(), c.x, c.y), ColourIndexOfKey(c.key)) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace voldex::resources
