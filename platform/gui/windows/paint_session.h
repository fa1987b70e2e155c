#pragma once

#include <memory>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

namespace platform::gui {

// The only way to paint in a window: made while the window answers
// kWmPaint, it sends kWmEraseBackground (word: a MessagePointer token of
// the device context) when the area was marked with erase, and clips to
// the area marked for painting; made at any other time, nothing it draws
// reaches the screen. Ending the session validates the window.
class PaintSession {
 public:
  explicit PaintSession(Hwnd window);
  ~PaintSession();
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

  DeviceContext& dc();
  // The area to paint, in client coordinates.
  Rect paintRect() const;
  // Whether kWmEraseBackground left the background unerased.
  bool erase() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace platform::gui
