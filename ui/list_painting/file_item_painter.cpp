/*
 * Paints one file record as a list item. The canvas prepares the device context and background,
 * then the list type picks the two-line or the single-line path. Both paths draw their cell first
 * and lay the texts over it from left to right, each column starting from the right edge of the
 * one before. The column widths must already have been measured.
 */
#include "ui/list_painting/file_item_painter.h"

#include "catalog/format/text_format.h"
#include "ui/list_painting/file_item_columns.h"

namespace voldex {
namespace {

using platform::gui::Point;
using platform::gui::Size;

constexpr int kTagMarkTop = 6;
constexpr Size kTagMarkSize{13, 8};

// Without a linked volume the result is empty: nothing is drawn, but the column still takes its
// width.
std::string_view VolumeIdOf(const FileRecord& file) {
  return file.volume != nullptr ? file.volume->Id() : std::string_view{};
}

// The root's files show no path.
std::string_view DirectoryPathOf(const FileRecord& file) {
  if (file.DirectoryNumber() == 0 || file.directory == nullptr) return {};
  return file.directory->Path();
}

// The name in its two columns; the tag mark gap pixels after them.
TextLine& PaintName(ItemCanvas& canvas, TextLine& line, int left, const FileRecord& file,
                    int tagMarkGap) {
  NameColumns(canvas, line, left, file.Name());
  if (file.tagged) {
    // The mark does not move line.right(), so later columns line up whether or not a file is
    // tagged. It has to fit in the 20-pixel gap that follows: 1 + 13 = 14 in the dual-line
    // layouts, 5 + 13 = 18 in the single-line ones.
    canvas.Picture(canvas.resources().tagMark.get(),
                   Point{line.right() + tagMarkGap, canvas.rect().top + kTagMarkTop}, kTagMarkSize);
  }
  return line;
}

void PaintDualLine(ItemCanvas& canvas, const FileRecord& file, FileDisplayChoice choice) {
  const ListDisplay& display = canvas.display();
  FileIconCell(canvas, file.Name());

  TextLine first(canvas, canvas.FirstLineTop(), display.lineHeight);
  PaintName(canvas, first, kFileDualLineTextLeft, file, 1)
      .Next(20, display.numberWidth, FormatSize(file.Size()), TextAlign::kRight)
      .Next(20, display.dateWidth, FormatDate(file.Date()), TextAlign::kRight)
      .Next(20, display.nameWidth, VolumeIdOf(file));

  TextLine second(canvas, first.bottom() + 2, display.lineHeight);
  const int right = canvas.rect().right;
  // At takes a width, not a right edge, so the left offset is subtracted here and added back
  // there, ending the column exactly at right.
  second.At(
      kFileDualLineTextLeft, right - kFileDualLineTextLeft,
      choice == FileDisplayChoice::kDescriptions ? file.Description() : DirectoryPathOf(file));
}

void PaintSingleLine(ItemCanvas& canvas, const FileRecord& file, FileDisplayChoice choice) {
  const ListDisplay& display = canvas.display();
  // The 3 matches kSingleLineTextLeft, so for an item starting at x = 0 the cell ends where the
  // extension column does.
  canvas.LeadingCell(display.baseNameWidth + display.extensionWidth + 3);

  TextLine line(canvas, canvas.FirstLineTop(), canvas.SingleLineHeight());
  PaintName(canvas, line, kSingleLineTextLeft, file, 5);
  const int right = canvas.rect().right;
  if (choice == FileDisplayChoice::kDescriptions) {
    line.Next(20, display.numberWidth, FormatSize(file.Size()), TextAlign::kRight)
        .Rest(10, right, file.Description());
  } else {
    line.Next(20, display.dateWidth, FormatDate(file.Date()), TextAlign::kRight)
        .Next(10, display.nameWidth, VolumeIdOf(file))
        .Rest(10, right, DirectoryPathOf(file));
  }
}

}  // namespace

void PaintFileItem(const ItemPaintRequest& request, const FileRecord& file,
                   FileDisplayChoice choice) {
  ItemCanvas canvas(request);
  if (IsDualLineLayout(request.display.listType)) {
    PaintDualLine(canvas, file, choice);
  } else {
    PaintSingleLine(canvas, file, choice);
  }
}

}  // namespace voldex
