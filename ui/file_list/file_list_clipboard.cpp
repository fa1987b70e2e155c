/*
 * Turns the file table into clipboard text and the clipboard's lines back into descriptions. Both
 * commands work on the table and not on a list box, so after a paste the caller has to refill its
 * list to show the new descriptions.
 */
#include "ui/file_list/file_list_clipboard.h"

#include <optional>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/file_lists/clipboard_lines.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/services/clipboard.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace gui = platform::gui;

void CopyFileListToClipboard(gui::Hwnd owner, const FileTable& table) {
  gui::ShowBusyCursor();
  const ClipboardLines lines = FileListClipboardText(table);
  // The message comes first; the cut text is put on the clipboard all the same.
  if (!lines.complete) ShowMessage(owner, kMsgClipboardFull, platform::kMbIconExclamation);
  // A clipboard that cannot be opened takes nothing, and says nothing.
  static_cast<void>(gui::SetClipboardText(lines.text));
  gui::ShowArrowCursor();
}

bool PasteDescriptionsFromClipboard(gui::Hwnd owner, Catalog& catalog, const FileTable& table) {
  const std::optional<std::string> text = gui::GetClipboardText();
  // Checked before anything is touched, so a refused paste leaves the catalog unmarked.
  if (!text) {
    ShowMessage(owner, kMsgClipboardEmpty, platform::kMbIconExclamation);
    return false;
  }
  gui::ShowBusyCursor();
  ApplyPastedDescriptions(*text, table);
  MarkCatalogModified(catalog);
  gui::ShowArrowCursor();
  return true;
}

}  // namespace voldex
