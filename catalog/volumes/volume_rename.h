#pragma once

#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/base/window_handle.h"

namespace voldex {

// Renames a volume to the typed text. An invalid ID shows message 1200 and
// an ID already in the catalog shows "This volume-ID already exists!"; both
// leave the volume as it was and answer false. Otherwise the volume moves to
// its new place in the table and the list, its archive contents file (in
// archiveDirectory) gets the new ID, and the catalog is marked modified.
bool RenameVolume(Catalog& catalog, Volume& volume, std::string_view text,
                  std::string_view archiveDirectory, CatalogViews& views, platform::Hwnd owner = 0);

}  // namespace voldex
