#pragma once

#include "catalog/model/volume.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// Draws one item of the directory list: the total size and number of the
// directory's files and its path, as an indented tree (ListType 1 and 2)
// or in full (3 and 4).
void PaintDirectoryItem(const ItemPaintRequest& request, const DirectoryRecord& directory);

}  // namespace voldex
