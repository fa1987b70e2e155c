/*
 * Paints an archive list item through an ItemCanvas made for the request. The list type picks one
 * of two layouts, and each chains its columns from left to right, so a column's position depends
 * on the widths of those before it. Widths come from the list's display settings, while the gaps
 * are fixed here.
 */
#include "ui/list_painting/archive_item_painter.h"

#include "catalog/format/text_format.h"
#include "ui/list_painting/file_item_columns.h"
#include "ui/list_painting/item_texts.h"

namespace voldex {
namespace {

void PaintDualLine(ItemCanvas& canvas, const ArchiveMatch& match) {
  const ListDisplay& display = canvas.display();
  FileIconCell(canvas, match.Name());

  TextLine first(canvas, canvas.FirstLineTop(), display.lineHeight);
  // The name columns come first and the figures follow, right-aligned so that their digits line up
  // from item to item.
  NameColumns(canvas, first, kFileDualLineTextLeft, match.Name())
      .Next(20, display.numberWidth, FormatSize(match.OriginalSize()), TextAlign::kRight)
      .Next(20, display.numberWidth, FormatSize(match.PackedSize()), TextAlign::kRight)
      .Next(20, display.dateWidth, FormatDate(match.Date()), TextAlign::kRight);

  TextLine second(canvas, first.bottom() + 2, display.lineHeight);
  // The extension follows its base name with a gap of 0, so the two columns adjoin; the volume ID
  // is set off by 20.
  second.At(kFileDualLineTextLeft, display.baseNameWidth, BasePart(match.ArchiveName()))
      .Next(0, display.extensionWidth, ExtensionPart(match.ArchiveName()))
      .Next(20, display.nameWidth, match.VolumeId());
}

void PaintSingleLine(ItemCanvas& canvas, const ArchiveMatch& match) {
  const ListDisplay& display = canvas.display();
  // With a base width of 64 and an extension width of 24 the cell is given 64 + 24 + 3 = 91.
  canvas.LeadingCell(display.baseNameWidth + display.extensionWidth + 3);

  TextLine line(canvas, canvas.FirstLineTop(), canvas.SingleLineHeight());
  NameColumns(canvas, line, kSingleLineTextLeft, match.Name())
      .Next(20, display.numberWidth, FormatSize(match.OriginalSize()), TextAlign::kRight)
      .Next(20, display.dateWidth, FormatDate(match.Date()), TextAlign::kRight)
      .Next(20, display.baseNameWidth, BasePart(match.ArchiveName()))
      .Next(0, display.extensionWidth, ExtensionPart(match.ArchiveName()))
      .Next(20, display.nameWidth, match.VolumeId());
}

}  // namespace

void PaintArchiveItem(const ItemPaintRequest& request, const ArchiveMatch& match) {
  ItemCanvas canvas(request);
  if (IsDualLineLayout(request.display.listType)) {
    PaintDualLine(canvas, match);
  } else {
    PaintSingleLine(canvas, match);
  }
}

}  // namespace voldex
