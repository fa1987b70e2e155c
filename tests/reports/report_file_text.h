#pragma once

#include <string>

#include "reports/generator/report_generator.h"
#include "tests/reports/report_generator_fixture.h"

namespace voldex::test {

// What the report of the kind writes into a file, each line ended with
// CR LF, made here without the dialogs.
inline std::string ReportFileText(ReportKind kind, const ReportContext& context,
                                  const ReportSource* source = nullptr) {
  CollectedLines out;
  RunReport(kind, context, source, out);
  std::string text;
  for (const std::string& line : out.lines) text += line + "\r\n";
  return text;
}

}  // namespace voldex::test
