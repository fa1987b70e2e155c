/*
 * Draws list items as volumes and supplies their popup menu: the base class calls PaintItem, which
 * hands the item's address to PaintVolumeItem, and LoadPopupMenu, which asks the loader given at
 * construction.
 */
#include "ui/lists/volume_list_box.h"

#include <utility>

#include "catalog/model/volume.h"
#include "ui/list_painting/volume_item_painter.h"

namespace voldex {

namespace gui = platform::gui;

VolumeListBox::VolumeListBox(const ListDisplay& display, const DisplayResources& resources,
                             LanguageMenuLoader loadMenu)
    : display_(display), resources_(resources), loadMenu_(std::move(loadMenu)) {}

void VolumeListBox::LoadPopupMenu() {
  popupMenu_ = loadMenu_("POPVOL");
}

void VolumeListBox::PaintItem(const gui::DrawItemRequest& request) {
  const auto* volume = reinterpret_cast<const Volume*>(request.itemData);
  // A negative item number stands for no item, as in an empty list, and is ruled out before the
  // address is followed.
  if (request.itemId < 0 || volume == nullptr) return;
  PaintVolumeItem(
      ItemPaintRequest{*request.dc, request.itemRect, StateOf(request), display_, resources_},
      *volume);
}

}  // namespace voldex
