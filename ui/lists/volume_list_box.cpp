/*
 * Draws a volume list item from the Volume address in its item data and names the popup menu its
 * base class loads.
 */
#include "ui/lists/volume_list_box.h"

#include <utility>

#include "catalog/model/volume.h"
#include "ui/list_painting/volume_item_painter.h"

namespace voldex {

namespace gui = platform::gui;

VolumeListBox::VolumeListBox(const ListDisplay& display, const DisplayResources& resources,
                             LanguageMenuLoader loadMenu)
    : PopupListBox(display, resources, std::move(loadMenu), "POPVOL") {}

void VolumeListBox::PaintItem(const gui::DrawItemRequest& request) {
  const auto* volume = reinterpret_cast<const Volume*>(request.itemData);
  // An empty list can ask for drawing with item -1, which has no record.
  if (request.itemId < 0 || volume == nullptr) return;
  PaintVolumeItem(PaintRequestOf(request), *volume);
}

}  // namespace voldex
