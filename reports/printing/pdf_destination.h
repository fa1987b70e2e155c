#pragma once

#include <memory>

#include "platform/gui/gui_types.h"
#include "platform/gui/printing/printer_device.h"

namespace voldex {

// What a listing prints on when the host has no printer: a PDF file the
// user chooses with the save dialog. Nothing when the user cancels; a
// printer device that is nullptr when the file cannot be made there.
struct PdfDestination {
  bool chosen = false;
  std::unique_ptr<platform::gui::PrinterDevice> printer;
};

PdfDestination ChoosePdfDestination(platform::gui::Hwnd owner);

}  // namespace voldex
