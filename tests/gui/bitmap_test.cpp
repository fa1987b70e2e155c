/*
 * Tests the decoding of bitmaps, icons and cursors from memory and from .bmp and .ico files. A
 * test describes a picture in a DibSpec, has the helpers turn it into bytes, decodes those and
 * compares the result with the spec. The spec lists its pixels from the top row down, whichever
 * way the rows are stored. Bytes that cannot be read must give a null pointer or an empty result,
 * not a partial picture.
 */
#include "platform/gui/drawing/bitmap.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gui/drawing/dib.h"
#include "tests/gui/bitmap_test_dibs.h"
#include "tests/support/test_environment.h"

namespace voldex::test {
namespace {

using platform::gui::Bitmap;
using platform::gui::Colour;
using platform::gui::Cursor;
using platform::gui::Icon;
using platform::gui::kInvalidColour;
using platform::gui::Rgb;

// Every pixel of the picture against the colour its palette index stands for.
void ExpectPixels(const Bitmap& bitmap, const DibSpec& spec) {
  // A failed ASSERT leaves only this helper, not the test that called it. The size is checked
  // first because the loops take their bounds from the spec.
  ASSERT_EQ(bitmap.Width(), spec.width);
  ASSERT_EQ(bitmap.Height(), spec.height);
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t stored = spec.pixels[static_cast<std::size_t>(y) * spec.width + x];
      // Up to 8 bits a stored value is an index into the palette; at higher depths it is the
      // colour itself.
      const Colour expected = spec.bitsPerPixel <= 8 ? spec.palette[stored] : stored;
      ASSERT_EQ(bitmap.Pixel(x, y), expected) << "at " << x << "," << y;
    }
  }
}

// The button pictures: 34 x 34, 16 colours. 34 pixels of 4 bits are 17
// bytes, so every row carries 3 bytes of padding.
DibSpec ButtonPicture() {
  DibSpec spec{34, 34, 4, StandardPalette()};
  // Each row is shifted by three colours against the one above, so slipped or flipped rows show:
  // the top row starts with index 0, the bottom one with 99 % 16 = 3.
  spec.pixels = PixelsOf(34, 34, [](int x, int y) { return (x + 3 * y) % 16; });
  return spec;
}

TEST(BitmapTest, SixteenColourPictureShowsItsPaletteColours) {
  const DibSpec spec = ButtonPicture();
  const auto bitmap = Bitmap::FromDib(MakeDib(spec));
  ASSERT_NE(bitmap, nullptr);
  ExpectPixels(*bitmap, spec);
  // The palette in its platform order: index 7 dark grey, 8 light grey.
  EXPECT_EQ(bitmap->Pixel(7, 0), Rgb(128, 128, 128));
  EXPECT_EQ(bitmap->Pixel(8, 0), Rgb(192, 192, 192));
}

TEST(BitmapTest, FirstStoredRowIsTheBottomRow) {
  DibSpec spec{3, 2, 8, {Rgb(255, 0, 0), Rgb(0, 0, 255)}};
  spec.pixels = {0, 0, 0, 1, 1, 1};  // red on top, blue below
  // Two colours of 4 bytes follow the 40-byte header, so the first stored pixel is byte 48.
  const std::vector<std::uint8_t> bytes = MakeDib(spec);
  // The first row after header and table is the bottom one: blue.
  EXPECT_EQ(bytes[40 + 8], 1);
  const auto bitmap = Bitmap::FromDib(bytes);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Pixel(0, 0), Rgb(255, 0, 0));
  EXPECT_EQ(bitmap->Pixel(2, 1), Rgb(0, 0, 255));
}

TEST(BitmapTest, NegativeHeightStoresTheTopRowFirst) {
  DibSpec spec{3, 2, 8, {Rgb(255, 0, 0), Rgb(0, 0, 255)}};
  spec.pixels = {0, 0, 0, 1, 1, 1};
  // The header now holds height -2, while the decoded bitmap still has to report 2.
  spec.topDown = true;
  const auto bitmap = Bitmap::FromDib(MakeDib(spec));
  ASSERT_NE(bitmap, nullptr);
  ExpectPixels(*bitmap, spec);
}

TEST(BitmapTest, EveryDepthAndOddWidth) {
  const std::vector<Colour> two = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
  std::vector<Colour> many;
  // The three channels follow different formulas, so mixed-up channels would not go unnoticed.
  for (int i = 0; i < 256; ++i) {
    many.push_back(Rgb(i, 255 - i, i / 2));
  }
  // Colours with whole steps of 8, which five bits per channel keep.
  auto colourAt = [](int x, int y) { return Rgb(8 * x, 8 * y, 248 - 8 * x); };
  struct Case {
    int bits;
    std::vector<Colour> palette;
  };
  for (const Case& c : {Case{1, two}, Case{4, StandardPalette()}, Case{8, many}, Case{16, {}},
                        Case{24, {}}, Case{32, {}}}) {
    // The widths end rows at various places within the 4-byte unit. At 1 bit, 31 pixels take 4
    // bytes and 33 take 8; at 24 bits, one pixel is 3 bytes plus 1 of padding.
    for (int width : {1, 3, 5, 9, 31, 33}) {
      SCOPED_TRACE(testing::Message() << c.bits << " bits, width " << width);
      DibSpec spec{width, 4, c.bits, c.palette};
      spec.pixels = PixelsOf(width, 4, [&](int x, int y) -> std::uint32_t {
        // The palette size is the modulus, so each index lies within the table. The deeper formats
        // have an empty palette and must not reach the division.
        return c.bits <= 8 ? (x * 7 + y * 3) % c.palette.size() : colourAt(x, y);
      });
      const auto bitmap = Bitmap::FromDib(MakeDib(spec));
      ASSERT_NE(bitmap, nullptr);
      ExpectPixels(*bitmap, spec);
    }
  }
}

TEST(BitmapTest, ShortColourTableAndIndicesBeyondIt) {
  // With 3 colours instead of 16 the header states the count. Index 9 lies beyond the table and
  // reads as black; the picture is not refused for it.
  DibSpec spec{4, 1, 4, {Rgb(10, 20, 30), Rgb(40, 50, 60), Rgb(70, 80, 90)}};
  spec.pixels = {0, 1, 2, 9};
  const auto bitmap = Bitmap::FromDib(MakeDib(spec));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Pixel(2, 0), Rgb(70, 80, 90));
  EXPECT_EQ(bitmap->Pixel(3, 0), Rgb(0, 0, 0));
}

TEST(BitmapTest, CutShortPictureIsRefusedAtEveryLength) {
  const std::vector<std::uint8_t> bytes = MakeDib(ButtonPicture());
  // The whole is 40 header bytes, 64 of palette and 34 rows of 20, together 784; each length from
  // 0 to 783 has to fail.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_EQ(Bitmap::FromDib(std::span(bytes).first(length)), nullptr) << length;
  }
  EXPECT_NE(Bitmap::FromDib(bytes), nullptr);
}

TEST(BitmapTest, HeadersItCannotReadAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> value;
  };
  // Each case overwrites one little-endian header field at its byte offset. 0x000F4240 is
  // 1,000,000, and 0x7FFFFFFF colours of 4 bytes come to more than 32 bits can hold.
  const std::vector<Case> cases = {
      {"12-byte core header", 0, {12, 0, 0, 0}},
      {"two planes", 12, {2, 0}},
      {"2 bits per pixel", 14, {2, 0}},
      {"run-length compressed", 16, {2, 0, 0, 0}},
      {"width 0", 4, {0, 0, 0, 0}},
      {"negative width", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"height 0", 8, {0, 0, 0, 0}},
      {"a million pixels wide", 4, {0x40, 0x42, 0x0F, 0x00}},
      {"colours used beyond the bytes", 32, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that a refusal comes from that one field alone.
    std::vector<std::uint8_t> bytes = MakeDib(ButtonPicture());
    std::copy(c.value.begin(), c.value.end(), bytes.begin() + c.offset);
    EXPECT_EQ(Bitmap::FromDib(bytes), nullptr) << c.what;
  }
}

TEST(BitmapTest, EmptyBitmapHasItsSizeAndColour) {
  const Bitmap bitmap(5, 3, Rgb(1, 2, 3));
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.Pixel(4, 2), Rgb(1, 2, 3));
  // Coordinates run from 0 to size - 1, so x = 5 is the first column outside; reading there gives
  // kInvalidColour.
  EXPECT_EQ(bitmap.Pixel(5, 0), kInvalidColour);
  EXPECT_EQ(bitmap.Pixel(0, -1), kInvalidColour);
}

DibSpec MaskedPicture(int size) {
  DibSpec spec{size, size, 4, StandardPalette()};
  spec.pixels = PixelsOf(size, size, [](int x, int y) { return (x * y) % 16; });
  // The mask is filled row by row, in the same order as the pixels. The diagonal stays opaque, and
  // the triangle is lopsided, so swapped axes or flipped rows would show.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      spec.mask.push_back(x < y);  // the lower left triangle lets the screen through
    }
  }
  return spec;
}

TEST(IconTest, MaskMakesPixelsTransparent) {
  const DibSpec spec = MaskedPicture(32);
  const auto icon = Icon::FromDib(MakeDib(spec));
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->Width(), 32);
  ASSERT_EQ(icon->Height(), 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(icon->IsTransparent(x, y), x < y) << x << "," << y;
      // Colours are compared only where the icon is opaque.
      if (x >= y) {
        ASSERT_EQ(icon->Pixel(x, y), spec.palette[(x * y) % 16]) << x << "," << y;
      }
    }
  }
}

TEST(IconTest, IconWithoutItsMaskIsRefused) {
  const std::vector<std::uint8_t> bytes = MakeDib(MaskedPicture(32));
  // 32 one-bit pixels fill 4 bytes, and there are 32 rows. Without these 128 bytes the colours are
  // complete, but the header still announces twice the height.
  const std::size_t maskBytes = 4 * 32;
  EXPECT_EQ(Icon::FromDib(std::span(bytes).first(bytes.size() - maskBytes)), nullptr);
  EXPECT_EQ(Icon::FromDib(std::span(bytes).first(bytes.size() - 1)), nullptr);
}

TEST(CursorTest, HotSpotComesFromTheResolutionFields) {
  DibSpec spec{32, 32, 1, {Rgb(0, 0, 0), Rgb(255, 255, 255)}};
  spec.pixels = PixelsOf(32, 32, [](int x, int) { return x % 2; });
  spec.mask.assign(32 * 32, false);
  // Only the top left pixel is transparent, so the picture must take its mask from the file too.
  spec.mask[0] = true;
  spec.resolution = {7, 12};
  const auto cursor = Cursor::FromDib(MakeDib(spec));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->HotSpot(), (platform::gui::Point{7, 12}));
  EXPECT_EQ(cursor->Width(), 32);
  EXPECT_TRUE(cursor->Picture().IsTransparent(0, 0));
  EXPECT_EQ(cursor->Picture().Pixel(1, 5), Rgb(255, 255, 255));
}

class PictureFileTest : public testing::Test {
 protected:
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before a test reads them. The tests write lower-case names and open upper-case DOS paths.
  void Put(const char* name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(home_.DriveC() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  ScopedVoldexHome home_;
};

TEST_F(PictureFileTest, BmpFileByDosPathWithAGapBeforeTheRows) {
  const DibSpec spec = ButtonPicture();
  // Six filler bytes lie between colour table and rows; a reader that ignored the rows offset in
  // the file header would take them for pixels.
  Put("picture.bmp", MakeBmpFile(spec, 6));
  const auto bitmap = Bitmap::FromFile("C:\\PICTURE.BMP");
  ASSERT_NE(bitmap, nullptr);
  ExpectPixels(*bitmap, spec);
}

TEST_F(PictureFileTest, MissingOrGarbageBmpFileGivesNone) {
  EXPECT_EQ(Bitmap::FromFile("C:\\NONE.BMP"), nullptr);
  Put("garbage.bmp", std::vector<std::uint8_t>(200, 'B'));
  EXPECT_EQ(Bitmap::FromFile("C:\\GARBAGE.BMP"), nullptr);
  std::vector<std::uint8_t> rowsOffsetTooFar = MakeBmpFile(ButtonPicture());
  // Byte 10 is the low byte of the rows offset. Without a gap the rows start at 118 of 798 bytes;
  // 0xF0 moves that to 240, leaving 558 bytes for rows that need 680.
  rowsOffsetTooFar[10] = 0xF0;
  Put("far.bmp", rowsOffsetTooFar);
  EXPECT_EQ(Bitmap::FromFile("C:\\FAR.BMP"), nullptr);
}

TEST_F(PictureFileTest, IcoFileGivesThePictureNearest32) {
  const DibSpec small = MaskedPicture(16);
  const DibSpec large = MaskedPicture(32);
  const DibSpec huge = MaskedPicture(48);
  // The 32-pixel picture is neither the first nor the largest, so picking by position or by size
  // alone would fail.
  Put("drive.ico", MakeIcoFile({small, huge, large}));
  const auto icon = Icon::FromFile("C:\\DRIVE.ICO");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 32);
  EXPECT_TRUE(icon->IsTransparent(3, 30));
  EXPECT_EQ(icon->Pixel(30, 3), large.palette[(30 * 3) % 16]);
}

TEST_F(PictureFileTest, IcoFileWithBrokenEntriesUsesTheGoodOne) {
  // An entry keeps its offset in its bytes 12 to 15, after the 6-byte directory. Setting the
  // highest one puts the picture far past the end, and the 16-pixel picture is used although 32
  // was wanted.
  std::vector<std::uint8_t> bytes = MakeIcoFile({MaskedPicture(32), MaskedPicture(16)});
  // The first entry's offset points past the end of the file.
  bytes[6 + 12 + 3] = 0x7F;
  Put("broken.ico", bytes);
  const auto icon = Icon::FromFile("C:\\BROKEN.ICO");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 16);

  // 22 bytes are the directory and one entry; anything shorter holds no complete entry.
  for (std::size_t length = 0; length < 6 + 16; ++length) {
    EXPECT_FALSE(platform::gui::DecodeIcoFile(std::span(bytes).first(length)).has_value())
        << length;
  }
}

}  // namespace
}  // namespace voldex::test
