/*
 * Fills the file table from the catalog's linked chains and keeps the listed marks in step with
 * it. Three of the collectors first clear the old marks and the table, then append and mark file
 * by file. CollectListedFiles goes the other way and rebuilds the table from the marks. A volume's
 * listedFiles counts its marked files, so mark and count must change together.
 */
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
    MarkListed(*file);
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

void MarkListed(FileRecord& file) {
  // A second call for the same file must not count it again, or listedFiles would stay above zero
  // after the mark is gone.
  if (file.listed) return;
  file.listed = true;
  ++file.volume->listedFiles;
}

void UnmarkListed(FileRecord& file) {
  if (!file.listed) return;
  file.listed = false;
  --file.volume->listedFiles;
}

void ClearListedMarks(Catalog& catalog) {
  for (const auto& volume : catalog.volumes) {
    // The count ends the walk early: with listedFiles at 2 and the marked files second and fourth
    // in the chain, the fifth is not visited, and a volume at 0 is not walked.
    for (FileRecord* file = volume->firstFile; volume->listedFiles > 0 && file != nullptr;
         file = file->next) {
      if (!file->listed) continue;
      file->listed = false;
      --volume->listedFiles;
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
    MarkListed(*file);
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
    if (volume->listedFiles == 0) continue;
    for (FileRecord* file = volume->firstFile; file != nullptr && !table.full();
         file = file->next) {
      if (file->listed) table.Append(file);
    }
  }
}

}  // namespace voldex
