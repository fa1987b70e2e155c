#pragma once

// Private to the windowing layer: the Qt widgets behind windows, for the
// parts of the layer that show controls, dialogs and menus with widgets of
// Qt's own.
#include <QWidget>

#include <functional>

#include "platform/gui/windows/window.h"

namespace platform::gui::qt {

// The widgets a window class supplies for one window: the frame lies in
// the parent and is shown, hidden and moved; the client receives the
// window's input and its rectangle is the client area (a scroll area's
// viewport, say). The client may be the frame.
struct WidgetParts {
  QWidget* frame = nullptr;
  QWidget* client = nullptr;
};

// Makes the widgets of a new window. The parent widget is the parent
// window's client for a child window, the owner's frame (or nullptr) for a
// top-level one, which must then be made a Qt::Window.
using WidgetFactory =
    std::function<WidgetParts(Hwnd window, QWidget* parent, const CreateStruct& create)>;

// A window class whose windows are widgets of Qt's own. Their mouse and key
// events become messages as for every window; an event whose message
// reaches DefWindowProc goes on to the widget, so a procedure changes the
// widget's behaviour only where it handles the message. Such windows get no
// kWmPaint: the widget paints itself.
bool RegisterWidgetClass(const WindowClass& windowClass, WidgetFactory factory);

// nullptr for 0 or a handle that is no window.
QWidget* ClientWidget(Hwnd window);
QWidget* FrameWidget(Hwnd window);
// The window a widget belongs to: the nearest window among the widget and
// its parents; 0 when there is none.
Hwnd WindowOfWidget(const QObject* widget);

// Places a menu bar above the client area of a top-level window the layer
// hosts (it takes the widget over; nullptr removes the bar). The client area
// shrinks by the bar's height and the window hears kWmSize.
bool SetMenuBarWidget(Hwnd window, QWidget* menuBar);

}  // namespace platform::gui::qt
