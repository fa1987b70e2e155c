#include "scan/text_line_reader.h"

namespace voldex {

bool TextLineReader::ReadLine(std::string& line) {
  line.clear();
  bool started = false;
  for (;;) {
    if (at_ == end_ && !Fill()) return started;
    const char c = buffer_[at_++];
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (c == '\n') continue;
    }
    started = true;
    if (c == '\r' || c == '\n') {
      afterCarriageReturn_ = c == '\r';
      return true;
    }
    if (line.size() < longestLine_) line.push_back(c);
  }
}

bool TextLineReader::Fill() {
  std::size_t bytesRead = 0;
  if (file_.Read(buffer_.data(), buffer_.size(), bytesRead) != platform::dos::kNoError)
    return false;
  at_ = 0;
  end_ = bytesRead;
  return bytesRead > 0;
}

}  // namespace voldex
