// The dBase export of a catalog: which files become records and in what
// order, the table as dbfread reads it back, and failures that leave no
// partial table and an older one whole.
#include "reports/dbase/dbase_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/dos/dos_error.h"
#include "tests/reports/dbase_bytes.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/dbfread_reading.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/temp_dir.h"

namespace voldex {
namespace {

namespace dos = platform::dos;

constexpr DbfFieldChoice kNoFields = {};
// The flags stand for PATH, DISK, DATE, SIZE and DESC in that order. FILE has no flag and is
// present in every table, even with kNoFields.
constexpr DbfFieldChoice kAllFields = {true, true, true, true, true};

constexpr std::uint16_t DosDate(int year, int month, int day) {
  // Seven bits of year from 1980, four of month and five of day: 12 March 1994 gives 14, 3 and 12,
  // packed as 7276. Years before 1980 do not fit.
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

// Each test fills its own catalog and exports it to HOME.DBF in its own directory, where nothing
// else is written unless the test does so. That lets a listing of the directory reveal leftovers.
class DbaseExportTest : public testing::Test {
 protected:
  // The catalog holds volumes through pointers, so the returned reference stays good when later
  // calls make the vector grow.
  Volume& AddVolume(std::string_view id, bool inGroup = true) {
    catalog_.volumes.push_back(test::MakeVolume(id));
    catalog_.volumes.back()->inGroup = inGroup;
    return *catalog_.volumes.back();
  }

  std::filesystem::path Table() const { return dir_.path() / "HOME.DBF"; }
  std::string TableBytes() const { return dir_.ReadFile("HOME.DBF"); }
  DbaseExportResult Export(const DbfFieldChoice& choice) const {
    return ExportDbaseTable(catalog_, choice, Table());
  }
  // Lists only the top level, by name, so a temporary file left beside the table would show up as
  // an extra name.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  test::TempDir dir_;
  Catalog catalog_;
};

TEST_F(DbaseExportTest, AnEmptyGroupGivesTheHeadAndTheEndMarkAlone) {
  test::AddFile(AddVolume("OUTSIDE", false), {"README  TXT"});
  const DbaseExportResult result = Export(kNoFields);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.records, 0);
  // The header length is 32 bytes of head, 32 for the one descriptor and 1 for the 0D mark, 65 in
  // all. A record is one flag byte and the 11 of FILE, 12 in all. The 1A byte ends the table.
  EXPECT_EQ(TableBytes(),
            test::DbaseHeader(0, 65, 12) + test::DbaseDescriptor("FILE", 'C', 11) + "\x0D\x1A");

  ASSERT_TRUE(Export(kAllFields).ok());
  // Six descriptors make the head 32 + 6 * 32 + 1 = 225 bytes; the one byte more is the end mark.
  EXPECT_EQ(TableBytes().size(), 225u + 1u);
  EXPECT_EQ(test::DbfreadReading(Table()),
            "fields FILE:C:11:0 PATH:C:36:0 DISK:C:11:0 DATE:D:8:0 SIZE:N:8:0 DESC:C:51:0\n"
            "count 0 held 0\n");
}

// Files are added out of order to show that names are sorted within a volume, while volumes keep
// the order of the catalog. The volume outside the group gives no record.
TEST_F(DbaseExportTest, TheGroupsVolumesInCatalogOrderEachInNameOrder) {
  Volume& bravo = AddVolume("BRAVO");
  test::AddFile(bravo, {"ZULU    TXT"});
  test::AddFile(bravo, {"ALPHA   TXT"});
  test::AddFile(AddVolume("ALPHA", false), {"HIDDEN  TXT"});
  Volume& charlie = AddVolume("CHARLIE");
  test::AddFile(charlie, {"MAKEFILE"});

  const DbaseExportResult result = Export({false, true, false, false, false});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.records, 3);
  EXPECT_EQ(test::DbfreadReading(Table()),
            "fields FILE:C:11:0 DISK:C:11:0\n"
            "count 3 held 3\n"
            "'ALPHA   TXT' | 'BRAVO'\n"
            "'ZULU    TXT' | 'BRAVO'\n"
            "'MAKEFILE' | 'CHARLIE'\n");
}

// SIZE has eight digits, so both 5 GiB and 100,000,000, the first number with nine, are held as
// 99999999. A zero date reads back as None. Records are ordered by file name across directories,
// so README from the root stands between two files of SUB\DIR.
TEST_F(DbaseExportTest, TheTableHoldsTheSixteenBitViewAndCountsWhatItHolds) {
  Volume& photos = AddVolume("PHOTOS");
  DirectoryRecord& sub = test::AddDirectory(photos, "SUB\\DIR\\", 1);
  test::AddFile(photos, {"README  TXT", 0, 1234, "", DosDate(1994, 3, 12)});
  FileRecord& huge = test::AddFile(
      photos, {"HOLIDAY ISO", 1, std::int64_t{5} << 30, "Summer", DosDate(2001, 2, 1)});
  test::SetHostFile(photos, huge, "Holiday 2001.iso", std::int64_t{5} << 30, kNoHostTime);
  test::AddFile(photos, {"UNDATED", 1, 100'000'000, "No date", 0});
  // Only the whole disk knows this one: no record of the 16-bit view.
  test::AddHostOnlyFile(photos, sub, {"LONGNA~1TXT"}, "A long name.txt", 12, kNoHostTime);

  const DbaseExportResult result = Export(kAllFields);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.records, 3);
  // A record is the flag byte and fields of 11, 36, 11, 8, 8 and 51 bytes, 126 in all.
  EXPECT_EQ(TableBytes().size(), 225u + 3u * 126u + 1u);
  EXPECT_EQ(test::DbfreadReading(Table()),
            "fields FILE:C:11:0 PATH:C:36:0 DISK:C:11:0 DATE:D:8:0 SIZE:N:8:0 DESC:C:51:0\n"
            "count 3 held 3\n"
            "'HOLIDAY ISO' | 'SUB\\\\DIR\\\\' | 'PHOTOS' | datetime.date(2001, 2, 1) | 99999999 | "
            "'Summer'\n"
            "'README  TXT' | '' | 'PHOTOS' | datetime.date(1994, 3, 12) | 1234 | ''\n"
            "'UNDATED' | 'SUB\\\\DIR\\\\' | 'PHOTOS' | None | 99999999 | 'No date'\n");
}

TEST_F(DbaseExportTest, ManyBlocksOfRecordsComeBackWhole) {
  Volume& big = AddVolume("BIG");
  constexpr int kFiles = 5000;  // 630,000 bytes of records: several blocks
  for (int i = 0; i < kFiles; ++i) {
    const std::string digits = std::to_string(i);
    // Zeros pad the number to seven digits, so each name fills its 11 characters: 42 gives
    // F0000042DAT. Name order is then number order, and the size repeats the number, which ties
    // each record to its file.
    const std::string name = "F" + std::string(7 - digits.size(), '0') + digits + "DAT";
    test::AddFile(big, {name, 0, i, "", DosDate(1994, 3, 12)});
  }
  const DbaseExportResult result = Export(kAllFields);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.records, kFiles);
  const std::string bytes = TableBytes();
  ASSERT_EQ(bytes.size(), 225u + kFiles * 126u + 1u);
  EXPECT_EQ(bytes.back(), '\x1A');
  const std::string reading = test::DbfreadReading(Table());
  EXPECT_NE(reading.find("count 5000 held 5000\n"), std::string::npos) << reading.substr(0, 200);
  EXPECT_NE(reading.find("'F0004999DAT' | '' | 'BIG' | datetime.date(1994, 3, 12) | 4999 | ''"),
            std::string::npos);
}

TEST_F(DbaseExportTest, ANewTableReplacesTheOldOneWhole) {
  // The old file is far longer than the new table of 65 + 12 + 1 = 78 bytes, so any of its bytes
  // left at the end would break the comparison.
  dir_.WriteFile("HOME.DBF", std::string(100'000, 'x'));
  test::AddFile(AddVolume("PHOTOS"), {"README  TXT"});
  ASSERT_TRUE(Export(kNoFields).ok());
  // The blank after 0D is the record's flag byte, not part of the name.
  EXPECT_EQ(TableBytes(), test::DbaseHeader(1, 65, 12) + test::DbaseDescriptor("FILE", 'C', 11) +
                              "\x0D README  TXT\x1A");
  EXPECT_EQ(Names(), std::set<std::string>{"HOME.DBF"});
}

TEST_F(DbaseExportTest, AFailureLeavesNoPartialTableAndTheOldOneWhole) {
  Volume& photos = AddVolume("PHOTOS");
  // 2000 records of 126 bytes make 252,000 bytes, so the limit below is reached well after the
  // head and well before the end.
  for (int i = 0; i < 2000; ++i) test::AddFile(photos, {"F" + std::to_string(i)});
  const std::string old = "an older table";
  dir_.WriteFile("HOME.DBF", old);
  {
    // The disk is full after 100,000 bytes, in the middle of the records.
    test::FileSizeLimit limit(100'000);
    EXPECT_EQ(Export(kAllFields).error, dos::kDiskFull);
  }
  // Read after the limit's scope has closed, so the writes further down are not bound by it.
  EXPECT_EQ(TableBytes(), old);
  EXPECT_EQ(Names(), std::set<std::string>{"HOME.DBF"});

  EXPECT_NE(ExportDbaseTable(catalog_, kAllFields, dir_.path() / "missing" / "HOME.DBF").error,
            dos::kNoError);
  // A directory that is not empty holds the table's name, so the finished table cannot take its
  // place. The export must fail, keep the directory's contents and leave no file of its own
  // behind.
  dir_.WriteFile("TABLE.DBF/kept", "a directory in the way");
  EXPECT_NE(ExportDbaseTable(catalog_, kAllFields, dir_.path() / "TABLE.DBF").error, dos::kNoError);
  EXPECT_EQ(dir_.ReadFile("TABLE.DBF/kept"), "a directory in the way");
  EXPECT_EQ(Names(), (std::set<std::string>{"HOME.DBF", "TABLE.DBF"}));
}

}  // namespace
}  // namespace voldex
