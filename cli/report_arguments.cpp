/*
 * Turns the KIND and --options texts of the report command into the values the report code takes,
 * answering nothing for a text it does not know.
 */
#include "cli/report_arguments.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/ascii_case.h"
#include "settings/report_options.h"

namespace voldex::cli {

namespace {

// The count is written out and must match the rows: with a larger one the spare entries would have
// empty names, and an empty KIND would match them.
constexpr std::array<std::pair<std::string_view, ReportKind>, 10> kKindNames = {{
    {"summary", ReportKind::kVolumeSummary},
    {"contents", ReportKind::kVolumeContents},
    {"files", ReportKind::kAllFilesSorted},
    {"duplicates", ReportKind::kDuplicateFiles},
    {"archives", ReportKind::kAllArchiveContents},
    {"1", ReportKind::kVolumeSummary},
    {"2", ReportKind::kVolumeContents},
    {"3", ReportKind::kAllFilesSorted},
    {"4", ReportKind::kDuplicateFiles},
    {"8", ReportKind::kAllArchiveContents},
}};

}  // namespace

// The comparison is exact, so "Summary" is not found.
std::optional<ReportKind> ParseReportKind(std::string_view text) {
  const auto it = std::find_if(kKindNames.begin(), kKindNames.end(),
                               [&](const auto& entry) { return entry.first == text; });
  if (it == kKindNames.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ParseReportOptions(std::string_view text) {
  std::string options;
  // Twelve positions get the filler put in front, thirteen characters are taken as they come; from
  // here on the positions start at index 1.
  if (text.size() == kReportOptionCount) {
    options.push_back(kReportOptionsFiller);
  } else if (text.size() != kReportOptionCount + 1) {
    return std::nullopt;
  }
  options.append(text);
  // The first character is the filler's place and stays out of the upper-casing and the Y/N test:
  // "ynynynynynyn" gives the filler and "YNYNYNYNYNYN".
  const std::string positions = platform::ToUpperAscii(options.substr(1));
  if (positions.find_first_not_of("YN") != std::string::npos) return std::nullopt;
  return options.substr(0, 1) + positions;
}

}  // namespace voldex::cli
