/*
 * Recases a copy of the text byte by byte, whatever the locale.
 */
#include "settings/ascii_case.h"

namespace voldex {

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Bytes from 0x80 up fail this range test whether char is signed or not.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace voldex
