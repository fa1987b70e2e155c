#pragma once

#include <cstdint>
#include <unordered_map>

#include "catalog/file_lists/file_table.h"
#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "catalog/search/search_criteria.h"
#include "catalog/search/search_rules.h"

namespace voldex {

// Whether a catalogued file meets every criterion given:
// - name part: in the first 8 characters of the stored name, or in the base
//   of the host's long name;
// - extension or class: the file has an extension (its stored name is longer
//   than 8 characters) and it passes the extension test;
// - description part: in the description;
// - directory part: the file is not in the root, and the part is in its
//   directory's record path or its long path from the volume's root;
// - minimum size: on the true size (WholeSize), rounded to thousands;
// - date: on the record's date word.
// Each directory's paths are tested once per matcher, however many of its
// files are asked about.
class FileMatcher {
 public:
  explicit FileMatcher(const SearchCriteria& criteria) : rules_(criteria) {}
  bool Matches(const FileRecord& file);

 private:
  bool DirectoryMatches(const DirectoryRecord* directory);

  SearchRules rules_;
  std::unordered_map<const DirectoryRecord*, bool> directories_;
};

// Calls found(FileRecord&) for every matching file of the volumes in the
// current group, volumes in table order, each volume's files in its order
// (those only the host sees after the others). Answers how many matched.
template <typename Found>
std::int64_t ForEachMatchingFile(Catalog& catalog, const SearchCriteria& criteria, Found found) {
  FileMatcher matcher(criteria);
  std::int64_t matched = 0;
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup) continue;
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      if (!matcher.Matches(*file)) continue;
      ++matched;
      found(*file);
    }
  }
  return matched;
}

// The search of the file list window: empties the table and clears every
// listed mark, then marks every matching file listed and takes the first
// kFileTableCapacity of them into the table. Answers how many matched,
// those beyond the table included. A large catalog is walked in ranges of
// volumes at once; the result is the one walk's.
std::int64_t SearchFiles(Catalog& catalog, const SearchCriteria& criteria, FileTable& table);

}  // namespace voldex
