#pragma once

#include <span>
#include <string_view>

#include "catalog/model/volume.h"

namespace voldex {

// The eight orders of the file list window, numbered as its sort menu
// (command 810 + order). Every order but kName breaks ties by name.
enum class FileOrder : int {
  kName = 1,
  kExtension = 2,
  kVolume = 3,
  kDateAscending = 4,
  kSizeAscending = 5,
  kDirectory = 6,
  kDateDescending = 7,
  kSizeDescending = 8,
};
inline constexpr int kFileOrderCount = 8;

// Sorts the files in place in the order. Names are compared as the lists
// show them: the host's long name where the file has one, the DOS name
// otherwise; sizes and dates are the whole disk's. Texts compare byte by
// byte with a to z folded to upper case: the extension is what follows the
// shown name's last ".", the directory its path from the root with "\"
// after each component (the root first). Dates compare by the local
// calendar day. Files equal in key and name come in no particular order.
void SortFileList(std::span<FileRecord*> files, FileOrder order);

// The name of the order's key in the status line: "Filename", "Extension",
// "Volume", "Date", "Size" or "Directory".
std::string_view SortLabel(FileOrder order);

}  // namespace voldex
