/*
 * Provides the printer service on top of Qt's view of the host's printers. OpenPrinter and
 * ShowProperties look the printer up by name and set up a QPrinter that lasts only for the call.
 * What outlives it is the page layout accepted in the dialog: ShowProperties keeps it in
 * chosenLayouts_ under the printer's name, and OpenPrinter applies it to later devices.
 */
#include "platform/gui/printing/qt/cups_printers.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

#include "platform/gui/printing/pdf_printer.h"
#include "platform/gui/printing/qt/cups_queue.h"
#include "platform/gui/printing/qt/pdf_printer_device.h"
#include "platform/gui/windows/qt/owner_window.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {
namespace {

std::optional<QPrinterInfo> FindPrinter(std::string_view name) {
  QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(name));
  // Qt reports an unknown name as a null info, which becomes an empty optional here.
  if (info.isNull()) return std::nullopt;
  return info;
}

}  // namespace

std::vector<InstalledPrinter> CupsPrinterService::Printers() {
  std::vector<InstalledPrinter> printers;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    printers.push_back({FromQString(name), std::string(kCupsDriver), std::string(kCupsPort)});
  }
  return printers;
}

std::string CupsPrinterService::HostDefaultPrinter() {
  return FromQString(QPrinterInfo::defaultPrinterName());
}

std::unique_ptr<PrinterDevice> CupsPrinterService::OpenPrinter(std::string_view name) {
  const std::optional<QPrinterInfo> info = FindPrinter(name);
  if (!info) return nullptr;
  QPrinter settings(*info, QPrinter::HighResolution);
  if (!settings.isValid()) return nullptr;
  // The stored layout must be set before the device is built, since pageLayout() is read there.
  // Without one, the layout QPrinter starts with is used.
  if (auto chosen = chosenLayouts_.find(name); chosen != chosenLayouts_.end()) {
    settings.setPageLayout(chosen->second);
  }
  // Device and font get the same resolution, so that the text keeps its size of 10 points.
  return std::make_unique<PdfPrinterDevice>(CupsQueueOutput(settings), settings.pageLayout(),
                                            settings.resolution(),
                                            PrinterFont(settings.resolution()));
}

bool CupsPrinterService::ShowProperties(Hwnd owner, std::string_view name) {
  const std::optional<QPrinterInfo> info = FindPrinter(name);
  if (!info) return false;
  QPrinter settings(*info, QPrinter::HighResolution);
  auto chosen = chosenLayouts_.find(name);
  if (chosen != chosenLayouts_.end()) settings.setPageLayout(chosen->second);
  QPageSetupDialog dialog(&settings, OwnerWindow(owner));
  // Only the page layout is kept; other settings end with the local QPrinter. Cancelling leaves an
  // earlier choice in place, and the result is still true because the printer exists.
  if (dialog.exec() == QDialog::Accepted) {
    chosenLayouts_.insert_or_assign(std::string(name), settings.pageLayout());
  }
  return true;
}

}  // namespace platform::gui::qt
