#include "catalog/file_lists/sorted_directories.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "catalog/file_lists/sort_keys.h"

namespace voldex {

namespace {

// The directories of a volume grouped by the directory they lie in, each
// group in key order (equal keys in catalog order).
class DirectoryTree {
 public:
  explicit DirectoryTree(const Volume& volume) {
    for (DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) {
      directories_.push_back(d);
    }
    const std::size_t count = directories_.size();
    std::unordered_map<const DirectoryRecord*, std::size_t> indexOf;
    indexOf.reserve(count);
    for (std::size_t i = 0; i < count; ++i) indexOf.emplace(directories_[i], i);

    // A directory without a parent (the root, and every directory known only
    // from its record) is placed by its whole path among the others of the
    // top level; one with a parent by its own name among its siblings. Both
    // give the order of the whole paths, and a directory's subtree cannot be
    // split by another directory whose path differs only in letter case.
    std::vector<std::size_t> group(count);  // the parent's index, or TopLevel()
    std::vector<KeyBuffer::Key> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
      const DirectoryRecord& directory = *directories_[i];
      const auto parent =
          directory.parent != nullptr ? indexOf.find(directory.parent) : indexOf.end();
      if (parent != indexOf.end()) {
        group[i] = parent->second;
        keys[i] = keys_.Add([&](std::string& to) { AppendDirectoryNameKey(to, directory); });
      } else {
        group[i] = TopLevel();
        keys[i] = keys_.Add([&](std::string& to) { AppendDirectoryPathKey(to, directory); });
      }
    }

    members_.resize(count);
    std::iota(members_.begin(), members_.end(), std::size_t{0});
    std::stable_sort(members_.begin(), members_.end(), [&](std::size_t a, std::size_t b) {
      if (group[a] != group[b]) return group[a] < group[b];
      return keys_.View(keys[a]) < keys_.View(keys[b]);
    });
    groupStart_.assign(count + 2, 0);
    for (std::size_t i = 0; i < count; ++i) ++groupStart_[group[i] + 1];
    std::partial_sum(groupStart_.begin(), groupStart_.end(), groupStart_.begin());
  }

  // Each directory followed by those below it, from the top level down.
  std::vector<DirectoryRecord*> InPathOrder() const {
    std::vector<DirectoryRecord*> sorted;
    sorted.reserve(directories_.size());
    // What is left of each group on the way down: its next member and end.
    std::vector<std::pair<std::size_t, std::size_t>> pending{Members(TopLevel())};
    while (!pending.empty()) {
      auto& [next, end] = pending.back();
      if (next == end) {
        pending.pop_back();
        continue;
      }
      const std::size_t directory = members_[next++];
      sorted.push_back(directories_[directory]);
      pending.push_back(Members(directory));
    }
    return sorted;
  }

 private:
  std::size_t TopLevel() const { return directories_.size(); }
  std::pair<std::size_t, std::size_t> Members(std::size_t group) const {
    return {groupStart_[group], groupStart_[group + 1]};
  }

  std::vector<DirectoryRecord*> directories_;  // catalog order
  KeyBuffer keys_;
  std::vector<std::size_t> members_;     // indexes, by group and then by key
  std::vector<std::size_t> groupStart_;  // where each group begins in members_
};

}  // namespace

std::vector<DirectoryRecord*> BuildSortedDirectories(const Volume& volume) {
  return DirectoryTree(volume).InPathOrder();
}

}  // namespace voldex
