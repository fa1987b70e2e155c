/*
 * Converts a page format in device dots into the layout in points that the PDF device takes, and
 * builds a default format from the user's locale. LocalePdfPageFormat chooses paper, margins and
 * resolution and has PrinterFont size the text for that same resolution. OpenPdfPrinter passes the
 * converted layout on, together with the format's own resolution and font.
 */
#include "platform/gui/printing/pdf_printer.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "platform/gui/printing/qt/pdf_printer_device.h"
#include "platform/gui/printing/qt/print_output.h"

namespace platform::gui {
namespace {

constexpr int kPrinterFontPoints = 10;
constexpr int kLocaleDotsPerInch = 1200;
constexpr double kLocaleMarginMillimetres = 15.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;

// The format's page in points, the unit a PDF page is measured in.
QPageLayout LayoutOf(const PdfPageFormat& format) {
  // dotsPerInch must not be zero. At 1200 a dot is 0.06 points, so a page 10200 dots wide becomes
  // 612 points.
  const double pointsPerDot = kPointsPerInch / format.dotsPerInch;
  const QPageSize size(QSizeF(format.page.width * pointsPerDot, format.page.height * pointsPerDot),
                       QPageSize::Point, QString(), QPageSize::ExactMatch);
  // printable holds edges measured from the page's top left corner, but Qt wants the width of each
  // margin, hence the subtraction for right and bottom.
  const QMarginsF margins(format.printable.left * pointsPerDot, format.printable.top * pointsPerDot,
                          (format.page.width - format.printable.right) * pointsPerDot,
                          (format.page.height - format.printable.bottom) * pointsPerDot);
  return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point);
}

}  // namespace

Font PrinterFont(int dotsPerInch) {
  // Multiplying before the integer division loses less than one dot: 10 * 1200 / 72 gives 166, so
  // the height is -166.
  return Font{.face = "Courier New", .height = -(kPrinterFontPoints * dotsPerInch / 72)};
}

PdfPageFormat LocalePdfPageFormat() {
  const QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                           ? QPageSize::Letter
                           : QPageSize::A4);
  const QSize page = size.sizePixels(kLocaleDotsPerInch);
  // Adding 0.5 rounds to the nearest dot: 15 mm is 708.66 dots, which becomes 709.
  const int margin =
      static_cast<int>(kLocaleMarginMillimetres * kLocaleDotsPerInch / kMillimetresPerInch + 0.5);
  return PdfPageFormat{
      .dotsPerInch = kLocaleDotsPerInch,
      .page = Size{page.width(), page.height()},
      .printable = Rect{margin, margin, page.width() - margin, page.height() - margin},
      .font = PrinterFont(kLocaleDotsPerInch),
  };
}

std::unique_ptr<PrinterDevice> OpenPdfPrinter(const std::filesystem::path& file,
                                              const PdfPageFormat& format) {
  return std::make_unique<qt::PdfPrinterDevice>(qt::FileOutput(file), LayoutOf(format),
                                                format.dotsPerInch, format.font);
}

}  // namespace platform::gui
