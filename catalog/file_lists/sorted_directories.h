#pragma once

#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// Every directory of the volume, those only the host sees included, in
// path order as the directory list shows the paths: compared byte by byte
// with a to z folded to upper case and "\" after each component, the root
// first, each directory followed by those below it; equal paths in catalog
// order. For a plain 16-bit volume that is the order of the records' paths.
std::vector<DirectoryRecord*> BuildSortedDirectories(const Volume& volume);

}  // namespace voldex
