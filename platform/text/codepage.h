#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Texts in files and records are Windows-1252; the UI and the terminal speak
// UTF-8. These two are the only crossing between them.
std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become the replacement character;
// malformed UTF-8 bytes are treated the same way.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');
// The same for text that must arrive whole: nothing when a character does
// not fit Windows-1252 or the UTF-8 is malformed.
std::optional<std::string> ExactUtf8ToCp1252(std::string_view text);

// Checks a text that arrives in pieces, such as a file read a buffer at a
// time, for well-formed UTF-8; a character may be split between pieces.
class Utf8Checker {
 public:
  // False once what was fed cannot be UTF-8, whatever follows.
  bool Feed(std::string_view piece);
  // True when all that was fed is well-formed UTF-8 and ends on a whole
  // character.
  bool WellFormed() const { return !malformed_ && pending_.empty(); }

 private:
  std::string pending_;  // the start of a character cut by the piece's end
  bool malformed_ = false;
};

}  // namespace platform
