/*
 * Records a print job as a PDF document and hands it to a print output only once it has ended
 * whole. Each drawing on the job's context goes through DrawingPage to the painter's context,
 * which first starts a new page when the last one was ejected. The state moves from idle to
 * printing to over and never back, so one device prints at most one document. A stop from the
 * abort procedure, a page that cannot be started or destruction while printing drops the document;
 * after that drawings are ignored and further document calls answer kSpError.
 */
#include "platform/gui/printing/qt/pdf_printer_device.h"

#include <utility>

#include "platform/gui/drawing/device_context_state.h"
#include "platform/gui/drawing/fonts.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {

// The context the print job holds for the whole document. It keeps the
// selections itself, so that they live on from page to page and before the
// document starts, and hands each drawing to the page being drawn.
class PdfPrinterDevice::PageContext : public DeviceContextState {
 public:
  explicit PageContext(PdfPrinterDevice& device) : device_(device) {}

  void LineTo(Point point) override {
    Draw([point](DeviceContext& page) { page.LineTo(point); });
    // Draw moves the page to position_ before each drawing, so the end point is kept here for the
    // next line to start from, even when no page took this one.
    position_ = point;
  }
  void SetPixel(Point point, Colour colour) override {
    Draw([&](DeviceContext& page) { page.SetPixel(point, colour); });
  }
  void FillRect(const Rect& rect, const Brush& brush) override {
    Draw([&](DeviceContext& page) { page.FillRect(rect, brush); });
  }
  void Rectangle(const Rect& rect) override {
    Draw([&](DeviceContext& page) { page.Rectangle(rect); });
  }
  void Ellipse(const Rect& rect) override {
    Draw([&](DeviceContext& page) { page.Ellipse(rect); });
  }
  void InvertRect(const Rect& rect) override {
    Draw([&](DeviceContext& page) { page.InvertRect(rect); });
  }
  void DrawFocusRect(const Rect& rect) override {
    Draw([&](DeviceContext& page) { page.DrawFocusRect(rect); });
  }
  void TextOut(Point point, std::string_view text) override {
    Draw([&](DeviceContext& page) { page.TextOut(point, text); });
  }
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override {
    Draw([&](DeviceContext& page) { page.DrawText(text, rect, format); });
  }
  // Measured from the selected font without asking for a page, so it works before the document
  // starts and never begins a page.
  Size TextExtent(std::string_view text) override { return MeasureText(font_, text); }
  TextMetrics GetTextMetrics() override { return MeasureFont(font_); }
  void DrawBitmap(const Bitmap& bitmap, Point destination) override {
    Draw([&](DeviceContext& page) { page.DrawBitmap(bitmap, destination); });
  }
  void DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source, Size size) override {
    Draw([&](DeviceContext& page) { page.DrawBitmapPart(bitmap, destination, source, size); });
  }
  void DrawIcon(const Icon& icon, Point destination) override {
    Draw([&](DeviceContext& page) { page.DrawIcon(icon, destination); });
  }

 private:
  template <typename Drawing>
  void Draw(const Drawing& drawing) {
    PainterDeviceContext* page = device_.DrawingPage();
    if (page == nullptr) return;
    // Selections reach the page only here, so all of them and the position are set again before
    // each drawing.
    page->SelectPen(pen_);
    page->SelectBrush(brush_);
    page->SelectFont(font_);
    page->SetTextColour(textColour_);
    page->SetBackgroundColour(backgroundColour_);
    page->SetBackgroundMode(backgroundMode_);
    page->SetRasterOp(rasterOp_);
    page->MoveTo(position_);
    drawing(*page);
  }

  PdfPrinterDevice& device_;
};

PdfPrinterDevice::PdfPrinterDevice(std::unique_ptr<PrintOutput> output, const QPageLayout& layout,
                                   int dotsPerInch, const Font& font)
    : output_(std::move(output)),
      dotsPerInch_(dotsPerInch),
      layout_(layout),
      dc_(std::make_unique<PageContext>(*this)) {
  dc_->SelectFont(font);
  // Printed text stands on white paper, whatever is behind it.
  dc_->SetBackgroundMode(BackgroundMode::kTransparent);
}

PdfPrinterDevice::~PdfPrinterDevice() {
  if (state_ == State::kPrinting) Drop();
}

DeviceContext& PdfPrinterDevice::dc() {
  return *dc_;
}

int PdfPrinterDevice::PageHeight() const {
  // The height inside the margins, in device dots: 10 printable inches at 300 dots per inch give
  // 3000.
  return layout_.paintRectPixels(dotsPerInch_).height();
}

void PdfPrinterDevice::SetAbortProcedure(AbortProcedure procedure) {
  abortProcedure_ = std::move(procedure);
}

int PdfPrinterDevice::StartDocument(std::string_view documentName) {
  if (state_ != State::kIdle) return kSpError;
  QIODevice* device = output_->Open();
  // The state is still idle here, so a failed open can be tried again; a painter that fails to
  // begin ends the job for good.
  if (device == nullptr) return kSpError;
  writer_ = std::make_unique<QPdfWriter>(device);
  writer_->setResolution(dotsPerInch_);
  writer_->setPageLayout(layout_);
  documentName_ = ToQString(documentName);
  writer_->setTitle(documentName_);
  writer_->setCreator(QStringLiteral("Voldex"));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) {
    output_->Discard();
    state_ = State::kOver;
    return kSpError;
  }
  painterDc_.emplace(*painter_);
  state_ = State::kPrinting;
  return 1;
}

int PdfPrinterDevice::NewPage() {
  if (state_ != State::kPrinting) return kSpError;
  if (!GoOn()) return kSpAppAbort;
  // A page ejected without drawing since the last one is a blank page.
  if (pageEjected_ && !writer_->newPage()) {
    Drop();
    return kSpError;
  }
  // Only marks the page as done; the next drawing or the next NewPage starts the new one. Draw,
  // NewPage, draw, NewPage, EndDocument thus gives two pages, with no blank third.
  pageEjected_ = true;
  drawnOn_ = true;
  return 1;
}

int PdfPrinterDevice::EndDocument() {
  if (state_ != State::kPrinting) return kSpError;
  if (!GoOn()) return kSpAppAbort;
  // The context goes before its painter ends, and the painter ends before delivery, since ending
  // it completes the PDF.
  painterDc_.reset();
  const bool written = painter_->end();
  state_ = State::kOver;
  // A document with nothing drawn or ejected is discarded, yet ending it still answers 1.
  if (!written || !drawnOn_) {
    output_->Discard();
    return written ? 1 : kSpError;
  }
  return output_->Deliver(documentName_) ? 1 : kSpError;
}

PainterDeviceContext* PdfPrinterDevice::DrawingPage() {
  if (state_ != State::kPrinting) return nullptr;
  if (pageEjected_) {
    if (!writer_->newPage()) {
      Drop();
      return nullptr;
    }
    pageEjected_ = false;
  }
  drawnOn_ = true;
  return &*painterDc_;
}

bool PdfPrinterDevice::GoOn() {
  if (!abortProcedure_ || abortProcedure_()) return true;
  Drop();
  return false;
}

void PdfPrinterDevice::Drop() {
  painterDc_.reset();
  // Ending the painter still writes to the output's device, so it comes before Discard.
  if (painter_ != nullptr && painter_->isActive()) painter_->end();
  output_->Discard();
  state_ = State::kOver;
}

}  // namespace platform::gui::qt
