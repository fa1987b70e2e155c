/*
 * Decides in two stages which file records the window lists. CollectFileList refills the table in
 * the shared state from the catalog and sorts it; ViewedFiles then picks the records of one file
 * class and leaves the table alone. A change of class therefore needs only the second stage, a
 * change of mode both.
 */
#include "ui/file_list/file_list_contents.h"

#include "catalog/search/search_files.h"
#include "ui/list_painting/item_texts.h"

namespace voldex {

namespace {

// The extension of a long name: after its last dot, not for a name that
// only starts with one.
std::string_view HostExtension(std::string_view hostName) {
  // "a.tar.gz" gives "gz"; ".profile", whose only dot is at index 0, gives nothing, and so does a
  // name that ends in its dot.
  const std::size_t dot = hostName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return hostName.substr(dot + 1);
}

}  // namespace

void CollectFileList(Catalog& catalog, FileListState& state, const SearchCriteria& criteria) {
  FileTable& table = state.table;
  if (state.mode == FileListMode::kVolumeFiles && state.volume != nullptr) {
    CollectVolumeFiles(catalog, *state.volume, table);
  } else if (state.mode == FileListMode::kDirectoryFiles && state.directory != nullptr) {
    CollectDirectoryFiles(catalog, *state.directory, table);
  } else if (state.mode == FileListMode::kSearchResult) {
    state.matchCount = static_cast<std::size_t>(SearchFiles(catalog, criteria, table));
  } else if (state.mode == FileListMode::kTaggedFiles) {
    CollectTaggedFiles(catalog, table);
  } else {
    // Reached in the purged mode, and in a volume or directory mode whose pointer is null.
    ClearListedMarks(catalog);
    table.Clear();
  }
  SortFileList(table.entries(), state.order);
}

bool InViewClass(const FileRecord& file, const FileClassTable& classes, int viewClass) {
  if (viewClass == 0) return true;
  const FileClass& fileClass = classes.Class(viewClass);
  if (fileClass.Contains(ExtensionPart(file.Name()))) return true;
  // Tried only after the stored name has failed; an empty extension is never looked up.
  const std::string_view extension = HostExtension(file.hostName);
  return !extension.empty() && fileClass.Contains(extension);
}

std::vector<FileRecord*> ViewedFiles(const FileTable& table, const FileClassTable& classes,
                                     int viewClass) {
  std::vector<FileRecord*> files;
  files.reserve(table.size());
  for (FileRecord* file : table.entries()) {
    if (InViewClass(*file, classes, viewClass)) files.push_back(file);
  }
  return files;
}

}  // namespace voldex
