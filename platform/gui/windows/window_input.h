#pragma once

#include "platform/gui/gui_types.h"

// The keyboard focus and the mouse capture.
namespace platform::gui {

// Key and button state in the word parameter of mouse messages.
enum MouseKeyState : unsigned {
  kMkLButton = 0x0001,
  kMkRButton = 0x0002,
  kMkShift = 0x0004,
  kMkControl = 0x0008,
  kMkMButton = 0x0010,
};

// Moves the keyboard focus: kWmKillFocus (word: the new window) to the old
// one, kWmSetFocus (word: the old window) to the new. Answers the old focus.
Hwnd SetFocus(Hwnd window);
Hwnd GetFocus();

// While a window holds the capture, every mouse message goes to it with
// coordinates relative to its client area, also outside it.
Hwnd SetCapture(Hwnd window);
bool ReleaseCapture();
Hwnd GetCapture();

}  // namespace platform::gui
