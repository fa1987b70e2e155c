/*
 * Prints one listing at a time through a single static PrintJob. StartPrintJob opens the device,
 * the stop dialog and the document, PrintLine places lines and breaks pages, and EndPrintJob
 * finishes and releases everything; the last two do nothing unless a start succeeded. The result
 * of the latest printer call is kept, and once it is not positive no further page or document end
 * is sent.
 */
#include "reports/printing/print_job.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/gui/printing/printers.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/shell/message_box.h"
#include "reports/printing/abort_dialog.h"
#include "reports/printing/pdf_destination.h"
#include "reports/printing/printer_device_entry.h"
#include "reports/printing/printer_setup_dialog.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

// Longer than the old profile buffer, so that a long printer name is read
// whole.
constexpr std::size_t kDeviceChars = 255;
constexpr int kLeftMargin = 10;
constexpr int kFirstLineNumber = 3;
constexpr int kFooterLines = 3;
constexpr int kFewestLinesPerPage = 7;
constexpr int kFallbackLineHeight = 10;

// One job at a time, from StartPrintJob to EndPrintJob.
struct PrintJob {
  std::unique_ptr<gui::PrinterDevice> printer;
  std::unique_ptr<AbortDialog> abortDialog;
  gui::Hwnd mainWindow = 0;
  bool printing = false;
  bool stopped = false;
  int escapeResult = 0;
  int lineHeight = kFallbackLineHeight;
  int linesPerPage = kFewestLinesPerPage;
  int lineNumber = kFirstLineNumber;
};

// The abort procedure takes no arguments, so it reaches the job through this function.
PrintJob& Job() {
  static PrintJob job;
  return job;
}

// Lets the stop dialog and the other windows answer while the printer
// spools; the job goes on while nobody pressed Stop.
bool AbortProcedure() {
  if (!Job().stopped) gui::ProcessPendingMessages();
  // Read again because the messages just processed may include the Stop command.
  return !Job().stopped;
}

// cancelled is set only on the PDF path, so the caller must initialise it.
std::unique_ptr<gui::PrinterDevice> OpenDefaultPrinter(gui::Hwnd mainWindow, bool& cancelled) {
  if (gui::InstalledPrinterNames().empty()) {
    PdfDestination pdf = ChoosePdfDestination(mainWindow);
    cancelled = !pdf.chosen;
    return std::move(pdf.printer);
  }
  // The default ",," splits into three empty fields.
  const PrinterDeviceEntry device =
      SplitPrinterDevice(gui::DefaultPrinterDevice(",,", kDeviceChars));
  return gui::CreatePrinterDevice(device.driver, device.name, device.port);
}

void SendNewPage(PrintJob& job) {
  if (job.printing && job.escapeResult > 0) job.escapeResult = job.printer->NewPage();
  // Reset even when no page was sent, so line counting goes on after a failure.
  job.lineNumber = kFirstLineNumber;
}

// Leaves mainWindow, stopped and escapeResult alone; the message boxes shown after closing still
// need the window.
void CloseJob(PrintJob& job) {
  job.abortDialog.reset();
  job.printer.reset();
  job.printing = false;
}

bool FailToStart(PrintJob& job) {
  CloseJob(job);
  platform::MessageBox(job.mainWindow, "Printer initialization failed", "Error",
                       platform::kMbOk | platform::kMbIconExclamation);
  return false;
}

}  // namespace

bool StartPrintJob(gui::Hwnd mainWindow, std::string_view documentName) {
  PrintJob& job = Job();
  // Refuses a second job before anything of the running one is touched.
  if (job.printing) return false;
  job.mainWindow = mainWindow;
  job.stopped = false;
  bool cancelled = false;
  job.printer = OpenDefaultPrinter(mainWindow, cancelled);
  if (cancelled) return false;
  if (job.printer == nullptr) return FailToStart(job);
  // The dialog writes straight into job.stopped, which must be cleared before this point. Dialog
  // and abort procedure are both in place before the document starts, so it can be stopped from
  // the beginning.
  job.abortDialog = std::make_unique<AbortDialog>(job.stopped);
  if (!job.abortDialog->Create(mainWindow)) return FailToStart(job);
  job.printer->SetAbortProcedure(&AbortProcedure);
  job.escapeResult = job.printer->StartDocument(documentName);
  if (job.escapeResult <= 0) return FailToStart(job);
  job.printing = true;
  const int characterHeight = job.printer->dc().GetTextMetrics().height;
  // One and a half times the character height: 20 gives 30, and a page height of 3000 then holds
  // 100 lines. The fallback below also keeps the division from meeting a zero.
  job.lineHeight = characterHeight + characterHeight / 2;
  if (job.lineHeight <= 0) job.lineHeight = kFallbackLineHeight;
  job.linesPerPage = std::max(kFewestLinesPerPage, job.printer->PageHeight() / job.lineHeight);
  job.lineNumber = kFirstLineNumber;
  return true;
}

void PrintLine(std::string_view text) {
  PrintJob& job = Job();
  if (!job.printing) return;
  ++job.lineNumber;
  job.printer->dc().TextOut({kLeftMargin, job.lineNumber * job.lineHeight}, text);
  if (job.lineNumber >= job.linesPerPage - kFooterLines) SendNewPage(job);
}

void EndPrintJob() {
  PrintJob& job = Job();
  if (!job.printing) return;
  // Right after a page break the number is back at 3, and no empty page is sent.
  if (job.lineNumber > kFirstLineNumber) SendNewPage(job);
  if (job.escapeResult > 0) job.escapeResult = job.printer->EndDocument();
  // A job the user stopped is not reported as a failure.
  const bool lost = job.escapeResult <= 0 && !job.stopped;
  CloseJob(job);
  // The printer failed on the way: the listing went nowhere.
  if (lost) {
    platform::MessageBox(job.mainWindow, "The listing could not be printed", "Print Error",
                         platform::kMbOk | platform::kMbIconStop);
  }
}

void PrinterSetup(gui::Hwnd callingWindow) {
  // Turns away a second call made while the setup is still open.
  static bool open = false;
  if (open) return;
  open = true;
  RunPrinterSetup(callingWindow);
  gui::EnableWindow(callingWindow, true);
  open = false;
}

}  // namespace voldex
