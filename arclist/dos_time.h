#pragma once

#include <cstdint>

namespace voldex::arclist {

// A member's MS-DOS date and time words.
struct DosTimestamp {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
};

// Seconds since 1970 (UTC) as the DOS words of the local date and time, the
// way a DOS archiver would have stored them; clamped to the words' range,
// 1980-01-01 00:00:00 to 2107-12-31 23:59:58.
DosTimestamp DosTimestampFromUnixTime(std::uint32_t seconds);

}  // namespace voldex::arclist
