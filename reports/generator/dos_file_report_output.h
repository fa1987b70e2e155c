#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "reports/generator/report_output.h"

namespace voldex {

// A ReportOutput writing CR LF lines to a DOS file (the caller opens/closes
// it), buffered so that a report of millions of lines costs few writes.
class DosFileReportOutput : public ReportOutput {
 public:
  explicit DosFileReportOutput(platform::dos::DosFile& file) : file_(file) {}
  // Writes what is still buffered; call Flush first to learn how that went.
  ~DosFileReportOutput() override;
  DosFileReportOutput(const DosFileReportOutput&) = delete;
  DosFileReportOutput& operator=(const DosFileReportOutput&) = delete;

  void WriteLine(std::string_view line) override;
  // Writes what is buffered; answers the first write error since the output
  // was made (after one, nothing more is written), or kNoError.
  [[nodiscard]] platform::dos::DosError Flush();

 private:
  platform::dos::DosFile& file_;
  std::string buffer_;
  platform::dos::DosError error_ = platform::dos::kNoError;
};

}  // namespace voldex
