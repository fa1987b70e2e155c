#pragma once

// Private to the windowing layer: the printer device context of every
// printer. Pages are drawn into a PDF document through Qt's PDF writer at
// the printer's resolution and page layout; the whole document goes to the
// printer's output when it ends, and nowhere when the job stops.
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <optional>
#include <string>

#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/printing/printer_device.h"
#include "platform/gui/printing/qt/print_output.h"

namespace platform::gui::qt {

class PdfPrinterDevice : public PrinterDevice {
 public:
  PdfPrinterDevice(std::unique_ptr<PrintOutput> output, const QPageLayout& layout, int dotsPerInch,
                   const Font& font);
  ~PdfPrinterDevice() override;
  PdfPrinterDevice(const PdfPrinterDevice&) = delete;
  PdfPrinterDevice& operator=(const PdfPrinterDevice&) = delete;

  DeviceContext& dc() override;
  int PageHeight() const override;
  void SetAbortProcedure(AbortProcedure procedure) override;
  int StartDocument(std::string_view documentName) override;
  int NewPage() override;
  int EndDocument() override;

 private:
  class PageContext;
  enum class State { kIdle, kPrinting, kOver };

  // The painter's context when drawing counts, on the current page, after
  // starting the page that follows an ejected one; nullptr otherwise.
  PainterDeviceContext* DrawingPage();
  // Calls the abort procedure; when it says stop, drops the document.
  bool GoOn();
  void Drop();

  std::unique_ptr<PrintOutput> output_;
  int dotsPerInch_;
  QPageLayout layout_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  std::optional<PainterDeviceContext> painterDc_;
  std::unique_ptr<PageContext> dc_;
  AbortProcedure abortProcedure_;
  State state_ = State::kIdle;
  QString documentName_;
  bool drawnOn_ = false;      // something was drawn or ejected
  bool pageEjected_ = false;  // the writer's current page is done
};

}  // namespace platform::gui::qt
