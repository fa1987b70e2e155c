#include "scan/recatalog_differences.h"

#include "catalog/format/text_format.h"

namespace voldex {

RecatalogDifferences ComputeRecatalogDifferences(const Volume& oldVolume, const Volume& newVolume) {
  RecatalogDifferences differences;
  // Both file lists are in stored-name order: one walk with a cursor on the
  // old list pairs them up.
  const FileRecord* old = oldVolume.firstFile;
  std::int32_t oldPosition = 1;
  const auto oldLeft = [&] { return old != nullptr && oldPosition <= oldVolume.FileCount(); };
  const auto advanceOld = [&] {
    old = old->next;
    ++oldPosition;
  };
  const auto compare = [&](const FileRecord& file) {
    return oldLeft() ? file.Name().compare(old->Name()) : -1;
  };

  for (const FileRecord* file = newVolume.firstFile; file != nullptr; file = file->next) {
    int r = compare(*file);
    if (r > 0) {
      while (oldLeft() && file->Name().compare(old->Name()) > 0) {
        differences.notOnDisk.push_back(DisplayName(old->Name()));
        advanceOld();
      }
      r = compare(*file);
    }
    if (r == 0) {
      if (file->Date() < old->Date()) differences.older.push_back(DisplayName(file->Name()));
      if (old->Date() < file->Date()) differences.newer.push_back(DisplayName(file->Name()));
      advanceOld();
    } else if (r < 0) {
      differences.notCatalogued.push_back(DisplayName(file->Name()));
    }
  }
  for (; oldLeft(); advanceOld()) differences.notOnDisk.push_back(DisplayName(old->Name()));
  return differences;
}

}  // namespace voldex
