/*
 * Paints the icon cell and the split name, taking column widths from the list's measured display.
 */
#include "ui/list_painting/file_item_columns.h"

#include "ui/list_painting/item_texts.h"

namespace voldex {
namespace {

constexpr int kIconCellWidth = 38;
constexpr int kIconLeft = 5;

}  // namespace

void FileIconCell(ItemCanvas& canvas, std::string_view name) {
  canvas.IconCell(kIconCellWidth, kIconLeft, canvas.resources().IconOf(FileKindIconOf(name)));
}

TextLine& NameColumns(ItemCanvas& canvas, TextLine& line, int left, std::string_view name) {
  const ListDisplay& display = canvas.display();
  // At and Next draw at once, so the font must be switched before the chain and back after it.
  canvas.UseBoldFont();
  line.At(left, display.baseNameWidth, BasePart(name))
      .Next(0, display.extensionWidth, ExtensionPart(name));
  canvas.UseNormalFont();
  return line;
}

}  // namespace voldex
