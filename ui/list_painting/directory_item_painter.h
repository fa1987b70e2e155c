#pragma once

#include "catalog/model/volume.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// Draws one item of the directory list: the true total size and number of
// the directory's files and its path, as an indented tree (ListType 1 and
// 2: the last component, one step right for each directory above it) or in
// full (3 and 4). Long names show where the host saw them; a path too long
// for its column ends in "…".
void PaintDirectoryItem(const ItemPaintRequest& request, const DirectoryRecord& directory);

}  // namespace voldex
