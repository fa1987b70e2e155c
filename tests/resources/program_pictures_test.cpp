/*
 * Checks the program's built-in pictures byte by byte. Each test looks an entry up in the picture
 * directory, usually by way of the expected table, and small helpers decode its header, pixel rows
 * and mask straight from the raw bytes. On top of that come checks of the look: clear icon
 * corners, the cursor's hot spot, and a meter face that suits the needle's geometry. Two tests
 * compare drawn and typed art with known pixels or bytes. The last one writes bitmap files, and
 * only when an environment variable asks for them. The tests share only constant tables, so their
 * order does not matter.
 */
#include "resources/program/program_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/pictures/bitmap_file.h"
#include "resources/pictures/contact_sheet.h"
#include "resources/pictures/dib_layout.h"
#include "resources/pictures/pixel_art.h"
#include "resources/program/cursor_art.h"
#include "resources/program/picture_canvas.h"
#include "tests/resources/picture_expectations.h"

namespace voldex::resources {
namespace {

using platform::gui::ResourceEntry;
using platform::gui::ResourceType;

// Type and name together are the key for the lookup. Width and height are those of the visible
// picture, so an icon is 32 high here although its header stores 64.
struct Expected {
  ResourceType type;
  const char* name;
  int width;
  int height;
};

// Every picture the program carries.
constexpr Expected kPictures[] = {
    {ResourceType::kIcon, "DISK525", 32, 32},        {ResourceType::kIcon, "DISK35DD", 32, 32},
    {ResourceType::kIcon, "DISK35HD", 32, 32},       {ResourceType::kIcon, "DISKHD", 32, 32},
    {ResourceType::kIcon, "DISKCD", 32, 32},         {ResourceType::kIcon, "FILEEXE", 32, 32},
    {ResourceType::kIcon, "FILETXT", 32, 32},        {ResourceType::kIcon, "FILEZIP", 32, 32},
    {ResourceType::kIcon, "FILEWAV", 32, 32},        {ResourceType::kIcon, "FILEBMP", 32, 32},
    {ResourceType::kIcon, "FILEDOC", 32, 32},        {ResourceType::kIcon, "VOLDEXICON", 32, 32},
    {ResourceType::kBitmap, "LEDRED", 13, 8},        {ResourceType::kBitmap, "VOLARC", 25, 16},
    {ResourceType::kBitmap, "VOLDIR", 25, 16},       {ResourceType::kBitmap, "VOLDEXLOGO", 120, 43},
    {ResourceType::kBitmap, "LOGO", 288, 128},       {ResourceType::kBitmap, "Meter", 148, 118},
    {ResourceType::kBitmap, "DrvFloppy", 32, 32},    {ResourceType::kBitmap, "DrvHardDisk", 32, 32},
    {ResourceType::kBitmap, "DrvNetwork", 32, 32},   {ResourceType::kBitmap, "DrvCDRom", 32, 32},
    {ResourceType::kBitmap, "STUFFOMETER", 226, 34}, {ResourceType::kCursor, "CATCURSOR", 32, 32},
};

// Indexes into the 16-colour table. The two-colour cursor has white at index 1 instead, so the
// tests compare its pixels with 0 rather than with kWhite.
constexpr int kBlack = 0;
constexpr int kWhite = 15;

// The span views the directory's own array; nothing is copied.
std::span<const ResourceEntry> Entries() {
  const platform::gui::ResourceDirectory& directory = ProgramPictureDirectory();
  return {directory.entries, directory.count};
}

// Matches type and exact spelling, case included. A missing picture is recorded as a failure but
// does not end the test: the caller gets a reference to a static empty entry, which stays valid
// after the return.
const ResourceEntry& Find(ResourceType type, std::string_view name) {
  for (const ResourceEntry& entry : Entries()) {
    // The null check must come before the comparison, because comparing with a null C string is
    // undefined.
    if (entry.type == type && entry.name != nullptr && name == entry.name) return entry;
  }
  ADD_FAILURE() << name << " is missing";
  static const ResourceEntry kNone{};
  return kNone;
}

// Reads a little-endian value byte by byte, so neither the alignment of the data nor the host's
// byte order matters. The top byte is widened to unsigned first, as shifting a byte of 128 or more
// by 24 would not fit a signed int. The offset is not checked against the entry's size.
std::uint32_t U32(const ResourceEntry& entry, std::size_t offset) {
  const std::uint8_t* at = entry.data + offset;
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}
std::uint16_t U16(const ResourceEntry& entry, std::size_t offset) {
  return static_cast<std::uint16_t>(entry.data[offset] | entry.data[offset + 1] << 8);
}

int Width(const ResourceEntry& entry) {
  return static_cast<int>(U32(entry, 4));
}
// Icons and cursors store twice their height, because the header counts the picture and the mask
// stacked on each other: a stored 64 means 32 visible rows. Bitmaps store the plain height.
int Height(const ResourceEntry& entry) {
  const int stored = static_cast<int>(U32(entry, 8));
  return entry.type == ResourceType::kBitmap ? stored : stored / 2;
}
int BitCount(const ResourceEntry& entry) {
  return U16(entry, 14);
}
// Bytes in one row, rounded up to a multiple of four as the DIB format requires. 13 pixels of 4
// bits are 52 bits: (52 + 31) / 32 = 2 words, so 8 bytes.
std::size_t Stride(int width, int bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}
// The pixel rows follow the 40-byte header and a full colour table of four bytes a colour: 40 + 4
// * 16 = 104 at 4 bits, 40 + 4 * 2 = 48 at 1 bit.
std::size_t RowsOffset(const ResourceEntry& entry) {
  return 40 + 4 * (std::size_t{1} << BitCount(entry));
}

// The colour index of pixel (x, y), counted from the top left.
int Pixel(const ResourceEntry& entry, int x, int y) {
  // Rows are stored bottom first, so y = 0 is the last row. At 4 bits the even x sits in the high
  // half of its byte; at 1 bit the leftmost pixel is bit 7. Coordinates are not checked, so
  // callers must stay inside the picture.
  const int bits = BitCount(entry);
  const std::uint8_t* row =
      entry.data + RowsOffset(entry) + (Height(entry) - 1 - y) * Stride(Width(entry), bits);
  return bits == 4 ? (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F : (row[x / 8] >> (7 - x % 8)) & 1;
}

// Whether the screen shows through at (x, y) of an icon or cursor.
bool Transparent(const ResourceEntry& entry, int x, int y) {
  // The mask begins right after the picture rows and has one bit a pixel whatever the picture's
  // depth, hence the two different strides. In a 32x32 icon it starts at 104 + 32 * 16 = 616. Its
  // rows are bottom first too.
  const int width = Width(entry);
  const int height = Height(entry);
  const std::uint8_t* mask =
      entry.data + RowsOffset(entry) + height * Stride(width, BitCount(entry));
  return ((mask[(height - 1 - y) * Stride(width, 1) + x / 8] >> (7 - x % 8)) & 1) != 0;
}

// Must be asked before Transparent for an entry of unknown type: a plain bitmap ends after its
// pixel rows, and a mask lookup would read past them.
bool HasMask(const ResourceEntry& entry) {
  return entry.type != ResourceType::kBitmap;
}

// The equal counts and the lookup of each name work together: as the table repeats no entry, an
// extra or duplicated picture cannot hide behind a missing one. Number 0 shows that the entry goes
// by name alone.
TEST(ProgramPicturesTest, EveryPictureIsThereByNameAndNothingElse) {
  EXPECT_EQ(Entries().size(), std::size(kPictures));
  for (const Expected& expected : kPictures) {
    const ResourceEntry& entry = Find(expected.type, expected.name);
    EXPECT_EQ(entry.number, 0) << expected.name;
  }
}

TEST(ProgramPicturesTest, NoTwoNamesOfOneTypeDifferOnlyInCase) {
  // The loaders compare names without regard to case.
  std::set<std::pair<ResourceType, std::string>> seen;
  for (const ResourceEntry& entry : Entries()) {
    std::string upper(entry.name);
    // The lambda takes an unsigned char because toupper is undefined for negative values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // The type is part of the key, so an icon and a bitmap may share a name.
    EXPECT_TRUE(seen.emplace(entry.type, upper).second) << entry.name;
  }
}

TEST(ProgramPicturesTest, HeadersGiveSizeDepthAndLayout) {
  for (const Expected& expected : kPictures) {
    SCOPED_TRACE(expected.name);
    const ResourceEntry& entry = Find(expected.type, expected.name);
    // The two fatal assertions, on the pointer and then on the size, end the test before header
    // fields are read from an entry that is absent or too short.
    ASSERT_NE(entry.data, nullptr);
    const bool cursor = expected.type == ResourceType::kCursor;
    const int bits = cursor ? 1 : 4;
    // The sizes come from the expected table, not from the header under test. A 32x32 icon gives
    // 16 * 32 = 512 picture bytes and 4 * 32 = 128 mask bytes, so 40 + 64 + 512 + 128 = 744 in
    // all; the cursor comes to 40 + 8 + 128 + 128 = 304.
    const std::size_t pictureBytes = Stride(expected.width, bits) * expected.height;
    const std::size_t maskBytes = HasMask(entry) ? Stride(expected.width, 1) * expected.height : 0;
    const std::size_t tableBytes = cursor ? 8 : 64;
    ASSERT_EQ(entry.size, 40 + tableBytes + pictureBytes + maskBytes);
    EXPECT_EQ(U32(entry, 0), 40u);
    EXPECT_EQ(U32(entry, 4), static_cast<std::uint32_t>(expected.width));
    EXPECT_EQ(U32(entry, 8),
              static_cast<std::uint32_t>(HasMask(entry) ? 2 * expected.height : expected.height));
    EXPECT_EQ(U16(entry, 12), 1u);
    EXPECT_EQ(U16(entry, 14), static_cast<std::uint16_t>(bits));
    EXPECT_EQ(U32(entry, 16), 0u);
    // The image size in the header covers the mask as well as the picture.
    EXPECT_EQ(U32(entry, 20), pictureBytes + maskBytes);
    EXPECT_EQ(U32(entry, 32), 0u);  // the whole table of the bit count
    EXPECT_EQ(U32(entry, 36), 0u);
    // In a cursor the fields at 24 and 28 hold the hot spot, so only the other types must have
    // zero there.
    if (cursor) {
      EXPECT_TRUE(std::ranges::equal(std::span(entry.data + 40, 8),
                                     std::array<std::uint8_t, 8>{0, 0, 0, 0, 255, 255, 255, 0}));
    } else {
      EXPECT_EQ(U32(entry, 24), 0u);
      EXPECT_EQ(U32(entry, 28), 0u);
      EXPECT_TRUE(std::ranges::equal(std::span(entry.data + 40, 64), test::kStandardColourTable));
    }
  }
}

TEST(ProgramPicturesTest, RowPaddingIsZero) {
  for (const Expected& expected : kPictures) {
    const ResourceEntry& entry = Find(expected.type, expected.name);
    const int bits = BitCount(entry);
    const std::size_t stride = Stride(expected.width, bits);
    // Bytes that hold at least one pixel; the rest of the row is padding. A 25-pixel row at 4 bits
    // uses 13 of its 16 bytes, so bytes 13 to 15 are checked.
    const std::size_t used = (static_cast<std::size_t>(expected.width) * bits + 7) / 8;
    for (int row = 0; row < expected.height; ++row) {
      for (std::size_t pad = used; pad < stride; ++pad) {
        EXPECT_EQ(entry.data[RowsOffset(entry) + row * stride + pad], 0)
            << expected.name << " row " << row;
      }
    }
  }
}

TEST(ProgramPicturesTest, IconMasksLeaveTheCornersTransparentAndShowAPicture) {
  for (const Expected& expected : kPictures) {
    if (expected.type != ResourceType::kIcon) continue;
    SCOPED_TRACE(expected.name);
    const ResourceEntry& entry = Find(expected.type, expected.name);
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
      EXPECT_TRUE(Transparent(entry, x, y)) << x << "," << y;
    }
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (!Transparent(entry, x, y)) {
          ++opaque;
        } else {
          // Black under a set mask bit leaves the screen as it is.
          EXPECT_EQ(Pixel(entry, x, y), kBlack) << x << "," << y;
        }
      }
    }
    // More than a third of the icon must be drawn: at least 342 of its 1024 pixels.
    EXPECT_GT(opaque, 32 * 32 / 3);
  }
}

TEST(ProgramPicturesTest, NoTwoPicturesAreAlike) {
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    for (std::size_t j = i + 1; j < std::size(kPictures); ++j) {
      const ResourceEntry& a = Find(kPictures[i].type, kPictures[i].name);
      const ResourceEntry& b = Find(kPictures[j].type, kPictures[j].name);
      // Whole entries are compared, headers included, so pictures of different sizes always count
      // as different.
      EXPECT_FALSE(std::ranges::equal(std::span(a.data, a.size), std::span(b.data, b.size)))
          << kPictures[i].name << " and " << kPictures[j].name;
    }
  }
}

TEST(ProgramPicturesTest, EveryColouredPictureUsesMoreThanTwoColours) {
  for (const Expected& expected : kPictures) {
    if (expected.type == ResourceType::kCursor) continue;
    const ResourceEntry& entry = Find(expected.type, expected.name);
    std::set<int> colours;
    for (int y = 0; y < expected.height; ++y) {
      for (int x = 0; x < expected.width; ++x) {
        // Only visible pixels count. Otherwise the black stored under an icon's mask would pass as
        // one of its colours.
        if (!HasMask(entry) || !Transparent(entry, x, y)) colours.insert(Pixel(entry, x, y));
      }
    }
    EXPECT_GT(colours.size(), 2u) << expected.name;
  }
}

TEST(ProgramPicturesTest, BusyCursorHasItsHotSpotOnTheCat) {
  const ResourceEntry& cursor = Find(ResourceType::kCursor, "CATCURSOR");
  const int x = static_cast<int>(U32(cursor, 24));
  const int y = static_cast<int>(U32(cursor, 28));
  // The hot spot is used as a pixel coordinate below, so a value outside the picture has to end
  // the test here.
  ASSERT_GE(x, 0);
  ASSERT_LT(x, 32);
  ASSERT_GE(y, 0);
  ASSERT_LT(y, 32);
  EXPECT_FALSE(Transparent(cursor, x, y));
  int black = 0;
  int white = 0;
  int clear = 0;
  for (int row = 0; row < 32; ++row) {
    for (int column = 0; column < 32; ++column) {
      if (Transparent(cursor, column, row)) {
        ++clear;
        // A set picture bit under a set mask bit would invert the screen instead of leaving it
        // alone.
        EXPECT_EQ(Pixel(cursor, column, row), 0) << column << "," << row;
      } else {
        ++(Pixel(cursor, column, row) == 0 ? black : white);
      }
    }
  }
  // A black figure with a white rim, the rest clear.
  EXPECT_GT(black, 150);
  EXPECT_GT(white, 40);
  EXPECT_GT(clear, 32 * 32 / 3);
  EXPECT_TRUE(Transparent(cursor, 31, 0));
}

TEST(ProgramPicturesTest, CanvasGivesTheBytesOfTheSamePixelArt) {
  constexpr auto drawn = []() consteval {
    // Runs at compile time, so an access outside the canvas's storage would fail the build. The
    // line covers column 0, then 1 and 2, then 3 and 4 in the three rows; the fill colours columns
    // 3 and 4 of the top row.
    PictureCanvas<5, 3> canvas('l');
    canvas.Line(0, 0, 4, 2, 'K');  // both ends included
    canvas.Fill(3, 0, 5, 1, 'R');  // right and bottom edges excluded
    canvas.Plot(7, 1, 'B');        // off the canvas: ignored
    return canvas.Bytes();
  }
  ();
  constexpr auto typed = PixelArtBitmap<5, 3>({
      "KllRR",
      "lKKll",
      "lllKK",
  });
  EXPECT_TRUE(std::ranges::equal(drawn, typed));
}

// The top row KW.KWWKK has white at columns 1, 4 and 5, which gives 01001100 = 0x4C, and its one
// clear pixel at column 2 gives the mask 00100000 = 0x20. The all-clear second row is stored
// first, as 0x00 and 0xFF.
TEST(ProgramPicturesTest, CursorArtGivesExactBytes) {
  constexpr auto cursor = CursorArt<8, 2>(
      {
          "KW.KWWKK",
          "........",
      },
      1, 0);
  // clang-format off
  const std::vector<std::uint8_t> expected = {
      40, 0, 0, 0,  8, 0, 0, 0,  4, 0, 0, 0,  // header size, width, twice the height
      1, 0,  1, 0,                            // planes, one bit a pixel
      0, 0, 0, 0,  16, 0, 0, 0,               // no compression, picture and mask bytes
      1, 0, 0, 0,  0, 0, 0, 0,                // hot spot 1, 0
      0, 0, 0, 0,  0, 0, 0, 0,                // colours used and important
      0, 0, 0, 0,  255, 255, 255, 0,          // black, white
      0x00, 0, 0, 0,  0x4C, 0, 0, 0,          // picture rows, bottom first: white = 1
      0xFF, 0, 0, 0,  0x20, 0, 0, 0,          // mask rows: transparent = 1
  };
  // clang-format on
  EXPECT_EQ(std::vector<std::uint8_t>(cursor.begin(), cursor.end()), expected);
}

// The meter window's needle: from the pivot to one end point for each step of
// 5 per cent, drawn two pixels wide by exclusive-or in red.
struct NeedleEnd {
  int percent;
  int x;
  int y;
};
// In pixels of the meter bitmap, with y growing downwards. The needle stands upright at 50 per
// cent, where the end (75, 45) lies 45 pixels above the pivot.
constexpr int kPivotX = 75;
constexpr int kPivotY = 90;
constexpr NeedleEnd kNeedleEnds[] = {
    {0, 38, 85},   {5, 39, 72},   {10, 41, 67},   {15, 42, 63},  {20, 44, 61},  {25, 45, 59},
    {30, 47, 57},  {35, 51, 53},  {40, 56, 50},   {45, 66, 47},  {50, 75, 45},  {55, 85, 48},
    {60, 94, 50},  {65, 99, 54},  {70, 104, 57},  {75, 105, 59}, {80, 106, 61}, {85, 108, 64},
    {90, 110, 67}, {95, 112, 72}, {100, 114, 76},
};

struct RayPoint {
  int x;
  int y;
};

// The pixel at `distance` from the pivot on the ray through a needle end.
RayPoint OnRay(const NeedleEnd& end, double distance) {
  // Scales the vector from pivot to end and rounds to the nearest pixel. For 60 per cent the
  // vector is (19, -40), about 44.3 long; distance 10 gives (4, -9), so pixel (79, 81). Distances
  // beyond the needle's length simply continue the ray. An end equal to the pivot would divide by
  // zero.
  const double dx = end.x - kPivotX;
  const double dy = end.y - kPivotY;
  const double length = std::hypot(dx, dy);
  return {kPivotX + static_cast<int>(std::lround(dx * distance / length)),
          kPivotY + static_cast<int>(std::lround(dy * distance / length))};
}

double Length(const NeedleEnd& end) {
  return std::hypot(end.x - kPivotX, end.y - kPivotY);
}

// The one-pixel tolerance absorbs the rounding of OnRay. The point must lie at least one pixel
// inside the picture, since Pixel checks no bounds.
bool ColourWithinOnePixel(const ResourceEntry& meter, RayPoint point, int colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Pixel(meter, point.x + dx, point.y + dy) == colour) return true;
    }
  }
  return false;
}

TEST(ProgramPicturesTest, MeterFaceUnderTheNeedleIsBlackSoTheNeedleShowsRed) {
  const ResourceEntry& meter = Find(ResourceType::kBitmap, "Meter");
  for (const NeedleEnd& end : kNeedleEnds) {
    // Past the hub, every pixel the two-pixel pen can touch.
    for (double distance = 6; distance <= Length(end); distance += 0.5) {
      // Exclusive-or with black, index 0, leaves the pen's colour unchanged; over another colour
      // the needle would show a different one. Half-pixel steps keep rounding from skipping pixels
      // on slanted rays.
      const RayPoint point = OnRay(end, distance);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          ASSERT_EQ(Pixel(meter, point.x + dx, point.y + dy), kBlack)
              << end.percent << "% at " << point.x + dx << "," << point.y + dy;
        }
      }
    }
  }
}

TEST(ProgramPicturesTest, MeterMarksZeroFiftyAndHundredWhereTheNeedlePoints) {
  const ResourceEntry& meter = Find(ResourceType::kBitmap, "Meter");
  for (const NeedleEnd& end : kNeedleEnds) {
    // Leaves the ends for 0, 50 and 100 per cent.
    if (end.percent % 50 != 0) continue;
    SCOPED_TRACE(end.percent);
    // Walk out from the needle's end: the mark is a white run along the ray,
    // longer than where the scale's arc merely crosses it.
    int longestRun = 0;
    // Counts consecutive steps that touch white and keeps the longest run with the distance of its
    // last step. At 50 per cent the walk goes from 46 to 65, that is from y = 44 up to y = 25. A
    // gap resets the count, so separate white spots do not add up.
    int run = 0;
    double markEnd = 0;
    for (double distance = Length(end) + 1; distance <= Length(end) + 20; distance += 1) {
      if (ColourWithinOnePixel(meter, OnRay(end, distance), kWhite)) {
        ++run;
        if (run > longestRun) {
          longestRun = run;
          markEnd = distance;
        }
      } else {
        run = 0;
      }
    }
    // Because of the one-pixel tolerance, a thin arc crossed squarely already counts for about
    // three steps; five need a real mark.
    EXPECT_GE(longestRun, 5);
    // Its figure lies beyond the mark's outer end.
    const RayPoint outer = OnRay(end, markEnd);
    int ink = 0;
    for (int y = outer.y - 18; y <= outer.y + 18; ++y) {
      for (int x = outer.x - 18; x <= outer.x + 18; ++x) {
        // The square around the mark's end may reach over the picture's edge, where Pixel must not
        // be called.
        if (x < 0 || y < 0 || x >= 148 || y >= 118) continue;
        const int colour = Pixel(meter, x, y);
        // Adds 1 for each pixel that is neither black nor white, lies within 18 pixels of the
        // mark's outer end and is farther from the pivot than that end. The mark and the arc are
        // white, so they do not count as part of the figure.
        ink += colour != kBlack && colour != kWhite && std::hypot(x - outer.x, y - outer.y) <= 18 &&
               std::hypot(x - kPivotX, y - kPivotY) > markEnd;
      }
    }
    EXPECT_GE(ink, 10);
  }
}

// The picture as a plain 16-colour bitmap for people to look at: icons and
// cursors on the light grey of the lists' icon cells.
std::vector<std::uint8_t> Flattened(const ResourceEntry& entry) {
  const int width = Width(entry);
  const int height = Height(entry);
  // Sized for the visible rows only, so the mask is not carried over. The vector starts zeroed,
  // which leaves the row padding at zero.
  std::vector<std::uint8_t> dib(dib::kPixelsOffset + DibRowBytes(width, dib::kBitCount) * height);
  WriteDibHeader(dib.data(), width, height,
                 static_cast<std::uint32_t>(dib.size() - dib::kPixelsOffset));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int colour = Pixel(entry, x, y);
      if (HasMask(entry) && Transparent(entry, x, y)) {
        // The output has no mask, so a clear pixel needs a colour of its own.
        colour = ColourIndexOfKey('l');
      } else if (entry.type == ResourceType::kCursor) {
        // The cursor's index 1 means white only in its own two-colour table; in the 16-colour
        // table white is 15.
        colour = colour == 0 ? kBlack : kWhite;
      }
      SetDibPixel(dib.data(), width, height, x, y, colour);
    }
  }
  return dib;
}

// The fatal assertion needs a function returning void, and it leaves only this function: after a
// failed write the caller goes on with the next picture.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// With VOLDEX_SCREENSHOTS=dir: every picture as dir/program/<name>.bmp and all
// of them on one sheet, program/sheet.bmp, in the order of the table.
TEST(ProgramPicturesTest, WritesEveryPictureAsABitmapFileOnRequest) {
  const char* screenshots = std::getenv("VOLDEX_SCREENSHOTS");
  // An empty value counts as unset. The skip returns from the test, so nothing is created on disk.
  if (screenshots == nullptr || *screenshots == '\0') {
    GTEST_SKIP() << "set VOLDEX_SCREENSHOTS to a directory to get the pictures";
  }
  const std::filesystem::path dir = std::filesystem::path(screenshots) / "program";
  std::filesystem::create_directories(dir);
  std::vector<std::vector<std::uint8_t>> flattened;
  for (const Expected& expected : kPictures) {
    flattened.push_back(Flattened(Find(expected.type, expected.name)));
    // The file name leaves out the type, so two pictures of different types with the same name
    // would overwrite each other.
    WriteFile(dir / (std::string(expected.name) + ".bmp"), BitmapFileBytes(flattened.back()));
  }
  std::vector<const std::uint8_t*> pictures;
  // These pointers borrow the pixel data held by flattened, which must stay alive and unchanged
  // until the sheet is made.
  for (const auto& picture : flattened) pictures.push_back(picture.data());
  WriteFile(dir / "sheet.bmp", BitmapFileBytes(ContactSheetDib(pictures, 6)));
}

}  // namespace
}  // namespace voldex::resources
