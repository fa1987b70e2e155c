#pragma once

#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/file_item_painter.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/owner_draw_list_box.h"
#include "ui/lists/volume_list_box.h"

namespace voldex {

// List 502 of the file list window: each item is a FileRecord, drawn by the
// file painter with the file list's display and the window's display
// choice; the right button offers the "POPFIL" menu.
class FileListBox : public OwnerDrawListBox {
 public:
  // The display, resources and choice outlive the list: the owner makes a
  // new list when the display changes.
  FileListBox(const ListDisplay& display, const DisplayResources& resources,
              const FileDisplayChoice& choice, LanguageMenuLoader loadMenu);

 protected:
  void LoadPopupMenu() override;
  void PaintItem(const platform::gui::DrawItemRequest& request) override;

 private:
  const ListDisplay& display_;
  const DisplayResources& resources_;
  const FileDisplayChoice& choice_;
  LanguageMenuLoader loadMenu_;
};

}  // namespace voldex
