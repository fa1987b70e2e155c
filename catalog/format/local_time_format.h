#pragma once

#include <cstdint>
#include <string>

namespace voldex {

// Times in seconds since 1970 (UTC) as the host's local time shows them. A
// time the host's calendar cannot hold gives "".

// dd-mm-yyyy hh:mm:ss, or mm-dd-yyyy with the month first (CurrentDateOrder):
// the year in full, since host times reach past 2099 and before 1980.
std::string FormatLocalDateTime(std::int64_t seconds);

// ISO 8601 with the local offset: "2150-03-01T10:20:31+01:00".
std::string FormatIsoLocalTime(std::int64_t seconds);

}  // namespace voldex
