/*
 * Checks the bytes of a bitmap file and the layout of a contact sheet, using tiny pictures drawn
 * as rows of colour keys. Both start from bitmaps in memory, which hold a 40-byte header, a
 * 64-byte colour table and then the rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pictures/bitmap_file.h"
#include "resources/pictures/contact_sheet.h"
#include "resources/pictures/pixel_art.h"

namespace voldex::resources {
namespace {

TEST(BitmapFileTest, FileHeaderPointsPastTheColourTable) {
  constexpr auto dib = PixelArtBitmap<3, 2>({
      "KRW",
      "lBd",
  });
  const std::vector<std::uint8_t> file = BitmapFileBytes(dib);
  ASSERT_EQ(file.size(), 14 + dib.size());
  // Numbers are stored low byte first. The file size is 14 + 40 + 64 + 2 rows of 4 bytes = 126.
  const std::vector<std::uint8_t> header(file.begin(), file.begin() + 14);
  // "BM", file size 126, reserved, rows at 14 + 40 + 64 = 118
  EXPECT_EQ(header, (std::vector<std::uint8_t>{'B', 'M', 126, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0}));
  EXPECT_TRUE(std::equal(dib.begin(), dib.end(), file.begin() + 14));
}

TEST(ContactSheetTest, PlacesPicturesInReadingOrderOnDarkGrey) {
  constexpr auto red = PixelArtBitmap<2, 2>({"RR", "RK"});
  constexpr auto blue = PixelArtBitmap<2, 1>({"BW"});
  constexpr auto green = PixelArtBitmap<1, 1>({"G"});
  const std::array<const std::uint8_t*, 3> pictures = {red.data(), blue.data(), green.data()};
  const std::vector<std::uint8_t> sheet = ContactSheetDib(pictures, 2, 1);

  // Cells of 2 × 2 with a gap of 1: 2 columns make 7 pixels, 2 rows 7.
  ASSERT_EQ(DibWidth(sheet.data()), 7);
  ASSERT_EQ(DibHeight(sheet.data()), 7);
  // Seven pixels of 4 bits take 28 bits, padded to 4 bytes a row; 104 is header plus colour table.
  ASSERT_EQ(sheet.size(), 104u + 7u * 4u);
  // The largest picture sets the cell size. Smaller ones sit at the top left of their cell, and
  // the rest stays dark grey.
  const char* const expected[7] = {
      "ddddddd",  //
      "dRRdBWd",  //
      "dRKdddd",  //
      "ddddddd",  //
      "dGddddd",  //
      "ddddddd",  //
      "ddddddd",  //
  };
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(DibPixel(sheet.data(), x, y), ColourIndexOfKey(expected[y][x])) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace voldex::resources
