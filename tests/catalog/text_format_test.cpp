/*
 * Checks how packed DOS dates and times, numbers, byte counts and stored file names become display
 * text. DateWord and TimeWord build the packed input, and most tests then run a table of values
 * against the expected strings. The date order is process-wide state, so tests that set it or rely
 * on its default use DateOrderTest, which restores day first afterwards. Sizes are cut, not
 * rounded, and change unit as they grow.
 */
#include "catalog/format/text_format.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace voldex {
namespace {

constexpr std::uint16_t DateWord(unsigned year, unsigned month, unsigned day) {
  // The year since 1980 fills the top 7 bits, the month the next 4 and the day the low 5. 5 March
  // 1994 is 14 << 9 | 3 << 5 | 5 = 0x1C65. Years must lie in 1980 to 2107 to fit.
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

constexpr std::uint16_t TimeWord(unsigned hours, unsigned minutes, unsigned seconds) {
  // Seconds are stored halved in 5 bits, so an odd second would lose one: 58 is stored as 29, and
  // 59 would be too.
  return static_cast<std::uint16_t>((hours << 11) | (minutes << 5) | (seconds / 2));
}

// Puts the process-wide date order back after each test.
class DateOrderTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDateOrder(DateOrder::kDayFirst); }
};

TEST(PadNumberTest, PadsWithZerosToWidthAndNeverCuts) {
  struct Case {
    unsigned value;
    int width;
    const char* expected;
  };
  // The width is a minimum: 1994 at width 2 keeps its four digits, and a width of 0 or below adds
  // no zeros.
  for (const Case& c :
       {Case{5, 2, "05"}, Case{0, 2, "00"}, Case{42, 2, "42"}, Case{1994, 2, "1994"},
        Case{7, 4, "0007"}, Case{65535, 0, "65535"}, Case{3, -1, "3"}}) {
    EXPECT_EQ(PadNumber(c.value, c.width), c.expected) << c.value << " width " << c.width;
  }
}

TEST(PadNumberTest, WidthIsCappedAt255Characters) {
  // 254 zeros and the digit itself make 255.
  EXPECT_EQ(PadNumber(1, 10000), std::string(254, '0') + "1");
}

TEST(FormatTimeTest, ShowsHoursMinutesAndDoubledSeconds) {
  EXPECT_EQ(FormatTime(TimeWord(13, 7, 58)), "13:07:58");
  EXPECT_EQ(FormatTime(TimeWord(0, 0, 0)), "00:00:00");
  EXPECT_EQ(FormatTime(TimeWord(23, 59, 58)), "23:59:58");
  // All bits set gives 31 hours, 63 minutes and 31 * 2 = 62 seconds. The fields are shown as
  // stored, with no range check.
  EXPECT_EQ(FormatTime(0xFFFF), "31:63:62");
}

TEST_F(DateOrderTest, DayFirstIsTheDefault) {
  // Holds whatever the test order, because TearDown resets the setting after each test of this
  // fixture.
  EXPECT_EQ(CurrentDateOrder(), DateOrder::kDayFirst);
  EXPECT_EQ(FormatDate(DateWord(1994, 3, 5)), "05-03-94");
}

TEST_F(DateOrderTest, FollowsTheChosenDateOrder) {
  SetDateOrder(DateOrder::kMonthFirst);
  EXPECT_EQ(CurrentDateOrder(), DateOrder::kMonthFirst);
  EXPECT_EQ(FormatDate(DateWord(1994, 3, 5)), "03-05-94");
  SetDateOrder(DateOrder::kDayFirst);
  EXPECT_EQ(FormatDate(DateWord(1994, 3, 5)), "05-03-94");
}

TEST(FormatDateTest, ShowsTheLastTwoDigitsOfTheYear) {
  struct Case {
    std::uint16_t word;
    const char* dayFirst;
    const char* monthFirst;
  };
  // The century is dropped, so 2000 shows as 00. 2107 is the last year the 7-bit field can hold
  // (127 + 1980).
  for (const Case& c : {Case{DateWord(1994, 3, 5), "05-03-94", "03-05-94"},
                        Case{DateWord(2000, 1, 1), "01-01-00", "01-01-00"},
                        Case{DateWord(2003, 12, 31), "31-12-03", "12-31-03"},
                        Case{DateWord(1980, 1, 1), "01-01-80", "01-01-80"},
                        Case{DateWord(2107, 12, 31), "31-12-07", "12-31-07"}}) {
    // The order is passed in here, so the test needs neither SetDateOrder nor the fixture that
    // restores it.
    EXPECT_EQ(FormatDate(c.word, DateOrder::kDayFirst), c.dayFirst);
    EXPECT_EQ(FormatDate(c.word, DateOrder::kMonthFirst), c.monthFirst);
  }
}

TEST(FormatDateCompactTest, ShowsTheFullYearThenMonthAndDay) {
  // This form takes no date order. With year, month and day at fixed widths, plain text comparison
  // also sorts by date.
  EXPECT_EQ(FormatDateCompact(DateWord(2000, 1, 1)), "20000101");
  EXPECT_EQ(FormatDateCompact(DateWord(1999, 12, 31)), "19991231");
  EXPECT_EQ(FormatDateCompact(DateWord(1980, 2, 9)), "19800209");
}

// One byte count with both of its renderings: size is the free-running text with thousands
// separators, column the same value right-aligned in 8 characters.
struct SizeCase {
  std::int64_t value;
  const char* size;
  const char* column;
};

class SizeFormatTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeFormatTest, FormatsForTextAndForColumns) {
  EXPECT_EQ(FormatSize(GetParam().value), GetParam().size);
  EXPECT_EQ(FormatSizeColumn(GetParam().value), GetParam().column);
}

// Values below 10,000,000 are shown to the byte; from there on they are decimal millions with one
// digit cut, not rounded, so 999,999,999 gives 999.9M. At 10,000,000,000 the text "10,000.0M"
// would need 9 characters, so the column changes to 10.0G. Negative values show as 0 in both.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeFormatTest,
    ::testing::Values(
        SizeCase{0, "0", "       0"}, SizeCase{42, "42", "      42"},
        SizeCase{999, "999", "     999"}, SizeCase{1'000, "1,000", "    1000"},
        SizeCase{12'345, "12,345", "   12345"}, SizeCase{123'456, "123,456", "  123456"},
        SizeCase{1'234'567, "1,234,567", " 1234567"}, SizeCase{9'999'999, "9,999,999", " 9999999"},
        SizeCase{10'000'000, "10.0M", "   10.0M"}, SizeCase{12'345'678, "12.3M", "   12.3M"},
        SizeCase{123'456'789, "123.4M", "  123.4M"}, SizeCase{999'999'999, "999.9M", "  999.9M"},
        SizeCase{1'234'567'890, "1,234.5M", "1,234.5M"},
        SizeCase{2'147'483'647, "2,147.4M", "2,147.4M"},
        // Past 32 bits the text keeps counting millions; the column keeps
        // its 8 characters by going on to G, T and P where millions overflow.
        SizeCase{5'368'709'120, "5,368.7M", "5,368.7M"},
        SizeCase{9'999'999'999, "9,999.9M", "9,999.9M"},
        SizeCase{10'000'000'000, "10,000.0M", "   10.0G"},
        SizeCase{1'000'000'000'000, "1,000,000.0M", "1,000.0G"},
        SizeCase{9'999'999'999'999, "9,999,999.9M", "9,999.9G"},
        SizeCase{10'000'000'000'000, "10,000,000.0M", "   10.0T"},
        SizeCase{9'999'999'999'999'999, "9,999,999,999.9M", "9,999.9T"},
        SizeCase{10'000'000'000'000'000, "10,000,000,000.0M", "   10.0P"},
        SizeCase{INT64_MAX, "9,223,372,036,854.7M", "9,223.3P"}, SizeCase{-1, "0", "       0"},
        SizeCase{INT64_MIN, "0", "       0"}));

TEST(FormatShortSizeTest, KeepsToSixCharactersFromAThousandMillionOn) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // Two decimals are kept below 100 of a unit and one from there on, since 100.00G would take 7
  // characters. At 1000 the next unit starts, up to 9.22E for the largest value.
  for (const Case& c : {
           Case{0, "0"},
           Case{999'999'999, "999.9M"},
           // Truncated, as the millions are: a disk never shows more space
           // than it has.
           Case{1'000'000'000, "1.00G"},
           Case{2'147'483'647, "2.14G"},
           Case{5'368'709'120, "5.36G"},
           Case{99'999'999'999, "99.99G"},
           Case{100'000'000'000, "100.0G"},
           Case{999'999'999'999, "999.9G"},
           Case{1'000'000'000'000, "1.00T"},
           Case{1'200'000'000'000, "1.20T"},
           Case{999'999'999'999'999, "999.9T"},
           Case{1'000'000'000'000'000, "1.00P"},
           Case{999'999'999'999'999'999, "999.9P"},
           Case{INT64_MAX, "9.22E"},
           Case{-5, "0"},
       }) {
    EXPECT_EQ(FormatShortSize(c.value), c.text) << c.value;
    // The length is measured on the expected text, which equals the result once the check above
    // has passed.
    if (c.value >= 1'000'000'000) {
      EXPECT_LE(std::string(c.text).size(), 6u) << c.value;
    }
  }
}

TEST(DisplayNameTest, PutsTheDotBackIntoStoredNames) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // A stored name has 8 places padded with spaces, then the extension without a dot. "README  TXT"
  // loses its padding and gains the dot. A name of 8 characters or fewer has no extension and gets
  // no dot, while a blank name part still yields ".EXT".
  for (const Case& c :
       {Case{"README  TXT", "README.TXT"}, Case{"A       B", "A.B"}, Case{"MAKEFILE", "MAKEFILE"},
        Case{"A", "A"}, Case{"", ""}, Case{"COMMAND COM", "COMMAND.COM"},
        Case{"LONGNAMEEXT", "LONGNAME.EXT"}, Case{"        EXT", ".EXT"}}) {
    EXPECT_EQ(DisplayName(c.stored), c.shown) << '"' << c.stored << '"';
  }
}

TEST(DisplayNameTest, ResultIsCappedAt255Characters) {
  // Only the length is checked here, not where a dot falls.
  EXPECT_EQ(DisplayName(std::string(300, 'X')).size(), 255u);
}

}  // namespace
}  // namespace voldex
