#pragma once

#include "catalog/file_lists/file_table.h"
#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"

// The file list window's clipboard commands, through the windowing layer's
// clipboard service.
namespace voldex {

// Puts every file of the table (whatever the view class shows) with its
// description on the clipboard; message 1104 when the text had to be cut.
// A clipboard that cannot be used keeps what it had.
void CopyFileListToClipboard(platform::gui::Hwnd owner, const FileTable& table);

// Gives the table's files the descriptions of the clipboard's lines and
// marks the catalog modified; message 1108, and false, when the clipboard
// holds no text.
bool PasteDescriptionsFromClipboard(platform::gui::Hwnd owner, Catalog& catalog,
                                    const FileTable& table);

}  // namespace voldex
