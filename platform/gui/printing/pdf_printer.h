#pragma once

#include <filesystem>
#include <memory>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/printing/printer_device.h"

// A printer that writes its documents into a PDF file: what a listing goes
// to when the host has no printer, and what tests print on.
namespace platform::gui {

// The pages of a PDF printer, in device units at its resolution.
struct PdfPageFormat {
  int dotsPerInch = 1200;
  Size page{};
  // The part of the page drawn on; device coordinates start at its corner.
  Rect printable{};
  // What the device context draws text in until another font is selected.
  Font font{};
};

// The fixed-pitch font, 10 points high, that printers start with.
Font PrinterFont(int dotsPerInch);

// A4, or Letter where the locale measures in inches, with margins of 15 mm,
// at 1200 dots per inch, in the printer font.
PdfPageFormat LocalePdfPageFormat();

// A printer writing each document into the host file. The file is replaced
// only when a document ends whole; a symbolic link is written through.
std::unique_ptr<PrinterDevice> OpenPdfPrinter(const std::filesystem::path& file,
                                              const PdfPageFormat& format);

}  // namespace platform::gui
