#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/format/whole_disk_names.h"
#include "catalog/volumes/volume_merge.h"
#include "scan/recatalog_differences.h"
#include "tests/scan/mapped_disk.h"
#include "tests/scan/whole_disk_tree.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kDeepFile = "d1/d2/d3/d4/d5/d6/d7/d8/d9/level.txt";

FileRecord* FileAt(const Volume& volume, std::string_view wholePath) {
  for (FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (WholeFilePath(*file) == wholePath) return file;
  }
  return nullptr;
}

class WholeDiskRecatalogTest : public test::MappedDiskTest {
 protected:
  WholeDiskRecatalogTest() : tree_(test::MakeWholeDiskTree(Root())) {}

  std::string FirstTwin() const { return "pairs/" + tree_.firstTwin; }
  std::string SecondTwin() const { return "pairs/" + tree_.secondTwin; }

  // The catalogued state: the tree scanned, with a description for each twin,
  // for a file of the 16-bit view and for one only the host sees.
  ScanVolume Catalogued() {
    ScanVolume old = Scan();
    FileAt(*old.volume, FirstTwin())->SetDescription("first twin's words");
    FileAt(*old.volume, SecondTwin())->SetDescription("second twin's words");
    FileAt(*old.volume, "README.TXT")->SetDescription("read me");
    FileAt(*old.volume, kDeepFile)->SetDescription("nine levels down");
    return old;
  }

  // DOS date words do not depend on where the tests run.
  test::ScopedTimeZone utc_{"UTC0"};
  test::WholeDiskTree tree_;
};

TEST_F(WholeDiskRecatalogTest, ALongNameKeepsItsDescriptionWhenItsAliasChanges) {
  ScanVolume old = Catalogued();
  ASSERT_EQ(FileAt(*old.volume, SecondTwin())->Name(), "COM3YG~2TXT");
  // With its twin gone, the second long name takes the first alias.
  std::filesystem::remove(Root() / FirstTwin());
  ScanVolume fresh = Scan();
  const FileRecord& second = *FileAt(*fresh.volume, SecondTwin());
  ASSERT_EQ(second.Name(), "COM3YG~1TXT");

  MergeOldVolume(*fresh.volume, *old.volume);
  EXPECT_EQ(second.Description(), "second twin's words");
  EXPECT_EQ(FileAt(*fresh.volume, "README.TXT")->Description(), "read me");
  EXPECT_EQ(FileAt(*fresh.volume, kDeepFile)->Description(), "nine levels down");
}

TEST_F(WholeDiskRecatalogTest, WithoutTheHostsNamesTheStoredNameAndPathPairFilesAsEver) {
  ScanVolume old = Catalogued();
  // A catalog the 16-bit program wrote: no host data, no host-only files.
  for (FileRecord* file = old.volume->firstFile; file != nullptr; file = file->next) {
    file->hostName = {};
    file->hostTime = kNoHostTime;
  }
  std::filesystem::remove(Root() / FirstTwin());
  ScanVolume fresh = Scan();

  MergeOldVolume(*fresh.volume, *old.volume);
  // The alias is all the records tell: the first twin's words go with it.
  EXPECT_EQ(FileAt(*fresh.volume, SecondTwin())->Description(), "first twin's words");
  EXPECT_EQ(FileAt(*fresh.volume, "README.TXT")->Description(), "read me");
}

TEST_F(WholeDiskRecatalogTest, DifferencesNameFilesByTheirLongNames) {
  ScanVolume old = Catalogued();
  std::filesystem::remove(Root() / FirstTwin());
  WriteFile("Another long name.txt", "new");
  WriteFile("d1/d2/d3/d4/d5/d6/d7/Deep and new.txt", "new");
  test::SetModifiedTime(Root() / "notes.txt", test::kFixtureTime + 40 * 86400);
  test::SetModifiedTime(Root() / "DATA.TXT", test::kFixtureTime - 40 * 86400);
  ScanVolume fresh = Scan();

  const RecatalogDifferences differences = ComputeRecatalogDifferences(*old.volume, *fresh.volume);
  EXPECT_THAT(differences.notCatalogued, ElementsAre("Another long name.txt", "Deep and new.txt"));
  EXPECT_THAT(differences.notOnDisk, ElementsAre(tree_.firstTwin));
  EXPECT_THAT(differences.newer, ElementsAre("notes.txt"));
  EXPECT_THAT(differences.older, ElementsAre("DATA.TXT"));
}

}  // namespace
}  // namespace voldex
