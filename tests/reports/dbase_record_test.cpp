// One record of the dBase table: each field at its place, cut to its
// width, blank after its text; the sizes SIZE cannot hold and the dates no
// reader takes.
#include "reports/dbase/dbase_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/reports/dbase_bytes.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::Field;

// Packs a date the way a DOS directory entry holds it: years since 1980 from bit 9 up, the month
// in bits 5 to 8, the day in the low five. 12 March 1994 gives 14 * 512 + 3 * 32 + 12 = 7276.
// Nothing is checked, so the tests can also build words such as month 13 or 31 February.
constexpr std::uint16_t DosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

constexpr DbfFieldChoice kAllFields = {true, true, true, true, true};
// Widened before the shift: 5 << 30 is 5,368,709,120, which overflows a 32-bit int.
constexpr std::int64_t kFiveGiB = std::int64_t{5} << 30;
// Four characters longer than the 36 of PATH, so a record holds it only as far as "ITALI".
const std::string kFortyCharacterPath = "LETTERS\\FAMILY\\HOLIDAYS\\SUMMER\\ITALIA\\R\\";

class DbaseRecordTest : public testing::Test {
 protected:
  DbaseRecordTest() {
    EXPECT_EQ(kFortyCharacterPath.size(), 40u);
    test::AddDirectory(*volume_, "SUB\\DIR\\", 1);
    test::AddDirectory(*volume_, kFortyCharacterPath, 2);
  }

  std::string RecordOf(const FileRecord& file, const DbfFieldChoice& choice = kAllFields) const {
    const DbaseTableLayout layout(choice);
    // Filled over bytes that are not blank, so that a field left alone shows.
    std::vector<std::uint8_t> record(layout.RecordLength(), '#');
    FillDbaseRecord(layout, *volume_, file, record);
    return std::string(record.begin(), record.end());
  }

  // Made before the constructor's body runs, which already adds directories to it.
  std::unique_ptr<Volume> volume_ = test::MakeVolume("PHOTOS");
};

// The fields of a record with every field, from FILE to DESC.
std::string AllFields(std::string_view name, std::string_view path, std::string_view date,
                      std::string_view size, std::string_view description = {}) {
  // The leading blank is dBase's mark of a record that is not deleted. The fields then start at 1,
  // 12, 48, 59, 67 and 75, and the whole record is 126 bytes long.
  return " " + Field(name, 11) + Field(path, 36) + Field("PHOTOS", 11) + Field(date, 8) +
         Field(size, 8) + Field(description, 51);
}

TEST_F(DbaseRecordTest, EachFieldTakesItsTextFromItsOwnStart) {
  // Exactly the width of DESC, so its last letter is the last byte of the record.
  const std::string longDescription(51, 'd');
  const struct {
    test::FileSpec file;
    std::string expected;
  } cases[] = {
      {{"README  TXT", 0, 1234, "", DosDate(1994, 3, 12)},
       AllFields("README  TXT", "", "19940312", "1234")},
      {{"MAKEFILE", 1, 0, "Holiday", DosDate(2001, 2, 1)},
       AllFields("MAKEFILE", "SUB\\DIR\\", "20010201", "0", "Holiday")},
      {{"PIC", 2, 99'999'999, longDescription, DosDate(2107, 12, 31)},
       AllFields("PIC", kFortyCharacterPath.substr(0, 36), "21071231", "99999999",
                 longDescription)},
      {{"CAF\xC9    TXT", 0, 7, "Men\xFA", DosDate(1980, 1, 1)},
       AllFields("CAF\xC9    TXT", "", "19800101", "7", "Men\xFA")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordOf(test::AddFile(*volume_, c.file)), c.expected) << c.file.name;
  }
}

TEST_F(DbaseRecordTest, SizesPastEightDigitsAreWrittenAsTheLargestThatFits) {
  FileRecord& huge = test::AddFile(*volume_, {"HUGE    ISO", 0, kFiveGiB});
  test::SetHostFile(*volume_, huge, "huge.iso", kFiveGiB, kNoHostTime);
  const struct {
    // Holds the address of a record while later AddFile calls add more, so the test relies on the
    // volume leaving a record where it is.
    const FileRecord* file;
    std::string size;
  } cases[] = {
      {&huge, "99999999"},
      {&test::AddFile(*volume_, {"BIG     ISO", 0, 100'000'000}), "99999999"},
      {&test::AddFile(*volume_, {"LAST    ISO", 0, 99'999'998}), "99999998"},
  };
  for (const auto& c : cases) {
    // The fields beside SIZE are as they are for any size.
    EXPECT_EQ(RecordOf(*c.file), AllFields(c.file->Name(), "", "", c.size)) << c.file->Name();
  }
}

TEST_F(DbaseRecordTest, ADateWordThatNamesNoDayLeavesTheDateBlank) {
  // Zero has both month 0 and day 0; the others have a day past the month's end, a month past 12,
  // and month 0 beside a good day.
  for (const std::uint16_t date :
       {std::uint16_t{0}, DosDate(1994, 2, 31), DosDate(1994, 13, 1), DosDate(1994, 0, 12)}) {
    const std::string record = RecordOf(test::AddFile(*volume_, {"OLD     TXT", 0, 5, "", date}));
    EXPECT_EQ(record, AllFields("OLD     TXT", "", "", "5")) << date;
  }
  const std::string leap =
      RecordOf(test::AddFile(*volume_, {"LEAP    TXT", 0, 5, "", DosDate(1996, 2, 29)}));
  // DATE starts after the mark, FILE, PATH and DISK: 1 + 11 + 36 + 11 = 59.
  EXPECT_EQ(leap.substr(59, 8), "19960229");
}

TEST_F(DbaseRecordTest, AChoiceOfFieldsWritesThemInTableOrder) {
  const FileRecord& file =
      test::AddFile(*volume_, {"NOTES   DOC", 1, 1234, "Minutes", DosDate(1994, 3, 12)});
  const struct {
    // The flags stand for PATH, DISK, DATE, SIZE and DESC in that order; FILE needs none. A field
    // left out takes no room, so the second case is 1 + 11 + 36 + 8 + 51 = 107 bytes long.
    DbfFieldChoice choice;
    std::string expected;
  } cases[] = {
      {{}, " NOTES   DOC"},
      {{true, false, true, false, true},
       " NOTES   DOC" + Field("SUB\\DIR\\", 36) + "19940312" + Field("Minutes", 51)},
      {{false, true, false, true, false}, " NOTES   DOC" + Field("PHOTOS", 11) + "1234    "},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordOf(file, c.choice), c.expected);
}

}  // namespace
}  // namespace voldex
