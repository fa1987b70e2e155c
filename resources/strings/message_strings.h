#pragma once

#include <string_view>

namespace voldex::resources {

// The program's string table of messages: each message text under an even
// number, the caption of its box under the next number. Texts are
// Windows-1252; "\r" marks a line break. Answers an empty text for a number
// that has no entry.
std::string_view LoadStringResource(int number);

}  // namespace voldex::resources
