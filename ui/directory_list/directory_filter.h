#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/volume.h"

// What the directory list window shows of a volume, without the window:
// the filter that narrows its directories, which directories pass, its
// caption and the layout a filtered list takes. Texts are Windows-1252.
namespace voldex {

// The most characters of a typed filter that count.
inline constexpr std::size_t kDirectoryFilterLength = 20;

// What counts of a typed filter: its first 20 characters without the
// spaces at their end, as typed.
std::string TypedFilterText(std::string_view typed);
// The filter a typed text applies: what counts of it in upper case.
// Nothing when no character is left.
std::optional<std::string> DirectoryFilterOf(std::string_view typed);

// Whether the path, as the list shows it, holds the filter; the letters A
// to Z match in either case.
bool PathContainsFilter(std::string_view path, std::string_view filter);

// The directories, in the order given, whose shown path holds the filter:
// all of them for an empty filter.
std::vector<DirectoryRecord*> FilterDirectories(const std::vector<DirectoryRecord*>& directories,
                                                std::string_view filter);

// "<n> directories on volume <ID>", n counting every directory of the
// volume (those only the host sees too) however many the filter lets
// through, followed by " [<filter>]" while a filter is applied.
std::string DirectoryListCaption(const Volume& volume, std::string_view filter);

// A filtered list shows full paths: the tree layouts 1 and 2 become the
// full-path layouts 3 and 4 with the same framing; the others stay.
int FilteredListType(int listType);

}  // namespace voldex
