/*
 * Gives a volume a new ID by taking it out of the table, changing it and inserting it again, since
 * its place can depend on the ID. Both refusals come before the first change; the list, the
 * archive contents file and the modified mark follow in turn.
 */
#include "catalog/volumes/volume_rename.h"

#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/volumes/archive_contents.h"
#include "catalog/volumes/volume_id.h"
#include "catalog/volumes/volume_table.h"
#include "platform/shell/message_box.h"

namespace voldex {

bool RenameVolume(Catalog& catalog, Volume& volume, std::string_view text,
                  std::string_view archiveDirectory, CatalogViews& views, platform::Hwnd owner) {
  std::string id;
  if (!ValidateVolumeId(text, id)) {
    platform::MessageBeep();
    ShowMessage(owner, kMsgInvalidVolumeId, platform::kMbIconExclamation);
    return false;
  }
  if (FindVolume(catalog, id)) {
    platform::MessageBox(owner, "This volume-ID already exists!", id, platform::kMbIconExclamation);
    return false;
  }

  // Read before RemoveVolume, which shifts the table and may clear the current volume.
  const int oldIndex = views.CurrentVolumeListIndex();
  std::unique_ptr<Volume> moved = RemoveVolume(catalog, &volume);
  if (!moved) return false;
  moved->SetId(id);
  const int position = InsertVolume(catalog, moved);
  // InsertVolume counts from 1, so position 3 is list index 2, and 0 (not in the group) becomes
  // -1. The volume reference still holds, as only the owning pointer moved.
  views.ShowVolumeInList(volume, oldIndex, position - 1);

  if (!volume.ListingName().empty()) {
    RewriteArchiveVolumeId(ArchiveContentsPath(archiveDirectory, volume.ListingName()), id);
  }
  MarkCatalogModified(catalog);
  views.DirectoriesChanged(volume);
  views.FilesPurged();
  return true;
}

}  // namespace voldex
