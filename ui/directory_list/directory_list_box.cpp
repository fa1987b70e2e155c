/*
 * Draws a row of the directory list by reading its item data as a pointer to the directory's
 * record.
 */
#include "ui/directory_list/directory_list_box.h"

#include "catalog/model/volume.h"
#include "ui/list_painting/directory_item_painter.h"

namespace voldex {

namespace gui = platform::gui;

DirectoryListBox::DirectoryListBox(const ListDisplay& display, const DisplayResources& resources)
    : display_(display), resources_(resources) {}

void DirectoryListBox::PaintItem(const gui::DrawItemRequest& request) {
  const auto* directory = reinterpret_cast<const DirectoryRecord*>(request.itemData);
  // Windows also asks an empty owner-drawn list to draw its focus, with item id -1 and no record
  // behind it.
  if (request.itemId < 0 || directory == nullptr) return;
  PaintDirectoryItem(
      ItemPaintRequest{*request.dc, request.itemRect, StateOf(request), display_, resources_},
      *directory);
}

}  // namespace voldex
