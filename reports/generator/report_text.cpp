/*
 * These helpers build report lines inside a string the caller owns, appending to it or overwriting
 * part of it. Padding on the right counts characters through TextWidth, while right alignment and
 * placement by column count bytes.
 */
#include "reports/generator/report_text.h"

#include <algorithm>
#include <cstdint>

namespace voldex {

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kPaddedNameLength = 11;

bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t TextWidth(std::string_view text, ReportEncoding encoding) {
  if (encoding == ReportEncoding::kWindows) return text.size();
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
}

void AppendPadded(std::string& line, std::string_view text, std::size_t width,
                  ReportEncoding encoding) {
  line.append(text);
  const std::size_t shown = TextWidth(text, encoding);
  if (shown < width) line.append(width - shown, ' ');
}

void AppendRightAligned(std::string& line, std::string_view text, std::size_t width) {
  if (text.size() < width) line.append(width - text.size(), ' ');
  line.append(text);
}

void PlaceAt(std::string& line, std::size_t column, std::string_view text) {
  if (line.size() < column + text.size()) line.resize(column + text.size(), ' ');
  line.replace(column, text.size(), text);
}

void AppendSpacedName(std::string& line, std::string_view storedName) {
  const std::size_t start = line.size();
  AppendPadded(line, storedName, kPaddedNameLength);
  // AppendPadded has made the name at least 11 characters long, even from an empty one, so this
  // position lies inside the line.
  line.insert(start + kBaseLength, 1, ' ');
}

std::size_t DigitCount(std::int64_t value) {
  std::size_t digits = 1;
  // 0 skips the loop and counts as one digit; 1234 passes through 123, 12 and 1 and gives 4.
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

}  // namespace voldex
