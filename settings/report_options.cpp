/*
 * Reads and edits report options as characters of one string, where the 1-based position serves
 * directly as the index because the filler occupies index 0.
 */
#include "settings/report_options.h"

#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {

bool IsReportOptionOn(std::string_view options, int position) {
  if (position < 1 || position > kReportOptionCount) return false;
  const auto index = static_cast<std::size_t>(position);
  return index < options.size() && options[index] == 'Y';
}

std::string WithReportOptions(std::string_view options,
                              const std::array<bool, kReportOptionCount>& flags) {
  std::string result(options);
  if (result.empty()) result.push_back(kReportOptionsFiller);
  // An empty string is "X" by now and grows to 13 characters; the loop overwrites all the NULs
  // that resize adds.
  if (result.size() <= kReportOptionCount) result.resize(kReportOptionCount + 1);
  for (int position = 1; position <= kReportOptionCount; ++position) {
    result[static_cast<std::size_t>(position)] = flags[position - 1] ? 'Y' : 'N';
  }
  return result;
}

bool SaveReportOptions(std::string_view options) {
  return WriteSettingText(kOptionsSection, "Report_Options", options);
}

}  // namespace voldex
