#include "scan/recatalog_differences.h"

#include <string>
#include <unordered_map>

#include "catalog/format/whole_disk_names.h"

namespace voldex {

namespace {

bool HostDescribed(const FileRecord& file) {
  return file.hostTime != kNoHostTime;
}

bool HasHostDescribedFile(const Volume& volume) {
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (HostDescribed(*file)) return true;
  }
  return false;
}

void CompareDates(const FileRecord& file, const FileRecord& old,
                  RecatalogDifferences& differences) {
  if (file.Date() < old.Date()) differences.older.push_back(WholeFileName(file));
  if (old.Date() < file.Date()) differences.newer.push_back(WholeFileName(file));
}

// Both volumes hold what the host told their scans: each file is the old
// one at the same host path, over the whole disk.
RecatalogDifferences ByHostPath(const Volume& oldVolume, const Volume& newVolume) {
  RecatalogDifferences differences;
  std::unordered_map<std::string, const FileRecord*> oldByPath;
  for (const FileRecord* old = oldVolume.firstFile; old != nullptr; old = old->next) {
    oldByPath.try_emplace(WholeFilePath(*old), old);
  }
  for (const FileRecord* file = newVolume.firstFile; file != nullptr; file = file->next) {
    const auto old = oldByPath.find(WholeFilePath(*file));
    if (old == oldByPath.end() || old->second == nullptr) {
      differences.notCatalogued.push_back(WholeFileName(*file));
      continue;
    }
    CompareDates(*file, *old->second, differences);
    old->second = nullptr;
  }
  for (const FileRecord* old = oldVolume.firstFile; old != nullptr; old = old->next) {
    const auto left = oldByPath.find(WholeFilePath(*old));
    if (left->second == old) differences.notOnDisk.push_back(WholeFileName(*old));
  }
  return differences;
}

// An old volume known only from its 16-bit records: files pair by stored
// name over the 16-bit views, and what lies outside the fresh view is new.
RecatalogDifferences ByStoredName(const Volume& oldVolume, const Volume& newVolume) {
  RecatalogDifferences differences;
  // Both views are in stored-name order: one walk with a cursor on the old
  // list pairs them up.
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
    int r = file->inDosView ? compare(*file) : -1;
    if (r > 0) {
      while (oldLeft() && file->Name().compare(old->Name()) > 0) {
        differences.notOnDisk.push_back(WholeFileName(*old));
        advanceOld();
      }
      r = compare(*file);
    }
    if (r == 0) {
      CompareDates(*file, *old, differences);
      advanceOld();
    } else if (r < 0) {
      differences.notCatalogued.push_back(WholeFileName(*file));
    }
  }
  for (; oldLeft(); advanceOld()) differences.notOnDisk.push_back(WholeFileName(*old));
  return differences;
}

}  // namespace

RecatalogDifferences ComputeRecatalogDifferences(const Volume& oldVolume, const Volume& newVolume) {
  return HasHostDescribedFile(oldVolume) ? ByHostPath(oldVolume, newVolume)
                                         : ByStoredName(oldVolume, newVolume);
}

}  // namespace voldex
