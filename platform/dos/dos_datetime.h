#pragma once

#include <cstdint>
#include <ctime>

#include "platform/clock/clock.h"

namespace platform::dos {

// MS-DOS date word: day bits 0-4, month bits 5-8, years since 1980 bits 9-15.
// MS-DOS time word: seconds/2 bits 0-4, minutes bits 5-10, hours bits 11-15.
// Dates before 1980 or after 2107 are clamped to the first or last day the
// word can hold.
std::uint16_t ToDosDate(const DateTime& when);
std::uint16_t ToDosTime(const DateTime& when);

// The date and time words of a host time stamp, in local time.
struct DosTimestamp {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
};
DosTimestamp ToDosTimestamp(std::time_t when);

}  // namespace platform::dos
