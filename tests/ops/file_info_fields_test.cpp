// What the file information dialog shows of a file, and how it stores a
// description.
#include "ops/file_info/file_info_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/format/text_format.h"
#include "ops/file_info/file_description.h"
#include "tests/ops/file_info_volume.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

using test::kDate1994;
using test::kTime1994;

// Checks what the dialog shows of a file and how an edited description is stored, by calling the
// functions behind it without a window. FileInfoFieldsOf gives the texts of the fields, and
// WholeDateAndTime a date and time, taken from the host time where a file has one and otherwise
// from its date and time words. StoreFileDescription changes the record and tells whether it did.
// The time zone and the date order outlast a single call, so tests that depend on them set them
// first.
TEST(FileInfoFieldsTest, ALongNamedFileShowsTheWholeDisk) {
  const test::ScopedTimeZone utc("UTC0");
  test::PhotosVolume photos;
  const FileRecord& file = photos.AddLongNamedFile();
  EXPECT_EQ(FileInfoFieldsOf(file), (FileInfoFields{.name = "Annual report 2024 \x97 final.odt",
                                                    .volumeId = "PHOTOS",
                                                    .directory = "E:\\DOCS\\Letters 2024",
                                                    .size = "5,368.7M",
                                                    .date = "15-03-24",
                                                    .time = "14:07:33",
                                                    .group = "HOME",
                                                    .location = "ATTIC"}));
}

TEST(FileInfoFieldsTest, ShortNamesShowAsStoredInTheRootOfTheDrive) {
  test::PhotosVolume photos;
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"MAKEFILE", "MAKEFILE"},        {"README  TXT", "README   TXT"}, {"A", "A"},
      {"LONGNAMETXT", "LONGNAME TXT"}, {"X       Y", "X        Y"},
  };
  for (const auto& c : cases) {
    // A space goes in after the eighth character when an extension follows: "X       Y" has seven
    // spaces and is shown with eight. MAKEFILE and A have no extension and stay as they are.
    const FileInfoFields fields = FileInfoFieldsOf(photos.AddRootFile(c.stored));
    EXPECT_EQ(fields.name, c.shown) << c.stored;
    EXPECT_EQ(fields.directory, "E:\\") << c.stored;
    EXPECT_EQ(fields.size, "1,234") << c.stored;
    EXPECT_EQ(fields.date, "05-03-94") << c.stored;
    // The time word holds 10 << 11, 20 << 5 and 15. Its seconds are counted in twos, so 15 is
    // shown as 30.
    EXPECT_EQ(fields.time, "10:20:30") << c.stored;
  }
}

TEST(FileInfoFieldsTest, HostTimesKeepTheOddSecondAndTheYearInFullBeyondTheDateWords) {
  const test::ScopedTimeZone utc("UTC0");
  test::PhotosVolume photos;
  // Each UTC time in seconds since 1970, and as the dialog shows it.
  const struct {
    std::int64_t hostTime;
    const char* date;
    const char* time;
  } cases[] = {
      {315532801, "01-01-80", "00:00:01"},    {4354819199, "31-12-07", "23:59:59"},
      {4354819200, "01-01-2108", "00:00:00"}, {5693360707, "01-06-2150", "09:05:07"},
      {315532799, "31-12-1979", "23:59:59"},  {-14182940, "20-07-1969", "20:17:40"},
  };
  for (const auto& c : cases) {
    FileRecord& file = photos.AddRootFile("CLOCK   TXT");
    // AddRootFile fills in the 1994 words, yet the host time wins. The words count seconds in twos
    // and reach from 1980 to 2107, so the odd second can only come from the host time. 4354819199
    // still shows the year as 07; one second later it is 2108 in full, as are the years before
    // 1980.
    file.hostTime = c.hostTime;
    const DateAndTime shown = WholeDateAndTime(file);
    EXPECT_EQ(shown.date, c.date) << c.hostTime;
    EXPECT_EQ(shown.time, c.time) << c.hostTime;
  }
}

TEST(FileInfoFieldsTest, DatesFollowTheDateOrderInBothForms) {
  const test::ScopedTimeZone utc("UTC0");
  test::PhotosVolume photos;
  FileRecord& recent = photos.AddLongNamedFile();
  FileRecord& future = photos.AddRootFile("FUTURE  TXT");
  future.hostTime = 5693360707;  // 1 June 2150, 09:05:07 UTC
  const FileRecord& words = photos.AddRootFile("WORDS   TXT");
  // The order stays set after the call, so the texts are gathered first and the day-first order is
  // put back before the checks.
  SetDateOrder(DateOrder::kMonthFirst);
  const std::string shown[] = {WholeDateAndTime(recent).date, WholeDateAndTime(future).date,
                               WholeDateAndTime(words).date};
  SetDateOrder(DateOrder::kDayFirst);
  EXPECT_EQ(shown[0], "03-15-24");
  EXPECT_EQ(shown[1], "06-01-2150");
  EXPECT_EQ(shown[2], "03-05-94");
}

TEST(FileInfoFieldsTest, HostTimesShowInTheLocalTimeOfTheHost) {
  const test::ScopedTimeZone zone(test::kCentralEurope);
  test::PhotosVolume photos;
  // 14:07:33 UTC is 15:07:33 in Central European winter time.
  EXPECT_EQ(WholeDateAndTime(photos.AddLongNamedFile()).time, "15:07:33");
  FileRecord& newYear = photos.AddRootFile("PARTY   TXT");
  // By local time this is half past midnight, so day, month and year all move on from the UTC
  // date.
  newYear.hostTime = 5711815800;  // 31 December 2150, 23:30 UTC
  EXPECT_EQ(WholeDateAndTime(newYear).date, "01-01-2151");
}

TEST(FileDescriptionTest, StoresWhatARecordHoldsAndTellsWhetherItChanged) {
  const std::string sixty(60, 'x');
  const struct {
    std::string before;
    std::string edited;
    bool changed;
    std::string after;
  } cases[] = {
      {"Letters", "Old letters", true, "Old letters"},
      {"Letters", "Letters", false, "Letters"},
      {"Letters", "Letters   ", false, "Letters"},
      {"Letters", "   ", true, ""},
      {"", "", false, ""},
      {"", "  Indented", true, "  Indented"},
      {"", sixty, true, std::string(51, 'x')},
      // The first 51 characters, without the spaces that end them.
      {"", std::string(50, 'y') + "  z", true, std::string(50, 'y')},
      // What lies beyond 51 characters changes nothing.
      {std::string(51, 'x'), std::string(51, 'x') + "more", false, std::string(51, 'x')},
  };
  for (const auto& c : cases) {
    test::PhotosVolume photos;
    FileRecord& file = photos.AddRootFile("README  TXT", c.before);
    // The text is cut to 51 characters and loses the spaces at its end before it is compared with
    // the record; spaces in front stay. If the raw text were compared, "Letters   " would count as
    // a change.
    EXPECT_EQ(StoreFileDescription(file, c.edited), c.changed) << c.edited;
    EXPECT_EQ(file.Description(), c.after) << c.edited;
  }
}

}  // namespace
}  // namespace voldex
