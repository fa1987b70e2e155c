/*
 * Asks for a PDF file and opens a printer device on it. The result separates a cancelled dialog
 * from a chosen file that gave no device, so the caller can stay silent in the first case and
 * report the second.
 */
#include "reports/printing/pdf_destination.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/dos/dos_path.h"
#include "platform/gui/printing/pdf_printer.h"
#include "platform/gui/services/common_dialogs.h"

namespace voldex {

namespace gui = platform::gui;

PdfDestination ChoosePdfDestination(gui::Hwnd owner) {
  const std::optional<std::string> file = gui::GetSaveFileName({
      .owner = owner,
      .title = "There is no printer installed - print to a PDF file",
      .filters = "PDF files (*.PDF)|*.PDF",
      .fileName = "VOLDEX.PDF",
      .defaultExtension = "PDF",
  });
  if (!file) return {};
  std::filesystem::path host;
  // The chosen name is a DOS path, and OpenPdfPrinter needs the host's.
  if (platform::dos::ResolveDosPath(*file, platform::dos::PathUse::kMayBeCreated, host) !=
      platform::dos::kNoError) {
    return {.chosen = true, .printer = nullptr};
  }
  return {.chosen = true, .printer = gui::OpenPdfPrinter(host, gui::LocalePdfPageFormat())};
}

}  // namespace voldex
