#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"

namespace voldex {

// The file list window holds at most this many files.
inline constexpr std::size_t kFileTableCapacity = 4999;

// What the file list window shows.
enum class FileListMode : int {
  kPurged = 0,          // its volumes were erased or recatalogued
  kVolumeFiles = 1,     // the files of one volume
  kDirectoryFiles = 2,  // the files of one directory
  kSearchResult = 3,    // the files a search matched
  kTaggedFiles = 4,     // every tagged file
};

// The file list window's table: references to catalog files in list order,
// at most kFileTableCapacity of them. It owns none of the files.
class FileTable {
 public:
  std::size_t size() const { return files_.size(); }
  bool empty() const { return files_.empty(); }
  bool full() const { return files_.size() >= kFileTableCapacity; }
  FileRecord* operator[](std::size_t index) const { return files_[index]; }
  std::span<FileRecord* const> entries() const { return files_; }
  std::span<FileRecord*> entries() { return files_; }

  // False, and nothing added, when the table is full.
  bool Append(FileRecord* file);
  void Clear() { files_.clear(); }

 private:
  std::vector<FileRecord*> files_;
};

// Gives the file the listed mark and counts it in its volume; every mark is
// set through here, or ClearListedMarks misses it.
void MarkListed(FileRecord& file);
// Takes the mark from the file and from its volume's count.
void UnmarkListed(FileRecord& file);
// Clears the listed mark of every file of every volume.
void ClearListedMarks(Catalog& catalog);

// Each empties the table and clears every listed mark, then takes files in
// catalog order (volumes in table order, the files of a volume in its order,
// those only the host sees included) until the table is full; the files
// taken get the listed mark.
void CollectVolumeFiles(Catalog& catalog, Volume& volume, FileTable& table);
// The files of the directory's own chain.
void CollectDirectoryFiles(Catalog& catalog, DirectoryRecord& directory, FileTable& table);
// Every tagged file of every volume, whether in the current group or not.
void CollectTaggedFiles(Catalog& catalog, FileTable& table);

// After volumes were erased or recatalogued: empties the table and takes,
// in catalog order, the files that still carry the listed mark. No mark
// changes.
void CollectListedFiles(const Catalog& catalog, FileTable& table);

}  // namespace voldex
