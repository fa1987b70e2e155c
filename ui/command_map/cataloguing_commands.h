#pragma once

#include "platform/gui/gui_types.h"
#include "ui/app/app_state.h"
#include "ui/cataloguing/catalog_disk_dialog.h"

namespace voldex {

// "Add New Volume": with a catalog open, the select-drive dialog (modal,
// owned by the main window), which catalogues disk after disk into the
// catalog and the volume list; otherwise message 1016.
void AddNewVolumes(AppState& app, platform::gui::Hwnd mainWindow, platform::gui::Hwnd volumeList,
                   const VolumeInformationOpener& showVolumeInformation);

}  // namespace voldex
