#pragma once

// Private to the windowing layer: the device context of screens, images and
// printers.
#include <QPainter>

#include <vector>

#include "platform/gui/drawing/device_context_state.h"

namespace platform::gui::qt {

// A device context over a painter that is already active. Every shape is turned into
// whole pixels here rather than left to the painter, so that lines keep the
// platform's end rule and exclusive-or drawing touches each pixel exactly
// once. The painter's own state is put back when the context goes.
class PainterDeviceContext : public DeviceContextState {
 public:
  explicit PainterDeviceContext(QPainter& painter);
  ~PainterDeviceContext() override;
  PainterDeviceContext(const PainterDeviceContext&) = delete;
  PainterDeviceContext& operator=(const PainterDeviceContext&) = delete;

  void LineTo(Point point) override;
  void SetPixel(Point point, Colour colour) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  // With the null pen the platform filled one pixel less to the right and
  // below, and so does this.
  void Rectangle(const Rect& rect) override;
  void Ellipse(const Rect& rect) override;
  void InvertRect(const Rect& rect) override;
  void DrawFocusRect(const Rect& rect) override;

  void TextOut(Point point, std::string_view text) override;
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override;
  Size TextExtent(std::string_view text) override;
  TextMetrics GetTextMetrics() override;

  void DrawBitmap(const Bitmap& bitmap, Point destination) override;
  void DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source, Size size) override;
  void DrawIcon(const Icon& icon, Point destination) override;

 private:
  void UseRasterOp(RasterOp op);
  // Paints each pixel once, however often it is listed.
  void PaintPixels(std::vector<Point> pixels, Colour colour, RasterOp op);
  void PaintRect(const QRect& rect, Colour colour, RasterOp op);
  void PaintRegion(const QRegion& region, Colour colour, RasterOp op);
  // The pixels of a pen's line from one point up to, not including, the
  // other; the gaps of a styled pen go to gaps when asked for.
  std::vector<Point> PenPixels(Point from, Point to, std::vector<Point>* gaps) const;
  void StrokeLine(Point from, Point to);
  // Draws one line of text with its top left corner at the point.
  void PaintTextLine(const QString& text, QPoint topLeft, int underlined);

  QPainter& painter_;
};

}  // namespace platform::gui::qt
