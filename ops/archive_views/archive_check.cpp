/*
 * Decides from the catalog's record of a file, opening nothing itself, whether its archive members
 * can be shown; the name is tested first, so a file failing both tests brings up one message.
 */
#include "ops/archive_views/archive_check.h"

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/model/stored_name.h"
#include "platform/shell/message_box.h"

namespace voldex {

bool CheckArchiveContents(platform::gui::Hwnd owner, const FileRecord& file) {
  if (!IsArchiveFile(file.Name())) {
    ShowMessage(owner, kMsgArchiveKindUnknown, platform::kMbIconExclamation);
    return false;
  }
  if (file.volume->ListingName().empty()) {
    ShowMessage(owner, kMsgArchivesNotCatalogued, platform::kMbIconExclamation, file.volume->Id());
    return false;
  }
  return true;
}

}  // namespace voldex
