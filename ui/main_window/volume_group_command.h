#pragma once

#include "platform/gui/gui_types.h"
#include "ui/app/app_state.h"

namespace voldex {

// Button 317 and command 913: with a catalog open, the select-group dialog
// (modal, owned by the main window); after its OK the volume list holds the
// new group, whose name the main window's caption shows, and a volume
// catalogued from then on takes its group, location or owner. Without a
// catalog, and after Cancel, nothing changes.
void SelectVolumeGroupCommand(AppState& app, platform::gui::Hwnd mainWindow,
                              platform::gui::Hwnd volumeList);

// A catalog loaded has every volume in the group again: its name leaves the
// caption part, and new volumes take no group, location or owner from it.
void ForgetVolumeGroup(AppState& app);

}  // namespace voldex
