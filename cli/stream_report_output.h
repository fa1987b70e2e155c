#pragma once

#include <iosfwd>
#include <string_view>

#include "reports/generator/report_output.h"

namespace voldex::cli {

// A report on standard output: each line in UTF-8 (converted from the
// Windows character set unless it is UTF-8 already, as the long names'
// lines are), ended by a line feed as the terminal and pipes expect.
class StreamReportOutput : public ReportOutput {
 public:
  StreamReportOutput(std::ostream& out, bool linesInUtf8) : out_(out), linesInUtf8_(linesInUtf8) {}
  void WriteLine(std::string_view line) override;

 private:
  std::ostream& out_;
  bool linesInUtf8_;
};

}  // namespace voldex::cli
