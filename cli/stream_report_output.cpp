/*
 * Sends each report line to the stream as UTF-8, recoding from Windows-1252 only when the
 * constructor's flag is false.
 */
#include "cli/stream_report_output.h"

#include <ostream>

#include "platform/text/codepage.h"

namespace voldex::cli {

void StreamReportOutput::WriteLine(std::string_view line) {
  if (linesInUtf8_) {
    out_ << line << '\n';
  } else {
    out_ << platform::Cp1252ToUtf8(line) << '\n';
  }
}

}  // namespace voldex::cli
