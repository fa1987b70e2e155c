#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "catalog/search/archive_match.h"

namespace voldex {

// The archive members a search in archives found: at most kCapacity of
// them, each allocated when found, all freed together. The archive list's
// items point at the entries, which stay where they are until Clear;
// sorting reorders the list, not the entries.
class ArchiveMatchList {
 public:
  static constexpr std::size_t kCapacity = 1000;

  std::size_t size() const { return matches_.size(); }
  bool empty() const { return matches_.empty(); }
  bool full() const { return matches_.size() >= kCapacity; }
  // Entry index, 0 for the first.
  const ArchiveMatch& operator[](std::size_t index) const { return *matches_[index]; }

  // False, and nothing added, when the list is full.
  bool Add(const ArchiveMatch& match);
  void Clear() { matches_.clear(); }

 private:
  friend void SortArchiveMatches(ArchiveMatchList& list, int key);
  std::vector<std::unique_ptr<ArchiveMatch>> matches_;
};

}  // namespace voldex
