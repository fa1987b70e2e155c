/*
 * Ties an owner-drawn list box to the file painter. An item carries nothing but a pointer to its
 * record, so the records must stay alive for as long as they are listed.
 */
#include "ui/file_list/file_list_box.h"

#include <utility>

#include "catalog/model/volume.h"

namespace voldex {

namespace gui = platform::gui;

FileListBox::FileListBox(const ListDisplay& display, const DisplayResources& resources,
                         const FileDisplayChoice& choice, LanguageMenuLoader loadMenu)
    : display_(display), resources_(resources), choice_(choice), loadMenu_(std::move(loadMenu)) {}

void FileListBox::LoadPopupMenu() {
  popupMenu_ = loadMenu_("POPFIL");
}

void FileListBox::PaintItem(const gui::DrawItemRequest& request) {
  const auto* file = reinterpret_cast<const FileRecord*>(request.itemData);
  // Windows asks for item -1 to draw the focus of an empty list.
  if (request.itemId < 0 || file == nullptr) return;
  PaintFileItem(
      ItemPaintRequest{*request.dc, request.itemRect, StateOf(request), display_, resources_},
      *file, choice_);
}

}  // namespace voldex
