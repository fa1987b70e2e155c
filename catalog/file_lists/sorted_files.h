#pragma once

#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"

namespace voldex {

// Every file of the 16-bit view (inDosView) of the volumes in the current
// group (in-group flag set), strictly in stored-name order (byte by byte);
// files of equal names in the order met (volume table order, then the
// volume's own order). What the sorted and duplicate file reports, the
// compare and the import walk: they print and match the 16-bit records, so
// the files only the host sees are left out.
std::vector<FileRecord*> BuildSortedFiles(const Catalog& catalog);

}  // namespace voldex
