#pragma once

// Private to the windowing layer: the host's CUPS printers through Qt.
#include <QPageLayout>

#include <map>
#include <string>

#include "platform/gui/printing/printers.h"

namespace platform::gui::qt {

// The page set-up a printer's properties dialog chose stays with the
// printer for the rest of the session.
class CupsPrinterService : public PrinterService {
 public:
  std::vector<InstalledPrinter> Printers() override;
  std::string HostDefaultPrinter() override;
  std::unique_ptr<PrinterDevice> OpenPrinter(std::string_view name) override;
  bool ShowProperties(Hwnd owner, std::string_view name) override;

 private:
  std::map<std::string, QPageLayout, std::less<>> chosenLayouts_;
};

}  // namespace platform::gui::qt
