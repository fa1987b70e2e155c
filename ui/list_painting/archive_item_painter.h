#pragma once

#include "catalog/search/archive_match.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// Draws one item of the archive list: the file kind icon and name of the
// member, its original (and in the dual-line layouts packed) size and date,
// the archive that holds it and the volume ID, in the layout of the list's
// ListType.
void PaintArchiveItem(const ItemPaintRequest& request, const ArchiveMatch& match);

}  // namespace voldex
