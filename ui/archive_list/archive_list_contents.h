#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/search/archive_match.h"
#include "catalog/search/archive_match_list.h"
#include "settings/file_classes.h"

// What the archive list window shows of the search's matches, without
// windows.
namespace voldex {

// Whether the member belongs to the view class: class 0 takes every member;
// a class takes one whose extension (the padded name's last characters,
// without the spaces that pad them) is in its list, so that MAIN.C is a
// member of a class that lists C.
bool InArchiveViewClass(const ArchiveMatch& match, const FileClassTable& classes, int viewClass);

// The matches of the view class, in list order.
std::vector<const ArchiveMatch*> ViewedMatches(const ArchiveMatchList& matches,
                                               const FileClassTable& classes, int viewClass);

// The match an item of list 504 carries, while the matches still hold it;
// nullptr once they let it go. A new search empties the matches while the
// list may still show the old ones, and no item may reach a freed entry.
const ArchiveMatch* HeldMatch(const ArchiveMatchList& matches, std::intptr_t item);

// "<count> Files in archives matched selection criteria".
std::string ArchiveListCaption(int count);

// "Viewing <class> sorted by <word>": "All entries" for class 0, else the
// class's name.
std::string ArchiveListStatus(const FileClassTable& classes, int viewClass,
                              std::string_view sortWord);

}  // namespace voldex
