/*
 * Converts through the process's local time zone, so the same seconds can give different words on
 * differently set machines.
 */
#include "arclist/dos_time.h"

#include <ctime>

namespace voldex::arclist {

namespace {

constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;
constexpr DosTimestamp kEarliest = {(1 << 5) | 1, 0};
constexpr DosTimestamp kLatest = {((kLastDosYear - kFirstDosYear) << 9) | (12 << 5) | 31,
                                  (23 << 11) | (59 << 5) | (58 / 2)};

}  // namespace

DosTimestamp DosTimestampFromUnixTime(std::uint32_t seconds) {
  const std::time_t instant = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time that cannot be converted gets the earliest stamp, which is still a valid date.
  if (localtime_r(&instant, &local) == nullptr) return kEarliest;
  const int year = local.tm_year + 1900;
  if (year < kFirstDosYear) return kEarliest;
  if (year > kLastDosYear) return kLatest;
  DosTimestamp words;
  // Year, month and day take 7, 4 and 5 bits: 2024-03-15 gives 44, 3 and 15, packed as 0x586F.
  words.date = static_cast<std::uint16_t>(((year - kFirstDosYear) << 9) |
                                          ((local.tm_mon + 1) << 5) | local.tm_mday);
  // A leap second (60) keeps to the word's 0 to 29.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  words.time =
      static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (second / 2));
  return words;
}

}  // namespace voldex::arclist
