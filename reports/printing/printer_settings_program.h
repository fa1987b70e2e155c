#pragma once

#include <optional>
#include <string>

#include "platform/gui/services/desktop_programs.h"

// The desktop's printer settings, which stand in for the printers of the
// old system's control panel.
namespace voldex {

// The command line of the first one installed: the printer tool of CUPS,
// which serves every desktop, then the printer pages of the GNOME and KDE
// settings; nothing when none of them is.
std::optional<std::string> PrinterSettingsCommand(
    const platform::gui::InstalledProgramLookup& installed);

// Starts it, without waiting and without a word when there is none or it
// does not start.
void StartPrinterSettings();

}  // namespace voldex
