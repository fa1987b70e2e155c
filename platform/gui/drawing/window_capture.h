#pragma once

#include <memory>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/gui_types.h"

namespace platform::gui {

// The window's client area as it paints itself now, children included;
// nullptr when the handle is not a window. For tests and screenshots.
std::unique_ptr<Bitmap> CaptureWindow(Hwnd window);

}  // namespace platform::gui
