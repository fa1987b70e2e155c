/*
 * Turns the archive list's current item into the catalog file that holds it, in three steps: item
 * data to held match, match to volume, volume to file. Each step that fails shows its own message
 * and answers nullptr, so a caller needs only the null check.
 */
#include "ui/archive_list/archive_match_lookup.h"

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/search/archive_match.h"
#include "platform/gui/controls/controls.h"
#include "platform/shell/message_box.h"
#include "ui/archive_list/archive_list_contents.h"

namespace voldex {

namespace gui = platform::gui;

FileRecord* ResolveArchiveMatch(gui::Hwnd owner, gui::Hwnd archiveList,
                                const ArchiveMatchList& matches, Catalog& catalog) {
  const gui::ListBox items(archiveList);
  if (items.Count() <= 0) {
    ShowMessage(owner, kMsgNoFileSelected, platform::kMbIconExclamation);
    return nullptr;
  }
  const int current = items.CurSel();
  // CurSel is negative when nothing is selected; that case takes the same path as item data that
  // HeldMatch doesn't find among the matches.
  const ArchiveMatch* match = current < 0 ? nullptr : HeldMatch(matches, items.Data(current));
  if (match == nullptr) {
    platform::MessageBox(owner, "Invalid File Token", "Voldex", platform::kMbIconInformation);
    return nullptr;
  }
  // The loop below relies on this call having made the found volume catalog.currentVolume.
  if (!FindVolume(catalog, match->VolumeId())) {
    platform::MessageBox(owner, "Volume not cataloged", "Error", platform::kMbIconExclamation);
    return nullptr;
  }
  for (FileRecord* file = catalog.currentVolume->firstFile; file != nullptr; file = file->next) {
    if (file->Name() == match->ArchiveName()) return file;
  }
  platform::MessageBox(owner, "File not cataloged", "Error", platform::kMbIconExclamation);
  return nullptr;
}

}  // namespace voldex
