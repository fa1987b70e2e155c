#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reports/generator/report_generator.h"

namespace voldex::cli {

// The report a KIND argument names: summary, contents, files, duplicates,
// archives, or their numbers 1, 2, 3, 4 and 8; the reports of a window's
// list (5 to 7) have no catalog-wide form. Nothing for anything else.
std::optional<ReportKind> ParseReportKind(std::string_view text);

// The report-option string a --options value gives: the twelve positions,
// or the filler and the twelve, each "Y" or "N" in either case. Nothing for
// anything else.
std::optional<std::string> ParseReportOptions(std::string_view text);

}  // namespace voldex::cli
