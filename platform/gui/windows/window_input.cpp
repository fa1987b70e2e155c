/*
 * Keeps one focus window and one capture window for the whole program and mirrors both in Qt.
 * Focus moves come from SetFocus or, once WatchQtFocus has run, from Qt's focusChanged signal;
 * both go through ChangeFocus, whose check for an unchanged focus ends the echo between the two
 * sides.
 */
#include "platform/gui/windows/window_input.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

struct InputState {
  Hwnd focus = 0;
  Hwnd capture = 0;
  // Turns null when Qt deletes the widget, so ReleaseGrab never calls a dead one.
  QPointer<QWidget> grabber;
  bool watchingQt = false;
};

InputState& Input() {
  static InputState state;
  return state;
}

// Moves the focus as the windows see it and tells both windows.
Hwnd ChangeFocus(Hwnd window) {
  const Hwnd old = Input().focus;
  if (old == window) {
    return old;
  }
  // Stored before any message goes out, so a handler that asks GetFocus sees the new window.
  Input().focus = window;
  if (IsWindow(old)) {
    SendMessage(old, kWmKillFocus, window, 0);
  }
  // The kWmKillFocus handler may itself have moved the focus or destroyed the window. If focus
  // goes from 3 to 5 and 3's handler picks 7, then 7 stays.
  if (window != 0 && Input().focus == window && IsWindow(window)) {
    SendMessage(window, kWmSetFocus, old, 0);
  }
  return old;
}

void ReleaseGrab() {
  if (Input().grabber != nullptr) {
    Input().grabber->releaseMouse();
  }
  Input().grabber = nullptr;
}

}  // namespace

namespace qt {

void WatchQtFocus() {
  if (Input().watchingQt || qApp == nullptr) {
    return;
  }
  Input().watchingQt = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    const Hwnd window = now != nullptr ? WindowOfWidget(now) : 0;
    if (now != nullptr && window == 0) {
      return;  // a widget of no window, such as a popup menu
    }
    ChangeFocus(window);
  });
}

void ForgetInputState(Hwnd window) {
  if (Input().capture == window) {
    Input().capture = 0;
    ReleaseGrab();
  }
  const Hwnd focus = Input().focus;
  // A focused descendant loses the focus too.
  if (focus == window || IsChild(window, focus)) {
    ChangeFocus(0);
  }
}

}  // namespace qt

Hwnd SetFocus(Hwnd window) {
  if (window != 0 && !IsWindow(window)) {
    return 0;
  }
  const Hwnd old = ChangeFocus(window);
  if (Input().focus != window) {
    return old;  // the window passed the focus on while it was told
  }
  if (QWidget* client = qt::ClientWidget(window)) {
    client->setFocus(Qt::OtherFocusReason);
  } else if (window == 0 && qApp != nullptr && qApp->focusWidget() != nullptr &&
             qt::WindowOfWidget(qApp->focusWidget()) != 0) {
    qApp->focusWidget()->clearFocus();
  }
  return old;
}

Hwnd GetFocus() {
  return Input().focus;
}

Hwnd SetCapture(Hwnd window) {
  const Hwnd old = Input().capture;
  if (!IsWindow(window)) {
    return old;
  }
  ReleaseGrab();
  Input().capture = window;
  QWidget* client = qt::ClientWidget(window);
  // Qt lets only visible widgets grab the mouse; for a hidden one the capture is merely recorded.
  if (client != nullptr && client->isVisible()) {
    client->grabMouse();
    Input().grabber = client;
  }
  return old;
}

bool ReleaseCapture() {
  Input().capture = 0;
  ReleaseGrab();
  return true;
}

Hwnd GetCapture() {
  return Input().capture;
}

}  // namespace platform::gui
