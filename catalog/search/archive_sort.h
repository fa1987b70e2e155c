#pragma once

#include <string_view>

#include "catalog/search/archive_match_list.h"

namespace voldex {

// The eight orders of the archive list, by sort key:
//   1 member name (11 characters, base then extension)   5 date, ascending
//   2 extension (the name's last 3 characters)           6 original size, ascending
//   3 archive name                                       7 date, descending
//   4 volume ID                                          8 original size, descending
inline constexpr int kFirstArchiveSortKey = 1;
inline constexpr int kLastArchiveSortKey = 8;

// Orders the list by the key; a key outside 1 to 8 orders by name. Texts
// compare byte by byte as unsigned characters, so case counts. Dates
// compare as signed 16-bit numbers, as the archive contents file's own
// date words always have, and sizes as signed 32-bit ones. Under every key
// but 1, entries of equal keys follow in name order. Entries that compare
// equal in full end in the reverse of their former order: each is taken in
// list order and placed before every placed entry not less than it.
void SortArchiveMatches(ArchiveMatchList& list, int key);

// The word the archive list's status line shows after " sorted by ".
std::string_view ArchiveSortWord(int key);

}  // namespace voldex
