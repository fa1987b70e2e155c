/*
 * Checks BuildSortedFiles, which lists the 16-bit files of the volumes in the group by stored
 * name, with equal names in the order met: volume by volume as they stand in the catalog, then
 * along each volume's file list. Small catalogs pin down single rules of the comparison and of
 * what is taken. The last test compares a large random catalog with a stable sort of the same
 * files.
 */
#include "catalog/file_lists/sorted_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "catalog/model/record_layout.h"
#include "tests/catalog/file_lists_fixture.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::AddFile;
using test::AppendVolume;
using test::Stored;
using test::StoredNames;

// The stored names with the volume each came from: "NAME@VOL".
std::vector<std::string> NamesAndVolumes(const Catalog& catalog) {
  std::vector<std::string> out;
  for (const FileRecord* file : BuildSortedFiles(catalog)) {
    out.push_back(std::string(file->Name()) + "@" + std::string(file->volume->Id()));
  }
  return out;
}

// The volume is linked after its last file is added, so that the linking meets them all. The
// reference returned lets a test go on to change the volume.
Volume& VolumeWith(Catalog& catalog, std::string_view id, std::vector<std::string> names) {
  Volume& volume = AppendVolume(catalog, id);
  for (const std::string& name : names) AddFile(volume, {name});
  test::LinkToVolume(volume);
  return volume;
}

// Ties go by the volumes' places in the catalog and not by their ids: AAA is added last and so its
// README follows the one from TWO.
TEST(SortedFilesTest, EqualNamesStandTogetherInTheOrderMet) {
  Catalog catalog;
  VolumeWith(catalog, "ONE", {Stored("README", "TXT"), Stored("ZIP", "ZIP")});
  VolumeWith(catalog, "TWO", {Stored("CONFIG", "SYS"), Stored("README", "TXT")});
  VolumeWith(catalog, "AAA", {Stored("README", "TXT")});  // after TWO in the table
  EXPECT_EQ(NamesAndVolumes(catalog),
            (std::vector<std::string>{"CONFIG  SYS@TWO", "README  TXT@ONE", "README  TXT@TWO",
                                      "README  TXT@AAA", "ZIP     ZIP@ONE"}));
}

TEST(SortedFilesTest, NamesBelowAComeBeforeThemHoweverLateTheyAreMet) {
  // Met first, a name above Z could hold the place where A names began.
  const struct {
    const char* what;
    std::vector<std::vector<std::string>> volumes;
    std::vector<std::string> expected;
  } cases[] = {
      {"underscore, then A", {{"_X"}, {"A"}}, {"A", "_X"}},
      {"tilde, then B, then A", {{"~Z"}, {"B"}, {"A"}}, {"A", "B", "~Z"}},
      {"each character above Z",
       {{"^", "_", "`", "{", "}", "~"}, {"AA"}, {"A"}},
       {"A", "AA", "^", "_", "`", "{", "}", "~"}},
      {"a digit, then an A name lower than the first A",
       {{"1", "AZ", "_Q"}, {"AB"}, {"AA"}},
       {"1", "AA", "AB", "AZ", "_Q"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalog catalog;
    // Each inner list becomes one volume, added in the order written, so the row decides which
    // names are met first.
    for (std::size_t v = 0; v < c.volumes.size(); ++v) {
      VolumeWith(catalog, "V" + std::to_string(v), c.volumes[v]);
    }
    EXPECT_EQ(StoredNames(BuildSortedFiles(catalog)), c.expected);
  }
}

TEST(SortedFilesTest, NamesCompareByteByByteAsStored) {
  Catalog catalog;
  // A.B stored as "A       B" sorts before AB (a space before B); a shorter
  // name before the longer one it begins; bytes past 0x7F after Z.
  VolumeWith(catalog, "ONE", {"AB", Stored("A", "B"), "\xC4RGER", "ZZ", "Z"});
  // The blank, 0x20, puts "A       B" before AB. Bytes must compare as unsigned: as a signed char
  // 0xC4 would be negative and its name would come first.
  EXPECT_EQ(StoredNames(BuildSortedFiles(catalog)),
            (std::vector<std::string>{Stored("A", "B"), "AB", "Z", "ZZ", "\xC4RGER"}));
}

TEST(SortedFilesTest, EveryPositionOfTheNameCounts) {
  // The later volume's names differ from the earlier one's at one position
  // each and come first.
  std::vector<std::string> later, earlier;
  // A name has 11 bytes, eight of base and three of extension. For position 10 the pair is ten A's
  // with a B against ten A's with a C, so a comparison that stops short would leave the earlier
  // volume's name in front.
  for (std::size_t p = 0; p < 11; ++p) {
    later.push_back(std::string(11, 'A').replace(p, 1, "B"));
    earlier.push_back(std::string(11, 'A').replace(p, 1, "C"));
  }
  Catalog catalog;
  VolumeWith(catalog, "ONE", earlier);
  VolumeWith(catalog, "TWO", later);
  std::vector<std::string> expected = earlier;
  expected.insert(expected.end(), later.begin(), later.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(StoredNames(BuildSortedFiles(catalog)), expected);
}

TEST(SortedFilesTest, BytesAfterANamesEndCountForNothing) {
  Catalog catalog;
  Volume& volume = VolumeWith(catalog, "ONE", {"A", "A"});
  // Both names are A. The zero stands at offset 1 and the stray Z at offset 2, so comparing the
  // raw field would move the first file behind the second.
  FileRecord* first = volume.firstFile;
  // What a damaged or old file may leave in the field after the zero.
  first->bytes[file_field::kName + 2] = 'Z';
  EXPECT_EQ(BuildSortedFiles(catalog), (std::vector<FileRecord*>{first, first->next}));
}

TEST(SortedFilesTest, TakesTheGroupsVolumesAndTheirSixteenBitFilesOnly) {
  Catalog catalog;
  // Both names to be left out begin with A and would sort ahead of B, so either one slipping in
  // changes the result.
  Volume& shown = VolumeWith(catalog, "SHOWN", {"B"});
  test::AddHostOnlyFile(shown, *shown.firstDirectory, {"A~1"}, "a very long name", 1, kNoHostTime);
  VolumeWith(catalog, "HIDDEN", {"A"}).inGroup = false;
  VolumeWith(catalog, "EMPTY", {});
  EXPECT_EQ(StoredNames(BuildSortedFiles(catalog)), std::vector<std::string>{"B"});
  EXPECT_TRUE(BuildSortedFiles(Catalog()).empty());
}

TEST(SortedFilesTest, AgreesWithAStableSortOfTheFilesMet) {
  std::mt19937 random(5);
  // The alphabet mixes characters below the digits, between Z and the end of ASCII, and past 0x7F
  // with a few letters, so that many names share beginnings.
  const std::string alphabet = "AB _~^-!09\xE9Z";
  Catalog catalog;
  for (int v = 0; v < 40; ++v) {
    Volume& volume = AppendVolume(catalog, "V" + std::to_string(v));
    for (int f = 0; f < 60; ++f) {
      // Lengths run from 1 to 11. The shortest names repeat often among 2400 files, which puts the
      // order of equal names to the test.
      std::string name(1 + random() % 11, ' ');
      for (char& c : name) c = alphabet[random() % alphabet.size()];
      if (name.front() == ' ') name.front() = 'A';
      AddFile(volume, {name});
    }
    // Volumes 3, 10, 17, 24, 31 and 38 are left out, so gaps fall among the volumes that count.
    volume.inGroup = v % 7 != 3;
    test::LinkToVolume(volume);
  }
  std::vector<FileRecord*> met;
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup) continue;
    for (FileRecord* file : test::FilesOf(*volume)) met.push_back(file);
  }
  // The sort has to be stable: the result is compared by record address, so two files of one name
  // in swapped places would fail.
  std::stable_sort(met.begin(), met.end(),
                   [](const FileRecord* a, const FileRecord* b) { return a->Name() < b->Name(); });
  EXPECT_EQ(BuildSortedFiles(catalog), met);
}

}  // namespace
}  // namespace voldex
