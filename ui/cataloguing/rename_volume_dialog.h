#pragma once

#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "ui/lists/volume_list.h"

namespace voldex {

// Dialog "RenameVol": a new ID for the volume. OK renames it in the
// catalog, the volume list and its archive contents file and closes; an ID
// that is not valid or already taken leaves the dialog open with the
// message saying why.
class RenameVolumeDialog : public platform::gui::DialogWindow {
 public:
  RenameVolumeDialog(Volume& volume, platform::gui::Hwnd volumeList);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Ok();

  Volume& volume_;
  VolumeListViews views_;
};

// The volume list's current volume renamed through the dialog, modal over
// owner; refuses with the lookup's message when there is none.
void RenameSelectedVolume(platform::gui::Hwnd owner);

}  // namespace voldex
