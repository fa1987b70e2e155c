#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

// The one place where a single DOS name meets a single host name, in both
// directions. DOS names are Windows-1252, host names UTF-8.

// Finds the entry of a host directory that a DOS name stands for. The case of
// Windows-1252 letters does not matter, but an entry spelled exactly as asked wins; among several
// entries that differ only in case, the first in byte order is taken, so the
// answer never depends on the order the directory lists them in. Answers
// kFileNotFound when the directory holds no such entry, kPathNotFound when
// the directory itself is missing.
DosError FindHostName(const std::filesystem::path& directory, std::string_view dosName,
                      std::string& hostName);

// The DOS spelling of a host name, or an empty optional when Windows-1252
// cannot spell it.
std::optional<std::string> DosSpellingOf(std::string_view hostName);

}  // namespace platform::dos
