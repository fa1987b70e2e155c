#include "ui/file_list/file_list_box.h"

#include <utility>

#include "catalog/model/volume.h"

namespace voldex {

namespace gui = platform::gui;

FileListBox::FileListBox(const ListDisplay& display, const DisplayResources& resources,
                         const FileDisplayChoice& choice, LanguageMenuLoader loadMenu)
    : PopupListBox(display, resources, std::move(loadMenu), "POPFIL"), choice_(choice) {}

void FileListBox::PaintItem(const gui::DrawItemRequest& request) {
  const auto* file = reinterpret_cast<const FileRecord*>(request.itemData);
  if (request.itemId < 0 || file == nullptr) return;
  PaintFileItem(PaintRequestOf(request), *file, choice_);
}

}  // namespace voldex
