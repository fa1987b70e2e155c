/*
 * Supplies what a list with a popup menu shares: it loads the menu by its stored name at each call
 * and packs draw requests for the item painters.
 */
#include "ui/lists/popup_list_box.h"

#include <utility>

namespace voldex {

// The name is copied into a string, so the caller's view may end afterwards.
PopupListBox::PopupListBox(const ListDisplay& display, const DisplayResources& resources,
                           LanguageMenuLoader loadMenu, std::string_view popupMenuName)
    : display_(display),
      resources_(resources),
      loadMenu_(std::move(loadMenu)),
      popupMenuName_(popupMenuName) {}

void PopupListBox::LoadPopupMenu() {
  popupMenu_ = loadMenu_(popupMenuName_);
}

ItemPaintRequest PopupListBox::PaintRequestOf(const platform::gui::DrawItemRequest& request) const {
  return ItemPaintRequest{*request.dc, request.itemRect, StateOf(request), display_, resources_};
}

}  // namespace voldex
