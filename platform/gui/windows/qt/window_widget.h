#pragma once

// Private to the window core: the widgets that show windows of registered
// classes, and the translation of Qt's events into window messages.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

#include "platform/gui/gui_types.h"

namespace platform::gui::qt {

// The client area of a window whose procedure paints it.
class HostWidget : public QWidget {
  Q_OBJECT

 public:
  HostWidget(Hwnd window, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Hwnd window_;
};

// The outer widget of a top-level window: a menu bar slot above the client.
class TopLevelFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TopLevelFrame(QWidget* owner);

  // The decorations the desktop gives the window, by its style: see
  // kWsPopup. Called before the frame is first shown.
  void SetFrameStyle(std::uint32_t style);
  // Moves and sizes the frame; a window without a sizing border keeps the
  // size given here against the user.
  void Place(const QRect& rect);
  void SetClient(QWidget* client);
  void SetMenuBar(QWidget* menuBar);
  // Places the menu bar and the client; the client takes what the bar
  // leaves.
  void LayOut();

 protected:
  bool event(QEvent* event) override;

 private:
  QPointer<QWidget> client_;
  QPointer<QWidget> menuBar_;
  bool fixedSize_ = false;
};

// Watches a widget of Qt's own that shows a window and turns its events
// into the window's messages.
class WidgetEventFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Turns a mouse, key or close event on one of a window's widgets into
// messages. Answers whether the event is used up: always for the layer's
// own widgets; for widgets of Qt's own only when the window handled the
// message itself rather than leaving it to DefWindowProc.
bool TranslateEvent(Hwnd window, QWidget* source, QEvent* event, bool ownBehaviour);

}  // namespace platform::gui::qt
