/*
 * Finds the current volume of the main window's list and returns it together with that list's
 * handle, for commands that open a dialog on it.
 */
#include "ui/cataloguing/selected_volume.h"

#include "platform/gui/windows/window.h"
#include "resources/command_ids.h"
#include "ui/app/app_state.h"
#include "ui/lists/volume_list.h"

namespace voldex {

SelectedVolume LookUpSelectedVolume(platform::gui::Hwnd owner) {
  AppState& app = App();
  SelectedVolume selected;
  selected.list = platform::gui::GetDlgItem(app.mainWindow, resources::kIdcVolumeList);
  selected.volume = SelectedVolumeLookup(owner, app.catalog.open, selected.list);
  // A failed lookup leaves the earlier selection as it was.
  if (selected.volume != nullptr) app.selectedVolume = selected.volume;
  return selected;
}

}  // namespace voldex
