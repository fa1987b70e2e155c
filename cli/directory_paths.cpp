/*
 * Keeps paths by the address of the directory record, so the records must outlive the object.
 */
#include "cli/directory_paths.h"

#include "catalog/format/whole_disk_names.h"

namespace voldex::cli {

const std::string& DirectoryPaths::Of(const DirectoryRecord* directory) {
  // One lookup both finds and inserts: a new entry starts as an empty string, which is what a null
  // directory keeps.
  const auto [it, added] = paths_.try_emplace(directory);
  if (added && directory != nullptr) it->second = WholeDirectoryPath(*directory);
  return it->second;
}

}  // namespace voldex::cli
