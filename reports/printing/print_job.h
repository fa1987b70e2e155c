#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"

// Printing a listing on the default printer, one text line after another,
// with a stop dialog while it runs, and choosing that default printer. Texts
// are Windows-1252.
namespace voldex {

// The print job: false (after "Printer initialization failed" / "Error") when
// it could not start.
bool StartPrintJob(platform::gui::Hwnd mainWindow, std::string_view documentName);
void PrintLine(std::string_view text);
void EndPrintJob();

// Command 907.
void PrinterSetup(platform::gui::Hwnd callingWindow);

}  // namespace voldex
