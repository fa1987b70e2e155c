#pragma once

#include <string>
#include <string_view>

namespace voldex {

// Case changes of settings texts touch only the letters A to Z: the texts are
// Windows-1252 bytes, and the program has always compared them this way.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

}  // namespace voldex
