/*
 * Checks how a FileTable is filled from a catalog and how the listed mark on the file records goes
 * with it. Collecting by volume, directory or tag replaces the table's entries and marks the files
 * taken; CollectListedFiles goes the other way and rebuilds the table from the marks. The table
 * holds plain pointers to records, so the tests that remove a volume rebuild it before they read
 * it again. ListedFiles and Entries give the two sides as vectors, so one comparison covers both
 * content and order.
 */
#include "catalog/file_lists/file_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/volumes/volume_table.h"
#include "tests/catalog/file_lists_fixture.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::AddFile;
using test::AppendVolume;
using test::FilesOf;
using test::Stored;
using test::StoredNames;

// Goes through the volumes in table order and their files in list order, the same order the
// collections use, so the result compares directly with the table.
std::vector<FileRecord*> ListedFiles(const Catalog& catalog) {
  std::vector<FileRecord*> listed;
  for (const auto& volume : catalog.volumes) {
    for (FileRecord* file : FilesOf(*volume)) {
      if (file->listed) listed.push_back(file);
    }
  }
  return listed;
}

std::vector<FileRecord*> Entries(const FileTable& table) {
  return {table.entries().begin(), table.entries().end()};
}

// Public: the cases of a table reach it through a reference.
class FileTableTest : public ::testing::Test {
 public:
  // Files go in out of name order, but the volume keeps them sorted: A reads ALPHA, BETA, MEMO,
  // ZED and then the host's file, B reads CHART, README. The tests rely on these places when they
  // step along next.
  FileTableTest() {
    Volume& a = AppendVolume(catalog_, "A");
    docs_ = &test::AddDirectory(a, "DOCS\\", 1);
    AddFile(a, {Stored("ZED", "TXT"), 0});
    AddFile(a, {Stored("MEMO", "DOC"), 1});
    AddFile(a, {Stored("ALPHA", "DOC"), 1});
    AddFile(a, {"BETA", 0});
    // The host's file outside the 16-bit view follows the others.
    test::AddHostOnlyFile(a, *docs_, {"LONGNA~1TXT"}, "long name.txt", 1, kNoHostTime);
    Volume& b = AppendVolume(catalog_, "B");
    AddFile(b, {Stored("README", "TXT")});
    AddFile(b, {Stored("CHART", "XLS")});
  }

  Volume& VolumeAt(std::size_t index) { return *catalog_.volumes[index]; }

  Catalog catalog_;
  DirectoryRecord* docs_ = nullptr;
  FileTable table_;
};

TEST_F(FileTableTest, EachCollectionTakesItsFilesInCatalogOrderAndMarksExactlyThose) {
  VolumeAt(0).firstFile->next->tagged = true;                    // BETA
  VolumeAt(1).firstFile->tagged = true;                          // CHART.XLS
  VolumeAt(1).inGroup = false;                                   // tagged counts out of group too
  VolumeAt(0).firstFile->next->next->next->next->tagged = true;  // the host's file
  const struct {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the catalog, table and
    // fixture are passed in.
    void (*collect)(Catalog&, FileTable&, FileTableTest&);
    std::vector<std::string> expected;
  } cases[] = {
      {"a volume, the host's file last",
       [](Catalog& c, FileTable& t, FileTableTest& f) { CollectVolumeFiles(c, f.VolumeAt(0), t); },
       {"ALPHA   DOC", "BETA", "MEMO    DOC", "ZED     TXT", "LONGNA~1TXT"}},
      {"another volume",
       [](Catalog& c, FileTable& t, FileTableTest& f) { CollectVolumeFiles(c, f.VolumeAt(1), t); },
       {"CHART   XLS", "README  TXT"}},
      {"a directory's chain",
       [](Catalog& c, FileTable& t, FileTableTest& f) { CollectDirectoryFiles(c, *f.docs_, t); },
       {"ALPHA   DOC", "MEMO    DOC", "LONGNA~1TXT"}},
      {"the root's chain",
       [](Catalog& c, FileTable& t, FileTableTest& f) {
         CollectDirectoryFiles(c, *f.VolumeAt(0).firstDirectory, t);
       },
       {"BETA", "ZED     TXT"}},
      {"tagged, over every volume",
       [](Catalog& c, FileTable& t, FileTableTest&) { CollectTaggedFiles(c, t); },
       {"BETA", "LONGNA~1TXT", "CHART   XLS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks of an earlier listing elsewhere are cleared.
    for (FileRecord* file : FilesOf(VolumeAt(0))) file->listed = true;
    for (FileRecord* file : FilesOf(VolumeAt(1))) file->listed = true;
    // A leftover entry as well: a collection that did not empty the table first would have
    // CHART.XLS in front of its result.
    table_.Append(VolumeAt(1).firstFile);
    c.collect(catalog_, table_, *this);
    EXPECT_EQ(StoredNames(table_.entries()), c.expected);
    // Marks and entries must match exactly; a mark set above and not cleared would show here as an
    // extra file.
    EXPECT_EQ(ListedFiles(catalog_), Entries(table_));
  }
}

TEST_F(FileTableTest, AVolumeOfSixThousandFilesGivesItsFirst4999) {
  Volume& big = AppendVolume(catalog_, "BIG");
  // Keeps the tail, so each file is linked in one step. Walking the list for each of the 6000
  // would take about 18 million steps.
  FileRecord* last = nullptr;
  for (int i = 0; i < 6000; ++i) {
    // Appended in name order by hand: the builder's insertion walks the list.
    FileRecord* file = big.NewFile();
    file->bytes[0] = kFileKind;
    char name[16];
    // Leading zeros make the order of the names that of the numbers. Eight characters and the
    // closing zero fit the 16 bytes.
    std::snprintf(name, sizeof name, "F%07d", i);
    file->SetName(name);
    file->volume = &big;
    (last ? last->next : big.firstFile) = file;
    last = file;
  }
  // Linking by hand bypasses the builder, so the count is set to match the list.
  big.SetFileCount(6000);
  CollectVolumeFiles(catalog_, big, table_);
  ASSERT_EQ(table_.size(), kFileTableCapacity);
  EXPECT_TRUE(table_.full());
  const std::vector<FileRecord*> all = FilesOf(big);
  EXPECT_EQ(Entries(table_), std::vector<FileRecord*>(all.begin(), all.begin() + 4999));
  EXPECT_EQ(ListedFiles(catalog_), Entries(table_));
  // A full table refuses the entry and keeps its size; it does not push out an older one.
  EXPECT_FALSE(table_.Append(all.back()));
  EXPECT_EQ(table_.size(), kFileTableCapacity);

  // Tagged and listed collections stop at the same place.
  for (FileRecord* file : all) file->tagged = true;
  // No file of A or B is tagged, so the table begins with BIG's first file and its last place,
  // index 4998, holds BIG's file 4998.
  CollectTaggedFiles(catalog_, table_);
  EXPECT_EQ(table_.size(), kFileTableCapacity);
  EXPECT_EQ(table_[4998], all[4998]);
  // Now 6000 marks stand against 4999 places: the list is cut short, but the file left out keeps
  // its mark.
  for (FileRecord* file : all) file->listed = true;
  CollectListedFiles(catalog_, table_);
  EXPECT_EQ(Entries(table_), std::vector<FileRecord*>(all.begin(), all.begin() + 4999));
  EXPECT_TRUE(all.back()->listed) << "rebuilding changes no mark";
}

TEST_F(FileTableTest, AfterAVolumeIsErasedTheListKeepsTheOthersStillListed) {
  for (FileRecord* file : FilesOf(VolumeAt(0))) file->tagged = true;
  for (FileRecord* file : FilesOf(VolumeAt(1))) file->tagged = true;
  CollectTaggedFiles(catalog_, table_);
  // Five files of A and two of B.
  ASSERT_EQ(table_.size(), 7u);
  VolumeAt(1).firstFile->listed = false;  // as if untagged and collected so
  RemoveVolume(catalog_, &VolumeAt(0));
  // CHART.XLS is still tagged but no longer listed, and must stay out: the rebuild goes by the
  // listed mark alone.
  CollectListedFiles(catalog_, table_);
  EXPECT_EQ(StoredNames(table_.entries()), std::vector<std::string>{"README  TXT"});
  // With A gone, B has moved up to place 0, so this is CHART.XLS again.
  EXPECT_FALSE(VolumeAt(0).firstFile->listed);
}

TEST_F(FileTableTest, ListingAVolumeThatIsThenErasedLeavesNothing) {
  CollectVolumeFiles(catalog_, VolumeAt(1), table_);
  ASSERT_EQ(table_.size(), 2u);
  RemoveVolume(catalog_, &VolumeAt(1));
  // The marks sit on the records and went with the volume, so the rebuild finds none and drops
  // both old entries.
  CollectListedFiles(catalog_, table_);
  EXPECT_TRUE(table_.empty());
}

TEST_F(FileTableTest, ARecataloguedVolumesNewFilesAreNotListed) {
  CollectVolumeFiles(catalog_, VolumeAt(1), table_);
  RemoveVolume(catalog_, &VolumeAt(1));
  // Same id and same file name as before. Being listed belongs to the record, not to the name, so
  // the fresh record starts unmarked.
  auto again = test::MakeVolume("B");
  AddFile(*again, {Stored("README", "TXT")});
  InsertVolume(catalog_, again);
  CollectListedFiles(catalog_, table_);
  EXPECT_TRUE(table_.empty());
}

TEST_F(FileTableTest, ClearListedMarksReachesEveryVolume) {
  for (const auto& volume : catalog_.volumes) {
    for (FileRecord* file : FilesOf(*volume)) file->listed = true;
  }
  // The table is not involved: this clears the marks in the catalog and needs no list of what was
  // marked.
  ClearListedMarks(catalog_);
  EXPECT_TRUE(ListedFiles(catalog_).empty());
}

}  // namespace
}  // namespace voldex
