/*
 * Checks the button pictures built into the program as raw bitmap bytes, without drawing them. The
 * tests look a picture up by number in the resource directory and decode its header, colour table
 * and pixels at fixed offsets. The pixel helpers rely on the layout that the header test
 * establishes: 34 by 34 pixels, 4 bits each, rows stored bottom-up. The last test checks little by
 * itself; it writes the pictures out for viewing, and only if an environment variable asks for it.
 */
#include "resources/bitbutton/button_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "resources/pictures/bitmap_file.h"
#include "resources/pictures/contact_sheet.h"
#include "resources/pictures/dib_layout.h"
#include "tests/resources/picture_expectations.h"

namespace voldex::resources {
namespace {

using platform::gui::ResourceEntry;

// Every picture the button library carries.
constexpr std::array<int, 34> kPictureNumbers = {
    1000, 1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1310, 1311, 1312,
    1313, 1314, 1315, 1316, 1317, 1318, 1319, 1320, 1330, 1331, 1332, 1333,
    1334, 1335, 1336, 1337, 1338, 1340, 1341, 1342, 1343, 1344};

constexpr int kSide = 34;
constexpr std::size_t kRowBytes = 20;  // 34 pixels of 4 bits, padded to a 4-byte word
// Header, colour table of 16 entries of 4 bytes, then the rows: 40 + 64 + 34 * 20 = 784 bytes.
constexpr std::size_t kPictureBytes = 40 + 64 + kSide * kRowBytes;
constexpr int kButtonFace = 8;  // light grey in the colour table

std::span<const ResourceEntry> Entries() {
  const platform::gui::ResourceDirectory& directory = ButtonPictureDirectory();
  return {directory.entries, directory.count};
}

// Gives null for a number that is not there. Tests that dereference the result at once take their
// numbers from the table, whose presence the first test checks. An entry with a name is passed
// over, as these pictures go by number alone.
const ResourceEntry* FindPicture(int number) {
  for (const ResourceEntry& entry : Entries()) {
    if (entry.type == platform::gui::ResourceType::kBitmap && entry.name == nullptr &&
        entry.number == number) {
      return &entry;
    }
  }
  return nullptr;
}

std::span<const std::uint8_t> Bytes(const ResourceEntry& entry) {
  return {entry.data, entry.size};
}

// Puts a little-endian value together whatever the byte order of the host. The top byte is made
// unsigned before the shift, since as an int it could run into the sign bit. Offsets are not
// checked, so the caller must know that four bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// The pixels start at 104, after 40 bytes of header and 64 of colour table.
std::vector<std::uint8_t> PixelRows(const ResourceEntry& entry) {
  const auto bytes = Bytes(entry);
  return {bytes.begin() + 104, bytes.end()};
}

// Here y counts from the top, while the rows are stored from the bottom, so the row is turned
// round. Each byte holds two pixels, the left one in its high half. For x = 5, y = 0 the byte is
// 104 + 33 * 20 + 2 = 766, and the pixel is its low half.
int PixelAt(const ResourceEntry& entry, int x, int y) {
  const std::uint8_t pair = entry.data[104 + (kSide - 1 - y) * kRowBytes + x / 2];
  return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// The numbers of the table are distinct, so equal counts together with a hit for each number leave
// no room for a further entry or a duplicate.
TEST(ButtonPicturesTest, EveryNumberOfTheTableIsABitmapAndNothingElseIsThere) {
  ASSERT_EQ(Entries().size(), kPictureNumbers.size());
  for (int number : kPictureNumbers) {
    EXPECT_NE(FindPicture(number), nullptr) << number;
  }
  EXPECT_TRUE(std::ranges::is_sorted(Entries(), std::less<>(), &ResourceEntry::number));
}

// Most of these lie right beside the runs of the table, such as 1308 and 1309 after 1307, where a
// range set one too wide would show.
TEST(ButtonPicturesTest, NumbersOutsideTheTableAreAbsent) {
  // 2000 and up: the low-resolution range, of which the library has nothing.
  for (int number :
       {0, 999, 1001, 1299, 1308, 1309, 1321, 1329, 1339, 1345, 1399, 2000, 2300, 2301, 2303}) {
    EXPECT_EQ(FindPicture(number), nullptr) << number;
  }
}

TEST(ButtonPicturesTest, EachIsA34By34SixteenColourBitmapWithTheFortyByteHeader) {
  for (int number : kPictureNumbers) {
    SCOPED_TRACE(number);
    const ResourceEntry* entry = FindPicture(number);
    ASSERT_NE(entry, nullptr);
    const auto bytes = Bytes(*entry);
    // Must hold before the fields are read, as U32 and U16 do not check their offsets; hence an
    // assertion that ends the test.
    ASSERT_EQ(bytes.size(), kPictureBytes);
    EXPECT_EQ(U32(bytes, 0), 40u);                     // header size
    EXPECT_EQ(U32(bytes, 4), 34u);                     // width
    EXPECT_EQ(U32(bytes, 8), 34u);                     // height, positive: bottom-up
    EXPECT_EQ(U16(bytes, 12), 1u);                     // planes
    EXPECT_EQ(U16(bytes, 14), 4u);                     // bits per pixel
    EXPECT_EQ(U32(bytes, 16), 0u);                     // no compression
    EXPECT_EQ(U32(bytes, 20), kSide * kRowBytes);      // image size
    for (std::size_t offset : {24u, 28u, 32u, 36u}) {  // resolutions, colour counts
      EXPECT_EQ(U32(bytes, offset), 0u) << "offset " << offset;
    }
    EXPECT_TRUE(std::ranges::equal(bytes.subspan(40, 64), test::kStandardColourTable));
  }
}

TEST(ButtonPicturesTest, RowPaddingIsZero) {
  for (int number : kPictureNumbers) {
    const auto rows = PixelRows(*FindPicture(number));
    for (int row = 0; row < kSide; ++row) {
      // 34 pixels of half a byte fill bytes 0 to 16, so bytes 17 to 19 of each row are padding.
      for (std::size_t pad = 17; pad < kRowBytes; ++pad) {
        EXPECT_EQ(rows[row * kRowBytes + pad], 0) << number << " row " << row;
      }
    }
  }
}

// Only pixel rows are compared, each pair once. Headers and colour tables are the same throughout
// and would tell nothing.
TEST(ButtonPicturesTest, NoTwoPicturesAreAlike) {
  for (std::size_t i = 0; i < kPictureNumbers.size(); ++i) {
    for (std::size_t j = i + 1; j < kPictureNumbers.size(); ++j) {
      EXPECT_NE(PixelRows(*FindPicture(kPictureNumbers[i])),
                PixelRows(*FindPicture(kPictureNumbers[j])))
          << kPictureNumbers[i] << " and " << kPictureNumbers[j];
    }
  }
}

TEST(ButtonPicturesTest, EachPressedPictureDiffersFromItsNormalOne) {
  for (int normal : {1300, 1301, 1302, 1303}) {
    // The pressed picture of a button has the number of the normal one plus 4, so 1300 goes with
    // 1304 and 1303 with 1307.
    const ResourceEntry* pressed = FindPicture(normal + 4);
    ASSERT_NE(pressed, nullptr) << normal + 4;
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        differing += PixelAt(*FindPicture(normal), x, y) != PixelAt(*pressed, x, y);
      }
    }
    // More than a stray pixel: the press must show.
    EXPECT_GT(differing, 20) << normal;
  }
}

TEST(ButtonPicturesTest, EachPictureUsesMoreThanTwoColours) {
  for (int number : kPictureNumbers) {
    std::set<int> colours;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) colours.insert(PixelAt(*FindPicture(number), x, y));
    }
    EXPECT_GT(colours.size(), 2u) << number;
  }
}

TEST(ButtonPicturesTest, CornersShowTheButtonFace) {
  // The pictures sit on the light grey face inside the raised frame; a
  // picture whose corners were another colour would show as a patch.
  for (int number : kPictureNumbers) {
    const ResourceEntry& entry = *FindPicture(number);
    // The first corner is spelled as a pair so that the type of the list can be deduced; the bare
    // braces after it follow suit.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}}) {
      EXPECT_EQ(PixelAt(entry, x, y), kButtonFace) << number << " at " << x << "," << y;
    }
  }
}

// A failed assertion leaves only this helper, not the test that called it, and it needs a function
// returning void.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// With VOLDEX_SCREENSHOTS=dir: every picture as dir/bitbutton/<number>.bmp and
// all of them on one sheet, bitbutton/sheet.bmp, in the order of the table.
TEST(ButtonPicturesTest, WritesEveryPictureAsABitmapFileOnRequest) {
  const char* screenshots = std::getenv("VOLDEX_SCREENSHOTS");
  // A variable set to nothing counts as not set; otherwise the pictures would land in a directory
  // relative to the current one.
  if (screenshots == nullptr || *screenshots == '\0') {
    GTEST_SKIP() << "set VOLDEX_SCREENSHOTS to a directory to get the pictures";
  }
  const std::filesystem::path dir = std::filesystem::path(screenshots) / "bitbutton";
  std::filesystem::create_directories(dir);
  std::vector<const std::uint8_t*> pictures;
  for (int number : kPictureNumbers) {
    const ResourceEntry& entry = *FindPicture(number);
    pictures.push_back(entry.data);
    const auto path = dir / (std::to_string(number) + ".bmp");
    WriteFile(path, BitmapFileBytes(Bytes(entry)));
    // The file is the picture with a file header of 14 bytes in front: 14 + 784 = 798 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 14 + kPictureBytes);
  }
  WriteFile(dir / "sheet.bmp", BitmapFileBytes(ContactSheetDib(pictures, 6)));
}

}  // namespace
}  // namespace voldex::resources
