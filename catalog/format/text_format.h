#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// Whether dates read day first (the default) or month first; set from the
// Date_Format setting at start-up and by the settings dialog.
enum class DateOrder { kDayFirst, kMonthFirst };
void SetDateOrder(DateOrder order);
DateOrder CurrentDateOrder();

// The decimal digits of value with "0" in front up to width characters.
std::string PadNumber(unsigned value, int width);
// hh:mm:ss from an MS-DOS time word.
std::string FormatTime(std::uint16_t timeWord);
// dd-mm-yy or mm-dd-yy (CurrentDateOrder) from an MS-DOS date word.
std::string FormatDate(std::uint16_t dateWord);
std::string FormatDate(std::uint16_t dateWord, DateOrder order);
// yyyymmdd from an MS-DOS date word.
std::string FormatDateCompact(std::uint16_t dateWord);
// Whether the date word names a day of the calendar (not day 0, month 13
// or 31 February).
bool IsCalendarDate(std::uint16_t dateWord);
// 1,234,567 up to 9,999,999; from there millions with one decimal: 12.3M.
// Totals may exceed 32 bits, so the value is 64-bit; negative values read as 0.
std::string FormatSize(std::int64_t value);
// 8 characters, right-aligned, for fixed-width columns: up to 9,999.9M as
// FormatSize has it (without separators below ten million), then in the
// first of G, T and P (powers of 1000) that fits: 12.3G, 1,234.5T.
std::string FormatSizeColumn(std::int64_t value);
// For narrow columns: from 1,000,000,000 on, where FormatSize's millions
// take eight characters, six at the most: truncated in the largest of G, T,
// P and E (powers of 1000) that leaves less than a thousand, with two
// decimals below 100 and one from there (5.36G, 53.68G, 536.8G, 1.20T);
// below, FormatSize's text.
std::string FormatShortSize(std::int64_t value);
// The dotted DOS name of a stored file name ("README  TXT" gives README.TXT).
std::string DisplayName(std::string_view storedName);

}  // namespace voldex
