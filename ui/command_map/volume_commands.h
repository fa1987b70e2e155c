#pragma once

#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"
#include "ui/app/app_state.h"

// The volume commands the main window carries out itself.
namespace voldex {

// Orders the volume table anew and refills the list, the check mark of the
// "Sort" menu moved to the order's item.
void SortVolumeList(AppState& app, platform::gui::Hwnd mainWindow, platform::gui::Hwnd list,
                    VolumeOrder order);

// Erases the list's current volume from the catalog after the user
// confirmed it, with its archive contents file; the file list window hears
// that files went, and the directory list window that the volume left.
// Answers whether a volume was erased.
bool EraseSelectedVolume(AppState& app, platform::gui::Hwnd mainWindow, platform::gui::Hwnd list);

// Clears the tag mark of every file of every volume. Neither the modified
// flag nor an open window changes: a list shows the cleared marks from its
// next repaint.
void ResetFileTags(AppState& app);

}  // namespace voldex
