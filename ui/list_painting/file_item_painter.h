#pragma once

#include "catalog/model/volume.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// What the file list window shows beside each file's name and figures.
enum class FileDisplayChoice { kDescriptions = 1, kDirectories = 2 };

// Draws one item of the file list: the file kind icon, the name in its base
// and extension parts, the tag mark, size, date, the volume ID and the
// description or the directory path, in the layout of the list's ListType.
// The file's directory and volume are those it links to.
void PaintFileItem(const ItemPaintRequest& request, const FileRecord& file,
                   FileDisplayChoice choice);

}  // namespace voldex
