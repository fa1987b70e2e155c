#include "ui/archive_list/archive_match_lookup.h"

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/search/archive_match.h"
#include "platform/gui/controls/controls.h"
#include "platform/shell/message_box.h"
#include "ui/lists/selection_lookup.h"

namespace voldex {

namespace gui = platform::gui;

FileRecord* ResolveArchiveMatch(gui::Hwnd owner, gui::Hwnd archiveList, Catalog& catalog) {
  if (gui::ListBox(archiveList).Count() <= 0) {
    ShowMessage(owner, kMsgNoFileSelected, platform::kMbIconExclamation);
    return nullptr;
  }
  const auto* match =
      static_cast<const ArchiveMatch*>(CurrentItemToken(owner, archiveList, "File"));
  if (match == nullptr) return nullptr;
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
