#pragma once

#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"

namespace voldex {

// Every file of the volumes in the current group (in-group flag set), in
// stored-name order; files of equal names in the order met (volume table
// order, then the volume's own order). What the sorted and duplicate file
// reports, the compare and the import walk.
std::vector<FileRecord*> BuildSortedFiles(const Catalog& catalog);

}  // namespace voldex
