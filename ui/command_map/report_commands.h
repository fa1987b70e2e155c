#pragma once

#include <span>

#include "platform/gui/gui_types.h"

// The main window's report commands, each run with the main window as the
// dialog's owner.
namespace voldex {

struct ReportCommand {
  int id;
  void (*run)(platform::gui::Hwnd mainWindow);
};

// Command 929 (the report options); 923, 924, 925, 926 and 930 (the
// catalog reports of kinds 1 to 4 and 8, through the print listing
// dialog) and 928 (the disk labels), which need a catalog open.
std::span<const ReportCommand> ReportCommands();

}  // namespace voldex
