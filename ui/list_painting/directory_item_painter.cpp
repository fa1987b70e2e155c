/*
 * Paints a directory entry from left to right: size, file count, then the path in whatever width
 * is left. In the tree layouts the entry's level moves the text to the right and a branch is drawn
 * beside it; the other layouts show the full path without indent. Texts come from
 * directory_item_texts, and the column widths from the list's display settings.
 */
#include "ui/list_painting/directory_item_painter.h"

#include <string>
#include <utility>

#include "catalog/format/text_format.h"
#include "ui/list_painting/directory_item_texts.h"
#include "ui/list_painting/item_canvas.h"
#include "ui/list_painting/item_texts.h"

namespace voldex {
namespace {

using platform::gui::Point;
using platform::gui::Rect;

constexpr int kFrameLeft = 1;
constexpr int kFiguresLeft = 3;
constexpr int kPathGap = 10;
constexpr int kIndentPerLevel = 30;
// The branch lines of the tree run this far left of an entry's text.
constexpr int kBranchFromText = 15;
constexpr int kBranchEndBeforeText = 2;
constexpr int kBranchBelowLine = 3;

// The directory list's first two layouts are its tree.
bool IsTreeLayout(int listType) {
  return IsDualLineLayout(listType);
}

bool HasOutline(int listType) {
  return listType == kIconDualLine3D || listType == kSingleLine3D;
}

// The lines are drawn with the pen the device context has, the default
// black one.
void PaintBranch(platform::gui::DeviceContext& dc, int textLeft, int top, int lineHeight) {
  // With a top of 100 and a line height of 16, the vertical stroke runs from 100 to 119 and the
  // horizontal one leaves it at 108, ending 2 pixels before the text.
  const int x = textLeft - kBranchFromText;
  dc.MoveTo(Point{x, top});
  dc.LineTo(Point{x, top + lineHeight + kBranchBelowLine});
  const int y = top + lineHeight / 2;
  dc.MoveTo(Point{x, y});
  dc.LineTo(Point{textLeft - kBranchEndBeforeText, y});
}

}  // namespace

void PaintDirectoryItem(const ItemPaintRequest& request, const DirectoryRecord& directory) {
  ItemCanvas canvas(request);
  const Rect& r = request.rect;
  const ListDisplay& display = request.display;
  if (HasOutline(display.listType)) {
    canvas.Outline(Rect{kFrameLeft, r.top, r.right - 1, r.top + display.itemHeight - 1});
  }

  TextLine line(canvas, r.top, display.lineHeight);
  line.At(kFiguresLeft, display.numberWidth, FormatSize(directory.WholeBytes()), TextAlign::kRight)
      .Next(0, display.numberWidth, DirectoryFileCountText(directory.WholeFiles()),
            TextAlign::kRight);
  // With a number width of 60, the figures end at 123 and the text starts at 133; at level 2 it
  // starts at 193.
  int textLeft = line.right() + kPathGap;
  std::string text;
  if (IsTreeLayout(display.listType)) {
    DirectoryTreeEntry entry = DirectoryTreeEntryOf(directory);
    text = std::move(entry.text);
    textLeft += kIndentPerLevel * entry.level;
    if (entry.level > 0) PaintBranch(request.dc, textLeft, r.top, display.lineHeight);
  } else {
    text = DirectoryListPath(directory);
  }
  // Deep levels can use up the width, even below zero; FitTextToWidth then returns an empty text.
  const int width = r.right - textLeft;
  line.At(textLeft, width, FitTextToWidth(request.dc, text, width));
}

}  // namespace voldex
