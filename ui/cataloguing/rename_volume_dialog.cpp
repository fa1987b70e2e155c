/*
 * Asks for a new volume ID and renames the selected volume. RenameSelectedVolume finds the volume
 * and its list and runs the dialog; Ok passes the typed text to RenameVolume, which updates the
 * volume list and other windows through views_. The volume is held by reference, so it must stay
 * in the catalog while the dialog is open.
 */
#include "ui/cataloguing/rename_volume_dialog.h"

#include <string>

#include "catalog/volumes/volume_rename.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/volume_dialogs.h"
#include "ui/app/app_state.h"
#include "ui/cataloguing/selected_volume.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr int kIdLength = 11;

}  // namespace

RenameVolumeDialog::RenameVolumeDialog(Volume& volume, gui::Hwnd volumeList)
    : DialogWindow(res::kRenameVolumeDialog), volume_(volume) {
  views_.SetList(volumeList);
  // Both callbacks read the application state when they fire and do nothing if the file list
  // window or the hook is not set.
  views_.OnFilesPurged([] {
    if (App().fileListWindow != 0)
      gui::SendMessage(App().fileListWindow, gui::kWmFilesPurged, 0, 0);
  });
  views_.OnDirectoriesChanged([](Volume& renamed) {
    if (App().directoriesChanged) App().directoriesChanged(renamed);
  });
  OnMessage(gui::kWmInitDialog, &RenameVolumeDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  OnCommand(res::kIdcOk, &RenameVolumeDialog::Ok);
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
}

gui::LResult RenameVolumeDialog::SetUp(gui::WParam, gui::LParam) {
  gui::SetDlgItemText(handle(), res::kIdcCurrentVolumeId, volume_.Id());
  // The field accepts no more than the 11 characters that Ok reads back.
  gui::SendDlgItemMessage(handle(), res::kIdcNewVolumeId, gui::kEmLimitText, kIdLength, 0);
  gui::SetFocus(gui::GetDlgItem(handle(), res::kIdcNewVolumeId));
  // The focus is set here.
  return 0;
}

void RenameVolumeDialog::Ok() {
  const std::string text = gui::GetDlgItemText(handle(), res::kIdcNewVolumeId, kIdLength);
  AppState& app = App();
  // When the rename does not succeed the dialog stays open with the typed text, so the user can
  // correct it or cancel.
  if (RenameVolume(app.catalog, volume_, text, app.settings.archiveDirectory, views_, handle())) {
    EndDialog(platform::kIdOk);
  }
}

void RenameSelectedVolume(gui::Hwnd owner) {
  const SelectedVolume selected = LookUpSelectedVolume(owner);
  // Without a selected volume there is nothing to rename, and the cursor has not been changed yet.
  if (selected.volume == nullptr) return;
  gui::ShowBusyCursor();
  RenameVolumeDialog dialog(*selected.volume, selected.list);
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
