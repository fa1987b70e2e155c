#pragma once

#include <utility>

#include "platform/gui/drawing/device_context.h"

namespace platform::gui {

// What every device context remembers between calls: the selected pen,
// brush and font, the text colours and modes, and the current position. It
// starts as the platform's did: black one-pixel pen, white brush, the dialog
// font, black text on an opaque white background, copying.
class DeviceContextState : public DeviceContext {
 public:
  Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
  Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
  Font SelectFont(const Font& font) override { return std::exchange(font_, font); }
  Colour SetTextColour(Colour colour) override { return std::exchange(textColour_, colour); }
  Colour SetBackgroundColour(Colour colour) override {
    return std::exchange(backgroundColour_, colour);
  }
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override {
    return std::exchange(backgroundMode_, mode);
  }
  RasterOp SetRasterOp(RasterOp op) override { return std::exchange(rasterOp_, op); }
  void MoveTo(Point point) override { position_ = point; }

  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const Font& font() const { return font_; }
  Point position() const { return position_; }

 protected:
  Pen pen_;
  Brush brush_;
  Font font_;
  Colour textColour_ = Rgb(0, 0, 0);
  Colour backgroundColour_ = Rgb(255, 255, 255);
  BackgroundMode backgroundMode_ = BackgroundMode::kOpaque;
  RasterOp rasterOp_ = RasterOp::kCopy;
  Point position_;
};

}  // namespace platform::gui
