/*
 * Checks how SortFileList puts file pointers in order and which label SortLabel gives each order.
 * The fixture builds a small catalog whose results are written out by hand, and sorts the same
 * files from several starting orders. The agreement test uses 1200 random files instead: Project
 * works out each file's key by plain means, std::sort orders those keys, and the sorted list must
 * show the same sequence. Equal keys fall back to the name with its case folded, ascending even in
 * the descending orders. Project reads file.volume, so LinkToVolume has to run first.
 */
#include "catalog/file_lists/file_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "tests/catalog/file_lists_fixture.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

using test::AddDirectory;
using test::AddFile;
using test::Stored;
using test::StoredNames;

// Packs a day into the record's date word: years since 1980 in the top seven bits, then four bits
// of month and five of day. 5 March 1994 gives 14 << 9 | 3 << 5 | 5 = 7269. Years past 2107 would
// not fit.
constexpr std::uint16_t DosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}
constexpr std::uint16_t k1990 = DosDate(1990, 1, 1);
constexpr std::uint16_t k1994 = DosDate(1994, 3, 5);
// Its date word is 0x8021: read as a signed number it would come first.
constexpr std::uint16_t k2044 = DosDate(2044, 1, 1);
// The largest signed 32-bit number. 5 GiB is 5368709120 bytes and lies past it, so that size has
// to come from the host's data.
constexpr std::int64_t kRecordMost = 2'147'483'647;
constexpr std::int64_t kFiveGiB = std::int64_t{5} << 30;

// Two volumes whose seven files tie in every order but the name's:
//   VOL1  README.TXT  [root]     100          1994
//         ARCHIVE.ZIP DOCS\      2147483647   1990
//         "a long name.jpeg" (LONGNA~1.JPE) DOCS-OLD\  5 GiB  1994
//         BETA.TXT    DOCS\SUB\  20           1990
//   VOL2  NOTES.TXT   [root]     100          1994
//         MAKEFILE    DOCSX\     20           2044
//         "Alpha.txt" (ALPHA.TXT) [root]  20   1990
class FileOrderTest : public ::testing::Test {
 protected:
  FileOrderTest() {
    Volume& one = test::AppendVolume(catalog_, "VOL1");
    AddDirectory(one, "DOCS\\", 1);
    AddDirectory(one, "DOCS\\SUB\\", 2);
    AddDirectory(one, "DOCS-OLD\\", 3);
    // The second value is the directory's number as given to AddDirectory, 0 for the root.
    Keep(AddFile(one, {Stored("README", "TXT"), 0, 100, "", k1994}));
    Keep(AddFile(one, {Stored("ARCHIVE", "ZIP"), 1, kRecordMost, "", k1990}));
    FileRecord& photo = AddFile(one, {"LONGNA~1JPE", 3, kRecordMost, "", k1994});
    // The record holds the same size as ARCHIVE.ZIP. A sort by the record alone would tie the two
    // and put "a long name.jpeg" first by name; with the host's 5 GiB it comes after ARCHIVE.ZIP
    // in ascending size.
    test::SetHostFile(one, photo, "a long name.jpeg", kFiveGiB, kNoHostTime);
    Keep(photo);
    Keep(AddFile(one, {Stored("BETA", "TXT"), 2, 20, "", k1990}));
    Volume& two = test::AppendVolume(catalog_, "VOL2");
    AddDirectory(two, "DOCSX\\", 1);
    Keep(AddFile(two, {Stored("NOTES", "TXT"), 0, 100, "", k1994}));
    Keep(AddFile(two, {"MAKEFILE", 1, 20, "", k2044}));
    FileRecord& alpha = AddFile(two, {Stored("ALPHA", "TXT"), 0, 20, "", k1990});
    // -1 and kNoHostTime give a host name alone: the file still sorts with its record's 20 bytes
    // and its day in 1990.
    test::SetHostFile(two, alpha, "Alpha.txt", -1, kNoHostTime);
    Keep(alpha);
    // Linking walks the lists as they stand, so it comes after the last file; one added later
    // would be left out.
    test::LinkToVolume(one);
    test::LinkToVolume(two);
  }

  void Keep(FileRecord& file) { files_.push_back(&file); }

  Catalog catalog_;
  // Pointers to records that the catalog's volumes own, in the order added, so files_[3] is
  // BETA.TXT.
  std::vector<FileRecord*> files_;
};

TEST_F(FileOrderTest, EachOrderSortsByItsKeyAndEqualKeysByName) {
  const std::string readme = Stored("README", "TXT"), archive = Stored("ARCHIVE", "ZIP"),
                    photo = "LONGNA~1JPE", beta = Stored("BETA", "TXT"),
                    notes = Stored("NOTES", "TXT"), makefile = "MAKEFILE",
                    alpha = Stored("ALPHA", "TXT");
  const struct {
    FileOrder order;
    std::vector<std::string> expected;
  } cases[] = {
      // The long name as shown: "A LONG..." before "ALPHA", whatever its alias.
      {FileOrder::kName, {photo, alpha, archive, beta, makefile, notes, readme}},
      // No extension first; "JPEG" whole, past the three of the record.
      {FileOrder::kExtension, {makefile, photo, alpha, beta, notes, readme, archive}},
      {FileOrder::kVolume, {photo, archive, beta, readme, alpha, makefile, notes}},
      // 2044 after 1994: the day itself, not the date word read signed.
      {FileOrder::kDateAscending, {alpha, archive, beta, photo, notes, readme, makefile}},
      // Descending dates, names still ascending within a day.
      {FileOrder::kDateDescending, {makefile, photo, notes, readme, alpha, archive, beta}},
      // The host's 5 GiB after the record's 2 GiB; equal sizes by name.
      {FileOrder::kSizeAscending, {alpha, beta, makefile, notes, readme, archive, photo}},
      {FileOrder::kSizeDescending, {photo, archive, notes, readme, alpha, beta, makefile}},
      // The root first; each directory ahead of those below it.
      {FileOrder::kDirectory, {alpha, notes, readme, photo, makefile, archive, beta}},
  };
  std::mt19937 random(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    std::vector<FileRecord*> files = files_;
    // Start 0 takes the files as added, start 1 the exact reverse of the sorted list, starts 2 and
    // 3 shuffles. The result can't depend on the start, since no two of the seven share a name.
    for (int start = 0; start < 4; ++start) {
      if (start == 1) std::reverse(files.begin(), files.end());
      if (start > 1) std::shuffle(files.begin(), files.end(), random);
      SortFileList(files, c.order);
      EXPECT_EQ(StoredNames(files), c.expected) << "start " << start;
    }
  }
}

TEST_F(FileOrderTest, DatesAreTheDaysOfTheLocalTimeTheListShows) {
  // The zone has to be in force while the sort runs, because the local day of a host time depends
  // on it.
  const test::ScopedTimeZone zone(test::kCentralEurope);
  // 10 March 2024, 23:30 and 22:30 UTC: the 11th and the 10th in Central Europe.
  constexpr std::int64_t kLateOnTheTenth = 1'710'113'400;
  Volume& volume = test::AppendVolume(catalog_, "TIMES");
  FileRecord& b = AddFile(volume, {Stored("B", "TXT"), 0, 0, "", DosDate(2024, 3, 10)});
  test::SetHostFile(volume, b, "b.txt", -1, kLateOnTheTenth);
  FileRecord& c = AddFile(volume, {Stored("C", "TXT"), 0, 0, "", DosDate(2024, 3, 10)});
  test::SetHostFile(volume, c, "c.txt", -1, kLateOnTheTenth - 3600);
  FileRecord& a = AddFile(volume, {Stored("A", "TXT"), 0, 0, "", DosDate(2024, 3, 11)});
  std::vector<FileRecord*> files{&a, &b, &c};
  SortFileList(files, FileOrder::kDateAscending);
  // b.txt falls at 00:30 on the 11th and c.txt at 23:30 on the 10th, so C comes first. A takes its
  // day from the record, ties with b on the 11th and precedes it by name. By date words or UTC
  // days, b would come first.
  EXPECT_EQ(files, (std::vector<FileRecord*>{&c, &a, &b}));
}

TEST_F(FileOrderTest, EmptyAndSingleListsAreLeftAlone) {
  std::vector<FileRecord*> none;
  SortFileList(none, FileOrder::kSizeDescending);
  EXPECT_TRUE(none.empty());
  std::vector<FileRecord*> one{files_[3]};
  SortFileList(one, FileOrder::kDirectory);
  EXPECT_EQ(one, std::vector<FileRecord*>{files_[3]});
}

// The keys as the test works them out from the names and paths shown.
std::string Folded(std::string text) {
  // Only a to z change; other bytes, UTF-8 included, keep their value. Folding to upper case
  // matters for the bytes between the cases: X (58) sorts before the backslash (5C), while x (78)
  // would sort after it.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

using Projection = std::tuple<std::string, std::int64_t, std::string>;

// Builds a tuple that compares as the order should: text key, number key, then folded name. A slot
// the order does not use holds the same value for every file, so it ties and the next one decides.
Projection Project(const FileRecord& file, FileOrder order) {
  const std::string name = Folded(WholeFileName(file));
  switch (order) {
    case FileOrder::kName:
      return {"", 0, name};
    case FileOrder::kExtension: {
      // The last dot counts, so A.B.TXT gives TXT. A name without a dot gets the empty key, which
      // sorts ahead of a non-empty extension.
      const std::size_t dot = name.rfind('.');
      return {dot == std::string::npos ? "" : name.substr(dot + 1), 0, name};
    }
    case FileOrder::kVolume:
      return {std::string(file.volume->Id()), 0, name};
    case FileOrder::kDirectory: {
      std::string path = Folded(WholeDirectoryPath(*file.directory));
      std::replace(path.begin(), path.end(), '/', '\\');
      // The root keeps the empty key and comes first. Without the closing backslash DOCS would be
      // a prefix of DOCS-OLD and sort ahead of it, not after it.
      return {path.empty() ? path : path + "\\", 0, name};
    }
    case FileOrder::kDateAscending:
      return {"", file.Date(), name};
    case FileOrder::kDateDescending:
      // Negating the number turns its order round while the name still ascends; reversing a whole
      // ascending list would turn the names round too.
      return {"", -file.Date(), name};
    case FileOrder::kSizeAscending:
      return {"", file.WholeSize(), name};
    case FileOrder::kSizeDescending:
      return {"", -file.WholeSize(), name};
  }
  return {};
}

TEST(FileOrderAgreementTest, ManyTiesSortAsAPlainOrderOfTheSameKeysWould) {
  // Few distinct names, sizes, dates and directories, so that most keys
  // tie and many entries are equal in key and name.
  Catalog catalog;
  std::mt19937 random(11);
  // B-1 and B test that names compare as shown: B-1.TXT precedes B.TXT because - (2D) is below the
  // dot (2E), though in the padded record the space (20) after B would put B first.
  const char* names[] = {"A", "B-1", "B", "C", "AB", "README", "Z"};
  const char* extensions[] = {"", "TXT", "DOC", "T"};
  const char* paths[] = {"DOCS\\", "DOCS\\SUB\\", "DOCS-OLD\\", "DOCSX\\", "A\\"};
  // The ids are out of order, so the catalog's own order of volumes is not the one kVolume asks
  // for.
  for (const char* id : {"VOL3", "VOL1", "VOL2"}) {
    Volume& volume = test::AppendVolume(catalog, id);
    for (std::uint16_t d = 0; d < 5; ++d) AddDirectory(volume, paths[d], d + 1);
    for (int i = 0; i < 400; ++i) {
      const std::uint16_t date = random() % 2 ? k2044 : DosDate(1980 + random() % 3, 1, 1);
      // 28 possible names for 400 files make repeats certain. Directory numbers run from 0, the
      // root, to 5.
      AddFile(volume,
              {Stored(names[random() % 7], extensions[random() % 4]),
               static_cast<std::uint16_t>(random() % 6), static_cast<int>(random() % 4), "", date});
    }
    test::LinkToVolume(volume);
  }
  std::vector<FileRecord*> all;
  for (const auto& volume : catalog.volumes) {
    for (FileRecord* file : test::FilesOf(*volume)) all.push_back(file);
  }
  // The loop counts on the eight orders having the values 1 to 8.
  for (int order = 1; order <= 8; ++order) {
    SCOPED_TRACE(order);
    const FileOrder o = static_cast<FileOrder>(order);
    std::vector<FileRecord*> sorted = all;
    std::shuffle(sorted.begin(), sorted.end(), random);
    SortFileList(sorted, o);
    // Keys are compared, not pointers: files equal in key and name may stand in either order.
    std::vector<Projection> got;
    for (const FileRecord* file : sorted) got.push_back(Project(*file, o));
    std::vector<Projection> expected;
    for (const FileRecord* file : all) expected.push_back(Project(*file, o));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    // Equal keys can't show that one file was dropped and its twin listed twice, so the pointers
    // are compared as well, both lists sorted by address.
    std::sort(sorted.begin(), sorted.end());
    std::vector<FileRecord*> same = all;
    std::sort(same.begin(), same.end());
    EXPECT_EQ(sorted, same) << "every file once";
  }
}

TEST(SortLabelTest, EachOrderNamesItsKey) {
  const std::pair<FileOrder, const char*> cases[] = {
      {FileOrder::kName, "Filename"},       {FileOrder::kExtension, "Extension"},
      {FileOrder::kVolume, "Volume"},       {FileOrder::kDateAscending, "Date"},
      {FileOrder::kSizeAscending, "Size"},  {FileOrder::kDirectory, "Directory"},
      {FileOrder::kDateDescending, "Date"}, {FileOrder::kSizeDescending, "Size"},
  };
  // The label leaves out the direction: ascending and descending share one.
  for (const auto& [order, label] : cases) EXPECT_EQ(SortLabel(order), label);
}

}  // namespace
}  // namespace voldex
