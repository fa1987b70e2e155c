/*
 * Compares an old volume with a fresh one and checks which of four lists each file name lands in:
 * missing from the catalog, missing from the disk, newer or older. The old volume is the first
 * argument and the fresh one the second; swapping them would swap the meaning of the lists. Files
 * pair by name, and the date of a pair then decides its list.
 */
#include "scan/recatalog_differences.h"

#include <gtest/gtest.h>

#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::AddFile;
using test::FileSpec;
using test::MakeVolume;

// DOS date words hold the years since 1980 above bit 8, the month in bits 5 to 8 and the day in
// the low five. These are 1 January 1994 (7201) and 1 June 1994 (7361), so comparing them as
// integers also orders them in time.
constexpr std::uint16_t kOlder = (14 << 9) | (1 << 5) | 1;
constexpr std::uint16_t kNewer = (14 << 9) | (6 << 5) | 1;

TEST(RecatalogDifferencesTest, SortsEveryFileIntoItsList) {
  auto old = MakeVolume("DATA01");
  AddFile(*old, FileSpec("ALPHA   TXT", 0, 10, "", kOlder));
  AddFile(*old, FileSpec("BETA    TXT", 0, 10, "", kNewer));
  AddFile(*old, FileSpec("GAMMA   TXT", 0, 10, "", kOlder));
  // Its size and last argument differ from those of its fresh partner, which shows that neither
  // counts as a difference.
  AddFile(*old, FileSpec("SAME    TXT", 0, 10, "", kOlder, 100));
  AddFile(*old, FileSpec("ZULU    TXT", 0, 10, "", kOlder));
  auto fresh = MakeVolume("DATA01");
  AddFile(*fresh, FileSpec("ALPHA   TXT", 0, 10, "", kNewer));     // newer on the disk
  AddFile(*fresh, FileSpec("BETA    TXT", 0, 10, "", kOlder));     // older on the disk
  AddFile(*fresh, FileSpec("DELTA   TXT", 0, 10, "", kOlder));     // not yet catalogued
  AddFile(*fresh, FileSpec("SAME    TXT", 0, 99, "", kOlder, 7));  // same date: in no list

  const RecatalogDifferences differences = ComputeRecatalogDifferences(*old, *fresh);

  EXPECT_EQ(differences.notCatalogued, std::vector<std::string>{"DELTA.TXT"});
  // Stored names are padded to eight characters before the extension; the lists give them in
  // dotted form and in name order.
  EXPECT_EQ(differences.notOnDisk, (std::vector<std::string>{"GAMMA.TXT", "ZULU.TXT"}));
  EXPECT_EQ(differences.newer, std::vector<std::string>{"ALPHA.TXT"});
  EXPECT_EQ(differences.older, std::vector<std::string>{"BETA.TXT"});
}

TEST(RecatalogDifferencesTest, EmptySidesListEverythingOfTheOther) {
  auto empty = MakeVolume("EMPTY");
  auto full = MakeVolume("FULL");
  // Added against name order, yet expected sorted below. MAKEFILE has no extension and so gets no
  // dot.
  AddFile(*full, FileSpec("ONE     TXT"));
  AddFile(*full, FileSpec("MAKEFILE"));

  EXPECT_EQ(ComputeRecatalogDifferences(*empty, *full).notCatalogued,
            (std::vector<std::string>{"MAKEFILE", "ONE.TXT"}));
  EXPECT_EQ(ComputeRecatalogDifferences(*full, *empty).notOnDisk,
            (std::vector<std::string>{"MAKEFILE", "ONE.TXT"}));
  EXPECT_EQ(ComputeRecatalogDifferences(*empty, *empty), RecatalogDifferences{});
}

TEST(RecatalogDifferencesTest, SameNameInTwoDirectoriesPairsOneByOne) {
  auto old = MakeVolume("DUP");
  AddFile(*old, FileSpec("README  TXT", 0, 1, "", kOlder));
  auto fresh = MakeVolume("DUP");
  AddFile(*fresh, FileSpec("README  TXT", 0, 1, "", kOlder));
  // One old README can pair with just one fresh README, so the one in the second directory is left
  // over and is listed, by its name without a path.
  AddFile(*fresh, FileSpec("README  TXT", 1, 1, "", kOlder));

  const RecatalogDifferences differences = ComputeRecatalogDifferences(*old, *fresh);
  EXPECT_EQ(differences.notCatalogued, std::vector<std::string>{"README.TXT"});
  EXPECT_TRUE(differences.notOnDisk.empty());
}

}  // namespace
}  // namespace voldex
