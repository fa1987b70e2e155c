/*
 * Checks that platform::Now answers the fixed moment while a FixedClock lives, and the host's time
 * again once its scope ends.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/support/test_environment.h"

namespace {

using platform::DateTime;

std::time_t ToTime(const DateTime& when) {
  std::tm local{};
  local.tm_year = when.year - 1900;
  local.tm_mon = when.month - 1;
  local.tm_mday = when.day;
  local.tm_hour = when.hour;
  local.tm_min = when.minute;
  local.tm_sec = when.second;
  // -1 has mktime work out whether summer time applies; a fixed 0 would shift summer results by an
  // hour.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

TEST(ClockTest, InstalledClockAnswersUntilItGoes) {
  {
    voldex::test::FixedClock fixed({1994, 6, 15, 13, 45, 30});
    const DateTime now = platform::Now();
    EXPECT_EQ(now.year, 1994);
    EXPECT_EQ(now.month, 6);
    EXPECT_EQ(now.day, 15);
    EXPECT_EQ(now.hour, 13);
    EXPECT_EQ(now.minute, 45);
    EXPECT_EQ(now.second, 30);
  }
  // Readings on both sides bracket the call, so a second ticking over in between cannot fail the
  // test.
  const std::time_t before = std::time(nullptr);
  const std::time_t now = ToTime(platform::Now());
  const std::time_t after = std::time(nullptr);
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
