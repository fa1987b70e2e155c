#pragma once

#include "catalog/model/volume.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// What the file list window shows beside each file's name and figures.
enum class FileDisplayChoice { kDescriptions = 1, kDirectories = 2 };

// Draws one item of the file list: the file kind icon, the name, the tag
// mark, size, date, the volume ID and the description or the directory
// path, in the layout of the list's ListType. A file known only from its
// 16-bit record shows its stored name in base and extension columns and
// the short date; a file with host data (file_item_texts.h) shows its long
// name in one column as wide as the other columns leave room for (half the
// room when the line ends in the description or path), its true size, the
// date with the year in full and its directory's long path, cut with "…"
// where they do not fit. The file's directory and volume are those it
// links to.
void PaintFileItem(const ItemPaintRequest& request, const FileRecord& file,
                   FileDisplayChoice choice);

}  // namespace voldex
