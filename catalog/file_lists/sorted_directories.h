#pragma once

#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// Every directory of the volume, those only the host sees included, in
// path order as the directory list shows the paths (the root first, each
// directory followed by those below it); equal paths in catalog order.
std::vector<DirectoryRecord*> BuildSortedDirectories(const Volume& volume);

}  // namespace voldex
