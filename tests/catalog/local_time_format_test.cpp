/*
 * Checks how seconds since 1970 become local time text, once in ISO form with the offset and once
 * in the date order in force. The formatters take only the seconds, so each test first sets the
 * zone through a ScopedTimeZone that lives until the test ends. One table drives both formatters,
 * and separate tests cover the date order and times out of range.
 */
#include "catalog/format/local_time_format.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "catalog/format/text_format.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

struct TimeCase {
  const char* zone;
  std::int64_t seconds;
  const char* iso;
  const char* shown;  // day first
};

class LocalTimeFormatTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LocalTimeFormatTest, ShowsTheLocalTimeWithTheYearInFullAndTheOffset) {
  const test::ScopedTimeZone zone(GetParam().zone);
  EXPECT_EQ(FormatIsoLocalTime(GetParam().seconds), GetParam().iso);
  EXPECT_EQ(FormatLocalDateTime(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Times, LocalTimeFormatTest,
    ::testing::Values(
        TimeCase{test::kCentralEurope, 0, "1970-01-01T01:00:00+01:00", "01-01-1970 01:00:00"},
        // Before 1970 and after the last year a DOS date word holds.
        TimeCase{test::kCentralEurope, -1, "1970-01-01T00:59:59+01:00", "01-01-1970 00:59:59"},
        TimeCase{test::kCentralEurope, 5'685'412'831, "2150-03-01T10:20:31+01:00",
                 "01-03-2150 10:20:31"},
        // Summer time has its own offset.
        TimeCase{test::kCentralEurope, 1'719'835'200, "2024-07-01T14:00:00+02:00",
                 "01-07-2024 14:00:00"},
        TimeCase{"UTC0", 762'869'278, "1994-03-05T12:07:58+00:00", "05-03-1994 12:07:58"},
        // West of Greenwich, by half an hour.
        TimeCase{"<-0330>3:30", 0, "1969-12-31T20:30:00-03:30", "31-12-1969 20:30:00"},
        TimeCase{"UTC0", -62'135'596'800, "0001-01-01T00:00:00+00:00", "01-01-0001 00:00:00"}));

TEST(LocalTimeTextTest, FollowsTheDateOrder) {
  const test::ScopedTimeZone zone(test::kCentralEurope);
  SetDateOrder(DateOrder::kMonthFirst);
  const std::string shown = FormatLocalDateTime(5'685'412'831);
  // The date order outlives the test, and the table's expected texts are day first, so it is put
  // back here.
  SetDateOrder(DateOrder::kDayFirst);
  EXPECT_EQ(shown, "03-01-2150 10:20:31");
}

TEST(LocalTimeTextTest, ATimeNoCalendarYearHoldsIsEmpty) {
  const test::ScopedTimeZone zone("UTC0");
  // Either extreme lies some 292 billion years from 1970, more than the int year of a struct tm
  // can hold.
  EXPECT_EQ(FormatIsoLocalTime(INT64_MAX), "");
  EXPECT_EQ(FormatLocalDateTime(INT64_MIN), "");
}

}  // namespace
}  // namespace voldex
