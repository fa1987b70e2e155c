/*
 * Covers the list of five recently opened catalogues: loading it from section Catalogs, saving it,
 * pushing a new path, and merging it with a list that another running program stored meanwhile.
 * Paths are held in lower case and cut at 79 characters, and comparisons use that held form, so
 * one catalogue does not appear twice under two spellings. The load and save tests need the file
 * fixture; pushing and merging work on values in memory.
 */
#include "settings/recent_catalogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

// Builds a list slot by slot, first argument in front; an empty string is an unused slot.
RecentCatalogs Recent(std::string a, std::string b, std::string c, std::string d, std::string e) {
  return RecentCatalogs{{std::move(a), std::move(b), std::move(c), std::move(d), std::move(e)}};
}

class RecentCatalogsTest : public test::SettingsTest {};

TEST_F(RecentCatalogsTest, LoadLowerCasesAndCuts) {
  // The second path is 3 + 100 characters long. Cut at 79 it keeps "d:\" and 76 letters.
  WriteIni("[Catalogs]\r\nCatalog_1=C:\\CATALOGS\\MAIN.CAT\r\nCatalog_5=D:\\" +
           std::string(100, 'A') + "\r\n");
  const RecentCatalogs recent = LoadRecentCatalogs();
  EXPECT_EQ(recent.paths[0], "c:\\catalogs\\main.cat");
  EXPECT_EQ(recent.paths[1], "");
  EXPECT_EQ(recent.paths[4], "d:\\" + std::string(76, 'a'));
}

TEST_F(RecentCatalogsTest, SaveWritesAllFiveAndLoadsBack) {
  const RecentCatalogs recent = Recent("c:\\a.cat", "", "d:\\b.cat", "", "");
  ASSERT_TRUE(SaveRecentCatalogs(recent));
  // Empty slots are written as empty values, not skipped. That keeps the third entry in third
  // place on loading and clears what an earlier list may have left under those keys.
  EXPECT_EQ(ReadIni(),
            "[Catalogs]\r\n"
            "Catalog_1=c:\\a.cat\r\n"
            "Catalog_2=\r\n"
            "Catalog_3=d:\\b.cat\r\n"
            "Catalog_4=\r\n"
            "Catalog_5=\r\n");
  EXPECT_EQ(LoadRecentCatalogs(), recent);
}

// A second running program wrote its list after this one read it; writing
// this one's list as it held it lost the other's entries.
struct MergeCase {
  // Printed when a case fails. It has blanks, so it could not serve as a test name suffix.
  const char* name;
  RecentCatalogs ours;
  // Paths opened during this run, in any case, length or order, and possibly repeated.
  std::vector<std::string> opened;
  RecentCatalogs stored;
  RecentCatalogs merged;
};

class MergeRecentCatalogsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRecentCatalogsTest, ThisRunsOpenedEntriesFirstThenTheStoredOnes) {
  const MergeCase& c = GetParam();
  EXPECT_EQ(MergeRecentCatalogs(c.ours, c.opened, c.stored), c.merged) << c.name;
}

// The result takes the entries of our list that were opened, in our order, then the stored list in
// its order without repeats, up to five. In the second case "N" matches "n", which leads; x, a, b
// and c follow and d no longer fits. In the third, the order of opening (n, m, n) does not count:
// our list gives m, n, then the stored list adds a and y. With nothing opened the stored list
// stands, even where ours differs.
INSTANTIATE_TEST_SUITE_P(Cases, MergeRecentCatalogsTest,
                         ::testing::Values(MergeCase{"nothing opened keeps the stored list",
                                                     Recent("a", "b", "", "", ""),
                                                     {},
                                                     Recent("x", "a", "b", "", ""),
                                                     Recent("x", "a", "b", "", "")},
                                           MergeCase{"opened entries lead, duplicates once",
                                                     Recent("n", "a", "b", "c", "d"),
                                                     {"N"},
                                                     Recent("x", "a", "b", "c", "d"),
                                                     Recent("n", "x", "a", "b", "c")},
                                           MergeCase{"opened again keeps our order",
                                                     Recent("m", "n", "a", "", ""),
                                                     {"n", "m", "n"},
                                                     Recent("a", "n", "y", "", ""),
                                                     Recent("m", "n", "a", "y", "")},
                                           MergeCase{
                                               "compared in the held form: lower case, cut at 79",
                                               Recent(std::string(79, 'p'), "", "", "", ""),
                                               {std::string(90, 'P')},
                                               Recent(std::string(79, 'p'), "q", "", "", ""),
                                               Recent(std::string(79, 'p'), "q", "", "", "")},
                                           MergeCase{"at most five",
                                                     Recent("n", "m", "a", "b", "c"),
                                                     {"n", "m"},
                                                     Recent("v", "w", "x", "y", "z"),
                                                     Recent("n", "m", "v", "w", "x")}));

TEST(PushRecentCatalogTest, NewPathGoesFirstAndOldestDropsOut) {
  RecentCatalogs recent = Recent("a", "b", "c", "d", "e");
  // The return value tells whether the list changed. The path is put in lower case before it is
  // stored.
  EXPECT_TRUE(PushRecentCatalog(recent, "C:\\NEW.CAT"));
  EXPECT_EQ(recent, Recent("c:\\new.cat", "a", "b", "c", "d"));
}

TEST(PushRecentCatalogTest, KnownPathLeavesOrderAsItWas) {
  RecentCatalogs recent = Recent("a", "c:\\x.cat", "", "", "");
  // A path already in the list is not moved to the front, so the order shows when paths were
  // added, not when they were last used.
  EXPECT_FALSE(PushRecentCatalog(recent, "C:\\X.CAT"));
  EXPECT_EQ(recent, Recent("a", "c:\\x.cat", "", "", ""));
}

TEST(PushRecentCatalogTest, LongPathIsHeldCutAndNotAddedTwice) {
  // 97 characters, so the cut also removes the extension.
  const std::string longPath = "C:\\" + std::string(90, 'L') + ".CAT";
  RecentCatalogs recent;
  EXPECT_TRUE(PushRecentCatalog(recent, longPath));
  EXPECT_EQ(recent.paths[0], "c:\\" + std::string(76, 'l'));
  // The cut form must be compared: the full path would not match the 79 characters held, and each
  // opening would add the same entry again.
  EXPECT_FALSE(PushRecentCatalog(recent, longPath));
  EXPECT_EQ(recent.paths[1], "");
}

}  // namespace
}  // namespace voldex
