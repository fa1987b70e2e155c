/*
 * Draws a volume as one or two lines of text on an ItemCanvas. PaintVolumeItem makes the canvas
 * from the request and picks the layout by the display's list type. Both layouts set the ID in
 * bold and take their column widths from the display, so the display must be measured before the
 * first paint.
 */
#include "ui/list_painting/volume_item_painter.h"

#include "ui/list_painting/item_canvas.h"
#include "ui/list_painting/item_texts.h"

namespace voldex {
namespace {

using platform::gui::Point;
using platform::gui::Rect;
using platform::gui::Size;

constexpr int kIconCellWidth = 59;
constexpr int kIconLeft = 14;
constexpr int kDualLineTextLeft = 70;
constexpr int kBadgeFromRight = 30;
constexpr int kBadgeTop = 3;
constexpr int kBadgeStep = 18;
constexpr Size kBadgeSize{25, 16};

// The volume's own icon wins when it has a handle, a resolver is set and the resolver finds it;
// failing one of these, the icon of its medium is used.
const platform::gui::Icon* IconOfVolume(const DisplayResources& resources, const Volume& volume) {
  if (volume.iconHandle != 0 && resources.volumeIconOf) {
    if (const platform::gui::Icon* own = resources.volumeIconOf(volume.iconHandle)) return own;
  }
  return resources.IconOf(MediumIconOf(volume.MediumCode()));
}

void PaintBadges(ItemCanvas& canvas, const Volume& volume) {
  const Rect& r = canvas.rect();
  const int x = r.right - kBadgeFromRight;
  int y = r.top + kBadgeTop;
  if (!volume.ListingName().empty()) {
    canvas.Picture(canvas.resources().archiveBadge.get(), Point{x, y}, kBadgeSize);
    // The directory badge moves down only below an archive badge: with the item's top at 40 the
    // two sit at 43 and 61, while a directory badge alone takes 43.
    y += kBadgeStep;
  }
  if (volume.WholeDirectoryCount() > 1) {
    canvas.Picture(canvas.resources().directoryBadge.get(), Point{x, y}, kBadgeSize);
  }
}

void PaintDualLine(ItemCanvas& canvas, const Volume& volume) {
  const Rect& r = canvas.rect();
  const ListDisplay& display = canvas.display();
  canvas.IconCell(kIconCellWidth, kIconLeft, IconOfVolume(canvas.resources(), volume));

  TextLine first(canvas, canvas.FirstLineTop(), display.lineHeight);
  canvas.UseBoldFont();
  first.At(kDualLineTextLeft, display.nameWidth, volume.Id());
  canvas.UseNormalFont();
  first.Next(10, display.sizeWidth, FreeSpaceText(volume.WholeFreeBytes()), TextAlign::kRight)
      .Next(10, display.countWidth, FileCountText(volume.WholeFileCount()), TextAlign::kRight)
      .Next(30, display.groupWidth, volume.Group());
  // Painted after the first line's texts, so the badges lie on top where a wide group column
  // reaches them.
  PaintBadges(canvas, volume);

  TextLine second(canvas, first.bottom() + 2, display.lineHeight);
  second.At(kDualLineTextLeft, r.right - kDualLineTextLeft, volume.Description());
}

// Here the description shares the one line and takes what is left up to the item's right edge;
// neither PaintBadges nor IconOfVolume is used.
void PaintSingleLine(ItemCanvas& canvas, const Volume& volume) {
  const ListDisplay& display = canvas.display();
  canvas.LeadingCell(display.nameWidth + 6);

  TextLine line(canvas, canvas.FirstLineTop(), canvas.SingleLineHeight());
  canvas.UseBoldFont();
  line.At(kSingleLineTextLeft, display.nameWidth, volume.Id());
  canvas.UseNormalFont();
  line.Next(10, display.sizeWidth, FreeSpaceText(volume.WholeFreeBytes()), TextAlign::kRight)
      .Next(10, display.countWidth, FileCountText(volume.WholeFileCount()), TextAlign::kRight)
      .Next(10, display.groupWidth, volume.Group())
      .Rest(6, canvas.rect().right, volume.Description());
}

}  // namespace

void PaintVolumeItem(const ItemPaintRequest& request, const Volume& volume) {
  ItemCanvas canvas(request);
  if (IsDualLineLayout(request.display.listType)) {
    PaintDualLine(canvas, volume);
  } else {
    PaintSingleLine(canvas, volume);
  }
}

}  // namespace voldex
