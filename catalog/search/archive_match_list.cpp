/*
 * Appends a heap copy of a match unless 1000 are held.
 */
#include "catalog/search/archive_match_list.h"

namespace voldex {

bool ArchiveMatchList::Add(const ArchiveMatch& match) {
  if (full()) return false;
  matches_.push_back(std::make_unique<ArchiveMatch>(match));
  return true;
}

}  // namespace voldex
