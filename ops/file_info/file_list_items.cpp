/*
 * Reads the file address kept in a list box item's data, and redraws an item by taking it out and
 * inserting it again with the same data.
 */
#include "ops/file_info/file_list_items.h"

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace gui = platform::gui;

FileRecord* FileOfListItem(gui::Hwnd owner, gui::Hwnd fileList, int index) {
  const gui::ListBox items(fileList);
  const gui::ItemData data = index < 0 ? gui::kLbErr : items.Data(index);
  if (data == gui::kLbErr || data == 0) {
    platform::MessageBox(owner, "Invalid File Token", "Voldex", platform::kMbIconInformation);
    return nullptr;
  }
  return reinterpret_cast<FileRecord*>(data);
}

void RepaintListItem(gui::Hwnd fileList, int index) {
  const gui::ListBox items(fileList);
  // Read before the deletion, which discards it; an index without an item ends here and leaves the
  // list untouched.
  const gui::ItemData data = items.Data(index);
  if (data == gui::kLbErr) return;
  const int top = items.TopIndex();
  items.DeleteString(index);
  items.InsertItem(index, data);
  items.SetTopIndex(top);
  items.SetCurSel(index);
}

}  // namespace voldex
