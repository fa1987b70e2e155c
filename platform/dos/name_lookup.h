#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

// The one place where a single DOS name meets a single host name, in both
// directions. DOS names are Windows-1252, host names UTF-8.

// What a lookup learnt about the entry it found, without asking the host
// again.
enum class EntryKind { kUnknown, kDirectory, kOther };

// Finds the entry of a host directory that a DOS name stands for: the entry
// spelled exactly as asked; else the entry whose DOS name it is (its 8.3
// name or generated alias, see directory_names.h), letter case aside; else
// the first in byte order whose whole host name it spells, letter case
// aside. Answers kFileNotFound when the directory holds no such entry,
// kPathNotFound when the directory itself is missing. A cached listing that
// is trusted and current answers first (listing_cache.h); otherwise the
// directory is read only when probing the name as given and upper-cased
// does not answer.
[[nodiscard]] DosError FindHostName(const std::filesystem::path& directory,
                                    std::string_view dosName, std::string& hostName,
                                    EntryKind* kind = nullptr);

// The DOS name of an entry of a host directory: the name a directory search
// delivers for it. A name the directory does not hold keeps its DOS
// spelling (DosSpellingOf).
std::optional<std::string> DosNameOf(const std::filesystem::path& directory,
                                     std::string_view hostName);

// The DOS spelling of a host name, or an empty optional when Windows-1252
// cannot spell it.
std::optional<std::string> DosSpellingOf(std::string_view hostName);

}  // namespace platform::dos
