/*
 * Checks the short texts that the list painters draw: free space, file counts, the two parts of a
 * stored name and the tree form of a path. The figures must fit fixed columns, so the cases sit on
 * the limits where the unit or format changes.
 */
#include "ui/list_painting/item_texts.h"

#include <gtest/gtest.h>

namespace voldex::test {
namespace {

TEST(ItemTextsTest, FreeSpaceInKilobytesUpTo9999K) {
  struct Case {
    std::int32_t bytes;
    const char* text;
  };
  // K is 1000 bytes and halves round up: 499 gives 0K, 500 gives 1K, and 1,457,664 gives 1458K.
  // The M form cuts off instead, so 123,456,789 is 123.4M.
  for (const Case c : {Case{0, "   0K"}, Case{499, "   0K"}, Case{500, "   1K"},
                       Case{512'000, " 512K"}, Case{1'457'664, "1458K"}, Case{9'999'499, "9999K"},
                       // 9999.5 K rounds to 10000: the size column instead.
                       Case{9'999'500, " 9999500"}, Case{123'456'789, "  123.4M"}}) {
    EXPECT_EQ(FreeSpaceText(c.bytes), c.text) << c.bytes;
  }
}

TEST(ItemTextsTest, CountTexts) {
  EXPECT_EQ(FileCountText(0), "0F");
  EXPECT_EQ(FileCountText(18888), "18888F");
  EXPECT_EQ(DirectoryFileCountText(12), "      12F");
}

TEST(ItemTextsTest, FileCountsPastFiveDigitsKeepToTheColumn) {
  struct Case {
    std::int64_t files;
    const char* text;
  };
  // Values are cut off, never rounded up: 1,999,999 stays 1.9MF. One decimal is kept only below
  // ten of a unit, which holds every text to six characters. The last case exceeds 32 signed bits,
  // hence the 64-bit field.
  for (const Case c : {Case{99'999, "99999F"}, Case{100'000, "100KF"}, Case{999'999, "999KF"},
                       Case{1'000'000, "1.0MF"}, Case{1'999'999, "1.9MF"}, Case{10'000'000, "10MF"},
                       Case{999'999'999, "999MF"}, Case{4'294'967'294, "4.2GF"}}) {
    EXPECT_EQ(FileCountText(c.files), c.text) << c.files;
  }
}

// The split is always after the eighth character, and the padding stays with the base. Names of
// eight characters or fewer have an empty extension.
TEST(ItemTextsTest, BaseAndExtensionParts) {
  EXPECT_EQ(BasePart("README  TXT"), "README  ");
  EXPECT_EQ(ExtensionPart("README  TXT"), "TXT");
  EXPECT_EQ(BasePart("A       B"), "A       ");
  EXPECT_EQ(ExtensionPart("A       B"), "B");
  EXPECT_EQ(BasePart("MAKEFILE"), "MAKEFILE");
  EXPECT_EQ(ExtensionPart("MAKEFILE"), "");
  EXPECT_EQ(ExtensionPart("X"), "");
}

TEST(ItemTextsTest, TreeEntryKeepsTheLastComponentAndCountsTheLevels) {
  struct Case {
    const char* path;
    const char* text;
    int level;
  };
  // A closing backslash is dropped before counting, so "A\B\C\" has two separators left and level
  // 2. A lone backslash is kept as its own text.
  for (const Case c :
       {Case{"[root]", "[root]", 0}, Case{"DOS\\", "DOS", 0}, Case{"DOS\\UTILS\\", "UTILS", 1},
        Case{"A\\B\\C\\", "C", 2}, Case{"A\\B", "B", 1}, Case{"\\", "\\", 0}, Case{"X", "X", 0}}) {
    const TreeEntry entry = TreeEntryOf(c.path);
    EXPECT_EQ(entry.text, c.text) << c.path;
    EXPECT_EQ(entry.level, c.level) << c.path;
  }
}

}  // namespace
}  // namespace voldex::test
