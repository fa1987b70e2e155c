#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// The lines of the catalog-disk dialog's list of files found, Windows-1252,
// each 50 characters for the fixed-pitch font: the name in the first 12
// (the host's long name where the file has one, cut to 11 and "…" when
// longer; else the stored name with a space before its ninth character),
// the size from column 13 in 8 characters, and from column 23 the first 28
// characters of the directory's path ("Photos\2024\"), nothing in the root.
std::string FoundFileLine(const FileRecord& file, std::string_view directoryPath);

// The directory's path as the lines show it: the whole disk's, with
// backslashes and one at the end; empty for the root.
std::string FoundFileDirectory(const DirectoryRecord& directory);

struct FoundFileList {
  std::vector<std::string> lines;
  // False when the volume's file list ended before its count of files.
  bool complete = true;
};

// A line for every file of the whole disk, in the volume's file-list order.
FoundFileList FoundFileLines(const Volume& volume);

}  // namespace voldex
