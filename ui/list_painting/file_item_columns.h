#pragma once

#include <string_view>

#include "ui/list_painting/item_canvas.h"

// What file items and archive member items share.
namespace voldex {

// Where the texts of the dual-line layouts start.
inline constexpr int kFileDualLineTextLeft = 50;

// The dual-line layouts' icon cell with the file kind icon of the name.
void FileIconCell(ItemCanvas& canvas, std::string_view name);
// The name's base and extension parts in their two columns, bold, from
// left; the normal font is selected again afterwards.
TextLine& NameColumns(ItemCanvas& canvas, TextLine& line, int left, std::string_view name);

}  // namespace voldex
