/*
 * Folds case byte by byte for the letters A to Z alone, whatever the locale; the comparisons fold
 * as they read and copy nothing.
 */
#include "platform/text/ascii_case.h"

#include <algorithm>

namespace platform {

char UpperAscii(char c) {
  // 'b' (98) becomes 98 - 97 + 65 = 66, 'B'.
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperAscii);
  return result;
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerAscii);
  return result;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         EqualIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

bool LessIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Lower case puts '_' (0x5F) before the letters; upper case would put it after them.
  return std::ranges::lexicographical_compare(a, b, {}, LowerAscii, LowerAscii);
}

}  // namespace platform
