#pragma once

#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/popup_list_box.h"

namespace voldex {

// The main window's list of the volumes of the current group: each item is
// a Volume, drawn by the volume painter with the volume list's display;
// the right button offers the "POPVOL" menu.
class VolumeListBox : public PopupListBox {
 public:
  VolumeListBox(const ListDisplay& display, const DisplayResources& resources,
                LanguageMenuLoader loadMenu);

 protected:
  void PaintItem(const platform::gui::DrawItemRequest& request) override;
};

}  // namespace voldex
