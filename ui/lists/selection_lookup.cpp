/*
 * Reads the address stored with a list's current item and casts it back to a record, telling the
 * user and answering nullptr when there is none; SelectedFileLookup rules out an empty list first.
 */
#include "ui/lists/selection_lookup.h"

#include <string>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace gui = platform::gui;

void* CurrentItemToken(gui::Hwnd owner, gui::Hwnd list, std::string_view kind) {
  const gui::ListBox items(list);
  const int current = items.CurSel();
  // With no current item the error value stands in for the data, so one test covers no selection,
  // a failed read and a zero value.
  const gui::ItemData data = current < 0 ? gui::kLbErr : items.Data(current);
  if (data == gui::kLbErr || data == 0) {
    platform::MessageBox(owner, "Invalid " + std::string(kind) + " Token", "Voldex",
                         platform::kMbIconInformation);
    return nullptr;
  }
  return reinterpret_cast<void*>(data);
}

FileRecord* SelectedFileLookup(gui::Hwnd owner, gui::Hwnd fileList, int& position) {
  const gui::ListBox items(fileList);
  if (items.Count() <= 0) {
    ShowMessage(owner, kMsgNoFileSelected, platform::kMbIconExclamation);
    return nullptr;
  }
  // Set before the item is checked, so it changes even when nullptr follows: index 4 gives 5, no
  // current item gives 0.
  position = items.CurSel() + 1;
  return static_cast<FileRecord*>(CurrentItemToken(owner, fileList, "File"));
}

}  // namespace voldex
