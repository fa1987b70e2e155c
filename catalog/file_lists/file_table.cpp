#include "catalog/file_lists/file_table.h"

namespace voldex {

namespace {

// Takes the files that pass, in the order given, until the table is full,
// and marks them listed.
template <typename Pass>
void TakeVolumeFiles(Volume& volume, FileTable& table, Pass pass) {
  for (FileRecord* file = volume.firstFile; file != nullptr && !table.full(); file = file->next) {
    if (!pass(*file)) continue;
    table.Append(file);
    file->listed = true;
  }
}

void StartCollecting(Catalog& catalog, FileTable& table) {
  ClearListedMarks(catalog);
  table.Clear();
}

}  // namespace

bool FileTable::Append(FileRecord* file) {
  if (full()) return false;
  files_.push_back(file);
  return true;
}

void ClearListedMarks(Catalog& catalog) {
  for (const auto& volume : catalog.volumes) {
    // Written only where set: a catalog of millions of files stays clean
    // in the cache instead of being written back whole.
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      if (file->listed) file->listed = false;
    }
  }
}

void CollectVolumeFiles(Catalog& catalog, Volume& volume, FileTable& table) {
  StartCollecting(catalog, table);
  TakeVolumeFiles(volume, table, [](const FileRecord&) { return true; });
}

void CollectDirectoryFiles(Catalog& catalog, DirectoryRecord& directory, FileTable& table) {
  StartCollecting(catalog, table);
  for (FileRecord* file = directory.firstFile; file != nullptr && !table.full();
       file = file->nextInDirectory) {
    table.Append(file);
    file->listed = true;
  }
}

void CollectTaggedFiles(Catalog& catalog, FileTable& table) {
  StartCollecting(catalog, table);
  for (const auto& volume : catalog.volumes) {
    TakeVolumeFiles(*volume, table, [](const FileRecord& file) { return file.tagged; });
  }
}

void CollectListedFiles(const Catalog& catalog, FileTable& table) {
  table.Clear();
  for (const auto& volume : catalog.volumes) {
    for (FileRecord* file = volume->firstFile; file != nullptr && !table.full();
         file = file->next) {
      if (file->listed) table.Append(file);
    }
  }
}

}  // namespace voldex
