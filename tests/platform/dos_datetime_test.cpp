/*
 * Checks the packing of a DateTime into the 16-bit DOS date and time words, including the clamping
 * of moments outside 1980 to 2107.
 */
#include "platform/dos/dos_datetime.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;
namespace dos = platform::dos;

TEST(DosDateTimeTest, PacksDateAndTimeWordsWithinTheirSpan) {
  // 1994-06-15 packs as (14 << 9) | (6 << 5) | 15 = 0x1CCF, 13:45:31 as (13 << 11) | (45 << 5) |
  // 15 = 0x6DAF; seconds are halved, so 31 is stored as 15.
  const struct {
    DateTime when;
    std::uint16_t date;
    std::uint16_t time;
  } cases[] = {
      {{1980, 1, 1, 0, 0, 0}, 0x0021, 0x0000},
      {{1994, 6, 15, 13, 45, 31}, 0x1CCF, 0x6DAF},
      {{2024, 2, 29, 23, 59, 59}, 0x585D, 0xBF7D},
      {{2107, 12, 31, 23, 59, 59}, 0xFF9F, 0xBF7D},
      // Before 1980 and after 2107: the first and the last moment the words hold.
      {{1979, 12, 31, 23, 59, 59}, 0x0021, 0x0000},
      {{1970, 1, 1, 12, 0, 0}, 0x0021, 0x0000},
      {{2108, 1, 1, 0, 0, 0}, 0xFF9F, 0xBF7D},
      {{9999, 6, 1, 8, 0, 0}, 0xFF9F, 0xBF7D},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::ToDosDate(c.when), c.date) << c.when.year << "-" << c.when.month;
    EXPECT_EQ(dos::ToDosTime(c.when), c.time) << c.when.year << " " << c.when.hour;
  }
}

TEST(DosDateTimeTest, LeapSecondStaysInsideTheSecondsField) {
  // 60 / 2 would be 30, past the last valid value 29, so the result equals that of 23:59:59.
  EXPECT_EQ(dos::ToDosTime({2016, 12, 31, 23, 59, 60}), 0xBF7D);
}

}  // namespace
