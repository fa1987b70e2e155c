#include "ui/command_map/volume_commands.h"

#include <memory>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/volumes/archive_contents.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/dos_file.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "ui/languages/menu_checks.h"
#include "ui/lists/volume_list.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

namespace res = resources;

// An erased volume's listing goes with it; a file that cannot be opened is
// left alone, and the erase goes ahead all the same.
void DeleteArchiveContents(const AppState& app, const Volume& volume) {
  if (volume.ListingName().empty()) return;
  const std::string path = ArchiveContentsPath(app.settings.archiveDirectory, volume.ListingName());
  platform::dos::DosFile contents;
  if (contents.Open(path, platform::dos::OpenMode::kRead) != 0) return;
  // Opened only to see that it is there; a listing that cannot be deleted
  // is left behind like one that cannot be opened. Its companion goes too.
  static_cast<void>(contents.Close());
  DeleteArchiveListingFiles(app.settings.archiveDirectory, volume.ListingName());
}

}  // namespace

void SortVolumeList(AppState& app, gui::Hwnd mainWindow, gui::Hwnd list, VolumeOrder order) {
  gui::ShowBusyCursor();
  ResortVolumes(app.catalog, order);
  CheckCurrentVolumeOrder(mainWindow);
  RefillVolumeList(app.catalog, list);
  gui::ShowArrowCursor();
}

bool EraseSelectedVolume(AppState& app, gui::Hwnd mainWindow, gui::Hwnd list) {
  Volume* volume = SelectedVolumeLookup(mainWindow, app.catalog.open, list);
  if (volume == nullptr) return false;
  const int answer = ShowMessage(mainWindow, kMsgConfirmErase,
                                 platform::kMbIconStop | platform::kMbOkCancel, volume->Id());
  if (answer != platform::kIdOk) return false;
  DeleteArchiveContents(app, *volume);
  RemoveCurrentVolumeItem(list);
  // The volume handed back is released with its files on the way out,
  // once the windows that show them have let go.
  const std::unique_ptr<Volume> erased = RemoveVolume(app.catalog, volume);
  MarkCatalogModified(app.catalog);
  if (app.fileListWindow != 0) gui::SendMessage(app.fileListWindow, gui::kWmFilesPurged, 0, 0);
  if (app.directoriesChanged && erased) app.directoriesChanged(*erased);
  return true;
}

void ResetFileTags(AppState& app) {
  gui::ShowBusyCursor();
  ClearTagMarks(app.catalog);
  gui::ShowArrowCursor();
}

}  // namespace voldex
