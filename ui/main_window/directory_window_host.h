#pragma once

#include <memory>

#include "catalog/model/volume.h"
#include "platform/gui/gui_types.h"
#include "ui/directory_list/directory_list_window.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// The main window's directory list window: made on first use, owned by the
// main window, and from then on only shown and hidden; told when the
// volume it shows changes or goes.
class DirectoryWindowHost {
 public:
  // The display and resources are the main window's, which outlive this.
  DirectoryWindowHost(ListDisplay& display, const DisplayResources& resources);

  // How the files of a directory are shown, from the next use on.
  void SetFilesOpener(DirectoryFilesOpener opener);

  // Button 312 and command 942: the directories of the volume list's
  // current volume, the window shown in its normal state. Refuses with the
  // lookup's message when there is no such volume.
  void ShowDirectories(platform::gui::Hwnd mainWindow, platform::gui::Hwnd volumeList);
  // After a double click in the volume list: a window on the screen shows
  // the directories of the volume clicked.
  void ReloadForCurrentVolume(platform::gui::Hwnd volumeList);
  // A volume was renamed, or left the table (erased, recatalogued).
  void DirectoriesChanged(Volume& volume);
  // The catalog closes: its volumes and their records are about to go.
  void CatalogClosing();

  // nullptr until the first use.
  DirectoryListWindow* window() const { return window_.get(); }

 private:
  DirectoryListWindow& Window(platform::gui::Hwnd mainWindow);

  ListDisplay& display_;
  const DisplayResources& resources_;
  DirectoryFilesOpener filesOpener_;
  std::unique_ptr<DirectoryListWindow> window_;
};

}  // namespace voldex
