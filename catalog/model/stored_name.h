#pragma once

#include <string>
#include <string_view>

namespace voldex {

// The stored form of a DOS file name: a name with a dot becomes its base
// padded with spaces to 8 characters followed directly by the extension
// (README.TXT gives "README  TXT"); a name without a dot stays as it is.
std::string MakeStoredName(std::string_view dosName);

// True when a stored name is that of an archive: exactly 11 characters
// ending in one of the archive extensions.
bool IsArchiveFile(std::string_view storedName);

}  // namespace voldex
