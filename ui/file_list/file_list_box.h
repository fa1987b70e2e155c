#pragma once

#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/file_item_painter.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/popup_list_box.h"

namespace voldex {

// List 502 of the file list window: each item is a FileRecord, drawn by the
// file painter with the file list's display and the window's display
// choice; the right button offers the "POPFIL" menu.
class FileListBox : public PopupListBox {
 public:
  // The choice outlives the list, as the display and resources do.
  FileListBox(const ListDisplay& display, const DisplayResources& resources,
              const FileDisplayChoice& choice, LanguageMenuLoader loadMenu);

 protected:
  void PaintItem(const platform::gui::DrawItemRequest& request) override;

 private:
  const FileDisplayChoice& choice_;
};

}  // namespace voldex
