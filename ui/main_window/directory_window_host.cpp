/*
 * Keeps one directory list window for the main window and points it at the volume list's current
 * volume. ShowDirectories makes the window if need be, loads it and shows it, while
 * ReloadForCurrentVolume refreshes it only when it is visible. Both leave the volume in
 * App().selectedVolume. Change and closing notices are passed on only once the window exists.
 */
#include "ui/main_window/directory_window_host.h"

#include <utility>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "ui/app/app_state.h"
#include "ui/lists/volume_list.h"

namespace voldex {

namespace gui = platform::gui;

DirectoryWindowHost::DirectoryWindowHost(ListDisplay& display, const DisplayResources& resources)
    : display_(display), resources_(resources) {}

void DirectoryWindowHost::SetFilesOpener(DirectoryFilesOpener opener) {
  filesOpener_ = std::move(opener);
}

DirectoryListWindow& DirectoryWindowHost::Window(gui::Hwnd mainWindow) {
  if (!window_) {
    // The window asks for the opener at each use, so that one set later
    // counts.
    window_ = std::make_unique<DirectoryListWindow>(
        display_, resources_, [this](Volume& volume, DirectoryRecord& directory) {
          if (filesOpener_) filesOpener_(volume, directory);
        });
    // Runs once, for a window just made; later calls return the same one, hidden or not.
    window_->Open(mainWindow);
  }
  return *window_;
}

void DirectoryWindowHost::ShowDirectories(gui::Hwnd mainWindow, gui::Hwnd volumeList) {
  AppState& app = App();
  Volume* volume = SelectedVolumeLookup(mainWindow, app.catalog.open, volumeList);
  if (volume == nullptr) return;
  app.selectedVolume = volume;
  gui::ShowBusyCursor();
  DirectoryListWindow& window = Window(mainWindow);
  // The volume goes in first, because LoadDirectories is given none of its own.
  window.SetVolume(volume);
  window.LoadDirectories();
  gui::ShowWindow(window.handle(), gui::kSwShowNormal);
  gui::ShowArrowCursor();
}

void DirectoryWindowHost::ReloadForCurrentVolume(gui::Hwnd volumeList) {
  if (!window_ || !gui::IsWindowVisible(window_->handle())) return;
  // The double click's files of the volume have told the user already when
  // there is no volume to show.
  const gui::ListBox items(volumeList);
  const int current = items.CurSel();
  // With current at -1 the list is not asked and data is kLbErr at once. That value and 0 both end
  // the method below, before the cast to a Volume address.
  const gui::ItemData data = current < 0 ? gui::kLbErr : items.Data(current);
  if (data == gui::kLbErr || data == 0) return;
  Volume* volume = reinterpret_cast<Volume*>(data);
  App().selectedVolume = volume;
  window_->SetVolume(volume);
  window_->LoadDirectories();
}

void DirectoryWindowHost::DirectoriesChanged(Volume& volume) {
  if (window_) window_->DirectoriesChanged(volume);
}

void DirectoryWindowHost::CatalogClosing() {
  if (window_) window_->DirectoriesPurged();
}

}  // namespace voldex
