#pragma once

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "catalog/search/archive_match_list.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// The catalog's archive file that holds the member of the archive list's
// current item: on the volume of the member's volume ID, the first file in
// catalog order with the archive's name. Tells the user why there is none
// (message 1026 for an empty list, "Invalid File Token" for an item without
// a member of the matches, "Volume not cataloged" and "File not cataloged"
// when the catalog no longer holds them) and answers nullptr.
FileRecord* ResolveArchiveMatch(platform::gui::Hwnd owner, platform::gui::Hwnd archiveList,
                                const ArchiveMatchList& matches, Catalog& catalog);

}  // namespace voldex
