#pragma once

#include <string>
#include <string_view>

namespace voldex {

// A volume ID is 1 to 11 characters after trailing spaces are removed, held
// in upper case (only a to z change), without any of * ? / | . ; : = [ ] ( )
// & ^ < > and the double quote. Answers whether the text is valid and, when
// it is, the cleaned ID.
bool ValidateVolumeId(std::string_view text, std::string& cleanedId);

}  // namespace voldex
