#include "ui/command_map/cataloguing_commands.h"

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "ui/cataloguing/select_drive_dialog.h"

namespace voldex {

void AddNewVolumes(AppState& app, platform::gui::Hwnd mainWindow, platform::gui::Hwnd volumeList,
                   const VolumeInformationOpener& showVolumeInformation) {
  if (!app.catalog.open) {
    ShowMessage(mainWindow, kMsgNoCatalogOpen, platform::kMbIconExclamation);
    return;
  }
  platform::gui::ShowBusyCursor();
  // A stick or disc put in since the last time gets its button; a folder
  // catalogued then has done with its letter.
  platform::dos::Drives().Refresh();
  SelectDriveDialog dialog(app, volumeList, showVolumeInformation);
  dialog.Execute(mainWindow);
  platform::gui::ShowArrowCursor();
}

}  // namespace voldex
