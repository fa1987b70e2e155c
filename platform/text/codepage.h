#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts in files and records are Windows-1252; the UI and the terminal speak
// UTF-8. These two are the only crossing between them.
std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become the replacement character;
// malformed UTF-8 bytes are treated the same way.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

}  // namespace platform
