/*
 * Keeps the items of a list box, each the address of a Volume, in step with the catalog. The free
 * functions work on a window handle; VolumeListViews applies them to the list last given to
 * SetList and passes directory and file changes on to the notices, if set. The items do not own
 * their volumes, so an item must go before its volume does, or later lookups and paints would
 * follow a dead address.
 */
#include "ui/lists/volume_list.h"

#include <utility>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/volumes/volume_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "ui/lists/selection_lookup.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

gui::ItemData TokenOf(Volume& volume) {
  return reinterpret_cast<gui::ItemData>(&volume);
}

}  // namespace

void RefillVolumeList(Catalog& catalog, gui::Hwnd list) {
  const gui::ListBox items(list);
  // Emptied here too, so that a caller cannot list a volume twice.
  items.ResetContent();
  RecomputeTotals(catalog);
  for (const auto& volume : catalog.volumes) {
    if (volume->inGroup) items.AddItem(TokenOf(*volume));
  }
  items.SetCurSel(0);
}

void ShowVolumeInList(gui::Hwnd list, Volume& volume, int oldIndex, int newIndex) {
  const gui::ListBox items(list);
  // The old item goes first, so newIndex counts in the list without it: moving item 2 to 5 deletes
  // at 2 and inserts at 5, where it ends up. A volume that left the group loses its item whatever
  // newIndex is.
  if (oldIndex >= 0 && (newIndex >= 0 || !volume.inGroup)) items.DeleteString(oldIndex);
  if (!volume.inGroup) return;
  if (newIndex < 0) {
    items.AddItem(TokenOf(volume));
    return;
  }
  items.SetCurSel(items.InsertItem(newIndex, TokenOf(volume)));
}

int FindListIndex(gui::Hwnd list, std::string_view volumeId) {
  const gui::ListBox items(list);
  const int count = items.Count();
  for (int index = 0; index < count; ++index) {
    const gui::ItemData data = items.Data(index);
    if (data == gui::kLbErr || data == 0) continue;
    if (reinterpret_cast<const Volume*>(data)->Id() == volumeId) return index;
  }
  return -1;
}

void RemoveCurrentVolumeItem(gui::Hwnd list) {
  const gui::ListBox items(list);
  int index = items.CurSel();
  items.DeleteString(index);
  // With three items and the last one current, index 2 meets a count of 2 and becomes 1; after a
  // sole item is deleted it becomes -1, which selects nothing.
  if (index >= items.Count()) index = items.Count() - 1;
  items.SetCurSel(index);
}

Volume* SelectedVolumeLookup(gui::Hwnd owner, bool catalogOpen, gui::Hwnd list) {
  // The checks run from the broadest cause to the narrowest, so the user hears of a closed catalog
  // rather than of an empty list.
  if (!catalogOpen) {
    ShowMessage(owner, kMsgNoCatalogOpen, platform::kMbIconExclamation);
    return nullptr;
  }
  if (gui::ListBox(list).Count() <= 0) {
    ShowMessage(owner, kMsgNoVolumeSelected, platform::kMbIconExclamation);
    return nullptr;
  }
  return static_cast<Volume*>(CurrentItemToken(owner, list, "Volume"));
}

void VolumeListViews::OnDirectoriesChanged(std::function<void(Volume&)> notice) {
  directoriesChanged_ = std::move(notice);
}

void VolumeListViews::OnFilesPurged(std::function<void()> notice) {
  filesPurged_ = std::move(notice);
}

int VolumeListViews::CurrentVolumeListIndex() const {
  // The list may not exist yet or may be gone; both read as no current item.
  return gui::IsWindow(list_) ? gui::ListBox(list_).CurSel() : -1;
}

int VolumeListViews::FindListIndex(std::string_view volumeId) const {
  // The qualifier reaches the free function, which the method of the same name hides.
  return voldex::FindListIndex(list_, volumeId);
}

void VolumeListViews::ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) {
  voldex::ShowVolumeInList(list_, volume, oldIndex, newIndex);
}

void VolumeListViews::SelectVolumeListIndex(int index) {
  gui::ListBox(list_).SetCurSel(index);
}

void VolumeListViews::DirectoriesChanged(Volume& volume) {
  if (directoriesChanged_) directoriesChanged_(volume);
}

void VolumeListViews::FilesPurged() {
  if (filesPurged_) filesPurged_();
}

}  // namespace voldex
