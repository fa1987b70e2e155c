#pragma once

#include <cstdint>

#include "platform/clock/clock.h"

namespace platform::dos {

// MS-DOS date word: day bits 0-4, month bits 5-8, years since 1980 bits 9-15.
// MS-DOS time word: seconds/2 bits 0-4, minutes bits 5-10, hours bits 11-15.
// Dates before 1980 or after 2107 are clamped to the first or last day the
// word can hold.
std::uint16_t ToDosDate(const DateTime& when);
std::uint16_t ToDosTime(const DateTime& when);

}  // namespace platform::dos
