#include "reports/generator/dos_file_report_output.h"

namespace voldex {

namespace {

// Lines gather to this many bytes before they go to the file.
constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

DosFileReportOutput::~DosFileReportOutput() {
  static_cast<void>(Flush());
}

void DosFileReportOutput::WriteLine(std::string_view line) {
  if (error_ != platform::dos::kNoError) return;
  if (buffer_.capacity() < kBufferBytes) buffer_.reserve(kBufferBytes);
  buffer_.append(line);
  buffer_.append("\r\n");
  if (buffer_.size() >= kBufferBytes) static_cast<void>(Flush());
}

platform::dos::DosError DosFileReportOutput::Flush() {
  if (error_ == platform::dos::kNoError && !buffer_.empty()) {
    error_ = file_.Write(buffer_.data(), buffer_.size());
  }
  buffer_.clear();
  return error_;
}

}  // namespace voldex
