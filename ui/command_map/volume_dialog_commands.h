#pragma once

#include <span>

#include "platform/gui/gui_types.h"

// The main window's commands that open the volume dialogs, each run with
// the main window as the dialog's owner.
namespace voldex {

struct VolumeDialogCommand {
  int id;
  void (*run)(platform::gui::Hwnd mainWindow);
};

// Buttons 310 and 313 with their commands 940 and 943 (the selected
// volume's information, its new ID), and command 901 (the statistics).
std::span<const VolumeDialogCommand> VolumeDialogCommands();

}  // namespace voldex
