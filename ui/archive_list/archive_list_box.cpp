/*
 * Paints an item only after finding its data among the matches still held, since the list can keep
 * items longer than the matches live.
 */
#include "ui/archive_list/archive_list_box.h"

#include <utility>

#include "catalog/search/archive_match.h"
#include "ui/app/app_state.h"
#include "ui/archive_list/archive_list_contents.h"
#include "ui/list_painting/archive_item_painter.h"

namespace voldex {

namespace gui = platform::gui;

ArchiveListBox::ArchiveListBox(const ListDisplay& display, const DisplayResources& resources,
                               LanguageMenuLoader loadMenu)
    : PopupListBox(display, resources, std::move(loadMenu), "POPARC") {}

void ArchiveListBox::PaintItem(const gui::DrawItemRequest& request) {
  const ArchiveMatch* match = HeldMatch(App().archiveMatches, request.itemData);
  // The lookup above compares addresses only, so it may run before the id is tested.
  if (request.itemId < 0 || match == nullptr) return;
  PaintArchiveItem(PaintRequestOf(request), *match);
}

}  // namespace voldex
