#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory_resource>

#include "catalog/model/volume.h"

namespace voldex {

// A stored name as two numbers that compare like the name's bytes: the
// zero-padded name field read big-endian. Sorting many names by these is far
// cheaper than comparing texts.
struct StoredNameKey {
  std::uint64_t high = 0;
  std::uint32_t low = 0;

  static StoredNameKey Of(const FileRecord& file);
  auto operator<=>(const StoredNameKey&) const = default;
};

// Builds a volume's file list in stored-name order while the files arrive:
// each file goes after the last file whose name is less than or equal to its
// own, so files with equal names stay in the order they came. An index from
// each name to the last file holding it finds that place without walking the
// list, and names that arrive in ascending order go in without a search.
class FileListBuilder {
 public:
  FileListBuilder() = default;
  FileListBuilder(const FileListBuilder&) = delete;
  FileListBuilder& operator=(const FileListBuilder&) = delete;

  void InsertFileByName(FileRecord* file);
  // The head of the list, nullptr while it is empty.
  FileRecord* First() const { return first_; }

 private:
  using LastWithName = std::pmr::map<StoredNameKey, FileRecord*>;

  // The index entry of the greatest name not above key, end() when every
  // name is above it.
  LastWithName::iterator GreatestNotAbove(const StoredNameKey& key);

  // Index entries are never removed, so they come from one growing buffer.
  std::pmr::monotonic_buffer_resource memory_;
  LastWithName lastWithName_{&memory_};
  LastWithName::iterator lastInserted_ = lastWithName_.end();
  FileRecord* first_ = nullptr;
};

}  // namespace voldex
