#pragma once

#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/popup_list_box.h"

namespace voldex {

// List 504 of the archive list window: each item is an ArchiveMatch of
// AppState::archiveMatches, drawn by the archive member painter with the
// archive list's display (an item whose match has gone is left blank); the
// right button offers the "POPARC" menu.
class ArchiveListBox : public PopupListBox {
 public:
  ArchiveListBox(const ListDisplay& display, const DisplayResources& resources,
                 LanguageMenuLoader loadMenu);

 protected:
  void PaintItem(const platform::gui::DrawItemRequest& request) override;
};

}  // namespace voldex
