#pragma once

#include <functional>
#include <string_view>

#include "platform/gui/menus/menu.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/owner_draw_list_box.h"

namespace voldex {

// Loads a menu by its name in the current language ("POPVOL" becomes
// "POPVOLEN" in English, say); the loaded menu belongs to the caller.
using LanguageMenuLoader = std::function<platform::gui::Hmenu(std::string_view name)>;

// The main window's list of the volumes of the current group: each item is
// a Volume, drawn by the volume painter with the volume list's display;
// the right button offers the "POPVOL" menu.
class VolumeListBox : public OwnerDrawListBox {
 public:
  // The display and resources outlive the list: the owner makes a new list
  // when the display changes.
  VolumeListBox(const ListDisplay& display, const DisplayResources& resources,
                LanguageMenuLoader loadMenu);

 protected:
  void LoadPopupMenu() override;
  void PaintItem(const platform::gui::DrawItemRequest& request) override;

 private:
  const ListDisplay& display_;
  const DisplayResources& resources_;
  LanguageMenuLoader loadMenu_;
};

}  // namespace voldex
