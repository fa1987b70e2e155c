#pragma once

#include "catalog/model/volume.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// The main window's volume list and its current volume, for a dialog that
// works on it.
struct SelectedVolume {
  Volume* volume = nullptr;  // nullptr when the user was told why there is none
  platform::gui::Hwnd list = 0;
};

// Looks the current volume up, refusing with the message the user needs
// (no catalog open, an empty list), and keeps it as the selected volume.
SelectedVolume LookUpSelectedVolume(platform::gui::Hwnd owner);

}  // namespace voldex
