#pragma once

#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/owner_draw_list_box.h"

namespace voldex {

// List 503 of the directory list window: each item is a DirectoryRecord,
// drawn by the directory painter with the directory list's display. It has
// no popup menu: the right button only selects.
class DirectoryListBox : public OwnerDrawListBox {
 public:
  // The display and resources outlive the list: the owner makes a new list
  // when the display changes.
  DirectoryListBox(const ListDisplay& display, const DisplayResources& resources);

 protected:
  void PaintItem(const platform::gui::DrawItemRequest& request) override;

 private:
  const ListDisplay& display_;
  const DisplayResources& resources_;
};

}  // namespace voldex
