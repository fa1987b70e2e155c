#pragma once

#include <string>
#include <string_view>

namespace platform {

// Case in names, keys and settings texts touches only the letters A to Z:
// the texts are Windows-1252 bytes, and the program has always compared them
// this way. (DOS file names follow the code page instead: dos/short_name.h.)
char UpperAscii(char c);
char LowerAscii(char c);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);
// Dictionary order with A to Z taken as a to z.
bool LessIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
