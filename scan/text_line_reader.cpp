/*
 * Reads text lines from an open DOS file and hands them on in Windows-1252, whether the file holds
 * that or UTF-8. Construction first reads the file to choose the encoding and rewinds it; the
 * lines then come from a second pass through a buffer. Both passes share the file's position, so
 * nothing else may move it between calls.
 */
#include "scan/text_line_reader.h"

#include <string_view>
#include <utility>

#include "platform/text/codepage.h"

namespace voldex {

namespace {

// A character that Windows-1252 holds takes at most this many bytes of
// UTF-8; one that it lacks becomes a single "?".
constexpr std::size_t kLongestUtf8Character = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Tells the file's encoding from all of it, then rewinds it.
WindowsTextLineReader::Encoding EncodingOf(platform::dos::DosFile& file) {
  using Encoding = WindowsTextLineReader::Encoding;
  platform::Utf8Checker checker;
  std::array<char, 16384> buffer;
  bool wellFormed = true;
  for (;;) {
    std::size_t bytesRead = 0;
    if (file.Read(buffer.data(), buffer.size(), bytesRead) != platform::dos::kNoError) {
      return Encoding::kUnreadable;
    }
    if (bytesRead == 0) break;
    if (!checker.Feed({buffer.data(), bytesRead})) {
      wellFormed = false;
      break;
    }
  }
  if (file.Seek(0, platform::dos::SeekOrigin::kBegin) != platform::dos::kNoError) {
    return Encoding::kUnreadable;
  }
  // The checker carries its state across chunks, so a character split between two reads still
  // counts; the last test catches one cut off by the end of the file.
  return wellFormed && checker.WellFormed() ? Encoding::kUtf8 : Encoding::kWindows1252;
}

}  // namespace

bool TextLineReader::ReadLine(std::string& line) {
  line.clear();
  bool started = false;
  for (;;) {
    // A last line without a line end is still answered; false comes only when nothing was left.
    if (at_ == end_ && !Fill()) return started;
    const char c = buffer_[at_++];
    // The flag outlives the call and the buffer, so a split CR LF ends one line: "a\r\n\nb" reads
    // as "a", "", "b".
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (c == '\n') continue;
    }
    started = true;
    if (c == '\r' || c == '\n') {
      afterCarriageReturn_ = c == '\r';
      return true;
    }
    // The excess is read but dropped, or it would come back as the next line.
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

WindowsTextLineReader::WindowsTextLineReader(platform::dos::DosFile& file, std::size_t longestLine)
    : encoding_(EncodingOf(file)),
      longestLine_(longestLine),
      reader_(file,
              encoding_ == Encoding::kUtf8 ? longestLine * kLongestUtf8Character : longestLine) {}

bool WindowsTextLineReader::ReadLine(std::string& line) {
  if (encoding_ == Encoding::kUnreadable || !reader_.ReadLine(line)) return false;
  const bool firstLine = std::exchange(firstLine_, false);
  if (encoding_ == Encoding::kWindows1252) return true;
  if (firstLine && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  line = platform::Utf8ToCp1252(line);
  // Cut only after conversion, when each character is one byte.
  if (line.size() > longestLine_) line.resize(longestLine_);
  return true;
}

}  // namespace voldex
