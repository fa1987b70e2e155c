#pragma once

#include "catalog/model/volume.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// Draws one item of the volume list: the volume's icon, ID, free space,
// number of files, group, description and the badges for archive contents
// and subdirectories, in the layout of the list's ListType. Space, files and
// subdirectories are the whole disk's, as the host saw it.
void PaintVolumeItem(const ItemPaintRequest& request, const Volume& volume);

}  // namespace voldex
