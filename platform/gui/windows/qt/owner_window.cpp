/*
 * Finds the parent for a dialog: the top-level Qt window around the owner's frame widget.
 */
#include "platform/gui/windows/qt/owner_window.h"

#include "platform/gui/windows/qt/qt_windows.h"

namespace platform::gui::qt {

QWidget* OwnerWindow(Hwnd owner) {
  QWidget* frame = FrameWidget(owner);
  return frame != nullptr ? frame->window() : nullptr;
}

}  // namespace platform::gui::qt
