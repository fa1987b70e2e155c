#pragma once

// Private to the windowing layer: the parent widget of a dialog or message
// box that a window owns.
#include <QWidget>

#include "platform/gui/gui_types.h"

namespace platform::gui::qt {

// The top-level widget of the window (of its top-level window for a
// child); nullptr for 0 or a handle that is no window.
QWidget* OwnerWindow(Hwnd owner);

}  // namespace platform::gui::qt
