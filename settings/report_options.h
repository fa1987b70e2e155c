#pragma once

#include <array>
#include <string>
#include <string_view>

namespace voldex {

// The report-option string: position 0 is a filler that nothing reads,
// positions 1 to 12 are "Y" (on) or "N" (off) for the check boxes of the
// report options dialog.
inline constexpr int kReportOptionCount = 12;
inline constexpr std::string_view kDefaultReportOptions = "XYYNNYYYYYNNY";
// The filler put in front of a string too short to have one.
inline constexpr char kReportOptionsFiller = 'X';

// Position 1 to 12. Anything but "Y", and a position beyond the end of a
// shorter string, is off.
bool IsReportOptionOn(std::string_view options, int position);

// flags[0] is position 1. The string with positions 1 to 12 set from the
// flags; position 0 and anything after position 12 stay as they were.
std::string WithReportOptions(std::string_view options,
                              const std::array<bool, kReportOptionCount>& flags);

// Writes the whole string as Report_Options.
[[nodiscard]] bool SaveReportOptions(std::string_view options);

}  // namespace voldex
