#pragma once

#include <memory>
#include <string>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/windows/window_object.h"

namespace voldex {

// A small window with a dial whose red needle shows how far a long operation
// has come, in steps of 5 per cent. The caller makes it, moves the needle as
// the work advances and closes it when done; the user cannot close it.
class MeterWindow : public platform::gui::WindowObject {
 public:
  static constexpr char kClassName[] = "MeterWindow";
  static constexpr platform::gui::Pen kNeedlePen{.style = platform::gui::PenStyle::kSolid,
                                                 .width = 2,
                                                 .colour = platform::gui::Rgb(255, 0, 0)};

  // Loads the dial picture "Meter" of the program; the window comes with
  // Create.
  MeterWindow(platform::gui::Hwnd parent, std::string title);
  ~MeterWindow() override;

  // Makes the window, owned by the parent, and shows it at 100, 100 on the
  // screen with the picture filling its client area; when the caption needs
  // more room to be read whole, the window is wider and the picture centred
  // on the button face. False when the window could not be made.
  bool Create();

  // Points the needle at the percentage. Until the window has been painted
  // the value is only kept, and the first paint shows it. After that the old
  // needle is taken away by drawing it again by exclusive-or and the new
  // one drawn the same way; the rest of the dial is not touched. Only 0, 5,
  // ..., 100 move the needle (and -1, the value of a new meter, means 0);
  // any other value leaves it where it was.
  virtual void SetMeterValue(int percent);

  // Where the dial stands in the client area: at the left edge, or centred
  // when the window is wider for its caption.
  int pictureLeft() const { return pictureLeft_; }
  int value() const { return value_; }
  platform::gui::Point needleEnd() const { return needleEnd_; }
  bool painted() const { return painted_; }

 private:
  platform::gui::LResult OnPaint(platform::gui::WParam, platform::gui::LParam);
  // The dial, then the needle for the current value.
  void Paint(platform::gui::DeviceContext& dc);
  void ComputeNeedleEnd();
  void DrawNeedle(platform::gui::DeviceContext& dc, platform::gui::Point end) const;

  platform::gui::Hwnd parent_;
  std::string title_;
  std::unique_ptr<platform::gui::Bitmap> picture_;
  // What the window shows. The layer lets a window draw only while it
  // answers its paint message, so the needle moves here and the paint
  // message copies the result to the screen.
  platform::gui::ImageSurface shown_;
  int pictureLeft_ = 0;
  int value_ = -1;
  platform::gui::Point needleEnd_;
  bool painted_ = false;
};

}  // namespace voldex
