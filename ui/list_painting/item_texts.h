#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// The free space of a volume: whole kilobytes (of 1000 bytes, rounded) as
// four characters and "K" up to 9999K, the size column's text beyond, and
// from 1,000,000,000 bytes the short form of G, T, P and E (1.20T) that
// keeps to the list's column.
std::string FreeSpaceText(std::int64_t freeBytes);
// The number of files of a volume followed by "F"; from 100,000 on in
// thousands, millions or billions, truncated, with one decimal below ten,
// so that the count keeps to its column: 812KF, 1.2MF, 35MF.
std::string FileCountText(std::int64_t files);
// The number of files of a directory as a size column, followed by "F".
std::string DirectoryFileCountText(std::int32_t files);

// The base part of a stored or padded 8.3 name (its first 8 characters) and
// its extension part (the characters from the ninth on; none for a short
// name).
std::string_view BasePart(std::string_view name);
std::string_view ExtensionPart(std::string_view name);

// A directory path as the tree shows it: only its last component, moved
// one level to the right for every component before it. "[root]" and
// "DOS\" stay at level 0; "DOS\UTILS\" is "UTILS" at level 1.
struct TreeEntry {
  std::string_view text;
  int level = 0;
};
TreeEntry TreeEntryOf(std::string_view path);

}  // namespace voldex
