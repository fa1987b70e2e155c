#pragma once

#include <string_view>

namespace voldex::resources {

// The one-line command hints of the status lines, in four blocks of the
// string table numbered language base + command ID: 2000 English, 3000
// Dutch, 4000 German, 5000 French. Texts are Windows-1252 and at most 127
// characters. Answers an empty text for a number that has no hint, so a
// base outside the four shows none.
std::string_view LoadHintString(int number);

}  // namespace voldex::resources
