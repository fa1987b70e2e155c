#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/menus/menu.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/item_paint_request.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/owner_draw_list_box.h"

namespace voldex {

// Loads a menu by its name in the current language ("POPVOL" becomes
// "POPVOLEN" in English, say); the loaded menu belongs to the caller.
using LanguageMenuLoader = std::function<platform::gui::Hmenu(std::string_view name)>;

// A catalog list with a popup menu of its own, drawn with its list's
// display and the program's display resources; each type paints its
// records.
class PopupListBox : public OwnerDrawListBox {
 protected:
  // The display and resources outlive the list: the owner makes a new list
  // when the display changes.
  PopupListBox(const ListDisplay& display, const DisplayResources& resources,
               LanguageMenuLoader loadMenu, std::string_view popupMenuName);

  void LoadPopupMenu() override;
  // What the item painters take: the request's place and state with the
  // list's display and resources.
  ItemPaintRequest PaintRequestOf(const platform::gui::DrawItemRequest& request) const;

 private:
  const ListDisplay& display_;
  const DisplayResources& resources_;
  LanguageMenuLoader loadMenu_;
  std::string popupMenuName_;
};

}  // namespace voldex
