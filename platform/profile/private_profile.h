#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::profile {

// Private-profile files: "[Section]" lines open sections, "key=value" lines
// follow. Sections and keys match without regard to letter case; spaces
// around keys and values are not part of them. A file name without a
// directory lives in the Windows directory (C:\WINDOWS); any other name is a
// DOS path.

// The value of the key, at most maxChars characters, or the default when the
// file, the section or the key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxChars,
                                    std::string_view fileName);

// The key's value read as an integer: leading blanks skipped, an optional
// "-", then decimal digits up to the first other character; a value without
// digits reads as 0. A missing key gives the default.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);

// Sets one key. The key's line is rewritten in place and every other line,
// comments included, stays as it was; a missing key is added at the end of
// its section, a missing section at the end of the file, a missing file is
// created. Answers false when the file cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName);

// The DOS path of the Windows directory, "C:\WINDOWS".
std::string WindowsDirectory();

}  // namespace platform::profile
