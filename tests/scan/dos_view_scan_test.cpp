// The 16-bit view of a scan stays what the 16-bit rules make of a disk,
// whatever else the scan learns about it: its records are pinned here as
// the scan made them before it walked the whole disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "catalog/model/volume.h"
#include "tests/scan/mapped_disk.h"
#include "tests/scan/whole_disk_tree.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

using test::DirectoryPaths;
using test::ListedFiles;
using ::testing::ElementsAre;

// FNV-1a over the bytes of the records the catalog file holds, in its order.
std::uint64_t DosViewDigest(const Volume& volume) {
  std::uint64_t hash = 0xCBF29CE484222325;
  const auto add = [&hash](const RecordBytes& bytes) {
    for (const std::uint8_t byte : bytes) {
      hash ^= byte;
      hash *= 0x100000001B3;
    }
  };
  const DirectoryRecord* directory = volume.firstDirectory;
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    add(directory->bytes);
  }
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next) add(file->bytes);
  return hash;
}

class DosViewScanTest : public test::MappedDiskTest {
 protected:
  // DOS date words do not depend on where the tests run.
  test::ScopedTimeZone utc_{"UTC0"};
};

TEST_F(DosViewScanTest, TheRecordsOfTheViewAreThoseOfTheSixteenBitRules) {
  test::MakeWholeDiskTree(Root());
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  const Volume& volume = *scan.volume;
  EXPECT_TRUE(CheckVolume(volume));
  EXPECT_THAT(
      DirectoryPaths(volume),
      ElementsAre("[root]", "ALGB9R~1\\", "ALGB9R~1\\ALG0YO~1\\", "ALGB9R~1\\ALG0YO~1\\ALB20V~1\\",
                  "ALGB9R~1\\ALG0YO~1\\ALB20V~1\\ALJWE8~1\\", "ABCDEFGH.IJ1\\",
                  "ABCDEFGH.IJ1\\ABCDEFGH.IJ2\\", "ABCDEFGH.IJ1\\ABCDEFGH.IJ2\\ABCDEFGH.IJ3\\",
                  "ABCDEFGH.IJ1\\ABCDEFGH.IJ2\\ABCDEFGH.IJ3\\ABCDEFGH.IJ4\\", "BIG\\", "D1\\",
                  "D1\\D2\\", "D1\\D2\\D3\\", "D1\\D2\\D3\\D4\\", "D1\\D2\\D3\\D4\\D5\\",
                  "D1\\D2\\D3\\D4\\D5\\D6\\", "DATES\\", "PAIRS\\"));
  EXPECT_EQ(volume.FileCount(), 23);
  EXPECT_EQ(DosViewDigest(volume), 14815008581110756040u)
      << ::testing::PrintToString(ListedFiles(volume));
}

}  // namespace
}  // namespace voldex
