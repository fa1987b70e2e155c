#pragma once

#include <string>
#include <vector>

#include "platform/gui/dialogs/dialog.h"

namespace voldex {

// The dialog "PRINTERSETUP": the installed printers, the default one
// selected. OK makes the selected printer the program's default printer;
// Setup shows its own properties dialog; Control starts the desktop's
// printer settings. Escape and the close box change nothing.
class PrinterSetupDialog : public platform::gui::DialogWindow {
 public:
  explicit PrinterSetupDialog(std::vector<std::string> printers);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Choose();
  void ShowProperties();
  // The selected printer's name; empty when none is selected.
  std::string Selected() const;

  std::vector<std::string> printers_;
};

// Runs the dialog over the installed printers; message 1020 instead when
// there is none.
void RunPrinterSetup(platform::gui::Hwnd owner);

}  // namespace voldex
