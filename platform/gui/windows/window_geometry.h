#pragma once

#include "platform/gui/gui_types.h"

// Where windows lie, how large they are, whether they show, and which of
// their parts wait to be painted.
namespace platform::gui {

// The word parameter of kWmSize.
enum SizeKind : unsigned {
  kSizeRestored = 0,
  kSizeMinimized = 1,
  kSizeMaximized = 2,
};

// ShowWindow commands.
enum ShowCommand : int {
  kSwHide = 0,
  kSwShowNormal = 1,
  kSwShowMinimized = 2,
  kSwShowMaximized = 3,
  kSwShowNoActivate = 4,
  kSwShow = 5,
  kSwMinimize = 6,
  kSwRestore = 9,
};

// SetWindowPos flags.
enum WindowPosFlags : unsigned {
  kSwpNoSize = 0x0001,
  kSwpNoMove = 0x0002,
  kSwpNoZOrder = 0x0004,
  kSwpNoRedraw = 0x0008,
  kSwpNoActivate = 0x0010,
  kSwpShowWindow = 0x0040,
  kSwpHideWindow = 0x0080,
};

// The client rectangle starts at 0,0. The window rectangle is in screen
// coordinates.
Rect GetClientRect(Hwnd window);
Rect GetWindowRect(Hwnd window);
Point ClientToScreen(Hwnd window, Point point);
Point ScreenToClient(Hwnd window, Point point);
// Position in the parent's client area (screen for top-level windows) and
// size; sends kWmMove and kWmSize when they change. Without repaint the
// window is not invalidated.
bool MoveWindow(Hwnd window, int x, int y, int width, int height, bool repaint);
bool SetWindowPos(Hwnd window, Hwnd insertAfter, int x, int y, int width, int height,
                  unsigned flags);

// Answers whether the window was visible before.
bool ShowWindow(Hwnd window, int command);
// Answers whether the window was disabled before; sends kWmEnable on a
// change.
bool EnableWindow(Hwnd window, bool enable);
bool IsWindowEnabled(Hwnd window);
// Visible when it and every parent have kWsVisible.
bool IsWindowVisible(Hwnd window);

// Marks the rectangle (the whole client area for nullptr) for painting;
// with erase, the next BeginPaint sends kWmEraseBackground first.
bool InvalidateRect(Hwnd window, const Rect* rect, bool erase);
// Paints what is marked at once instead of when the loop gets to it.
bool UpdateWindow(Hwnd window);

}  // namespace platform::gui
