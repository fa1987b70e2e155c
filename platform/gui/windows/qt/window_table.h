#pragma once

// Private to the window core: what the layer keeps for each registered class
// and each window, and the crossings between handles and Qt widgets.
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"

namespace platform::gui::qt {

struct WindowClassRecord {
  WindowClass definition;
  // Empty for classes whose windows the layer shows in a widget of its own.
  WidgetFactory factory;
  int liveWindows = 0;
};

struct WindowRecord {
  Hwnd handle = 0;
  std::shared_ptr<WindowClassRecord> windowClass;
  Hwnd parent = 0;
  // Children and owned windows in the order they were made.
  std::vector<Hwnd> dependents;
  int controlId = 0;
  std::uint32_t style = 0;
  std::string text;
  std::vector<std::uint8_t> extra;
  MessageHandler* handler = nullptr;
  DialogKeyHandler* dialogKeys = nullptr;
  // Commands by virtual key (SetAcceleratorKey).
  std::map<unsigned, int> accelerators;
  bool destroying = false;

  // The frame is what lies in the parent (or on the screen) and is shown,
  // hidden and moved; the client receives the input and its rectangle is
  // the client area. They are one widget unless the window has a menu bar
  // slot.
  QPointer<QWidget> frame;
  QPointer<QWidget> client;

  // Painting marked by InvalidateRect and not yet done.
  QRegion invalid;
  bool eraseRequested = false;
  bool invalidatedWithoutErase = false;

  // What kWmSize and kWmMove told last, so that Qt's own resize and move
  // events only speak of real changes.
  bool geometryReported = false;
  unsigned reportedSizeKind = kSizeRestored;
  Size reportedSize;
  Point reportedPosition;
};

WindowRecord* FindWindowRecord(Hwnd window);
std::shared_ptr<WindowClassRecord> FindWindowClass(std::string_view name);

bool IsTopLevel(const WindowRecord& record);

// Posts the quit message once that window has been destroyed: the main
// window of a running application.
void QuitWhenDestroyed(Hwnd window);

// Sends kWmSize and kWmMove for what changed since they were last sent.
void ReportGeometry(Hwnd window);

// Called while a window is being destroyed: its timers stop, and it loses
// the focus and the capture.
void ForgetTimers(Hwnd window);
void ForgetInputState(Hwnd window);

// Follows Qt's focus so that focus given by Qt (a click on a control, the
// activation of a window) reaches the windows as kWmSetFocus and
// kWmKillFocus.
void WatchQtFocus();

// A host widget's paint event while its window answers kWmPaint: the one
// PaintSession made meanwhile paints on the widget.
class PaintInProgress {
 public:
  PaintInProgress(Hwnd window, QWidget& widget, const QRegion& region, bool erase);
  ~PaintInProgress();
  PaintInProgress(const PaintInProgress&) = delete;
  PaintInProgress& operator=(const PaintInProgress&) = delete;

  // The paint of the window that no session has taken yet, which the
  // caller takes; nullptr when there is none.
  static PaintInProgress* Claim(Hwnd window);

  QWidget& widget() const { return widget_; }
  const QRegion& region() const { return region_; }
  bool erase() const { return erase_; }

 private:
  Hwnd window_;
  QWidget& widget_;
  QRegion region_;
  bool erase_;
  bool claimed_ = false;
  PaintInProgress* outer_;
};

// Whether DefWindowProc met the message that a Qt event turned into: for
// widgets with their own behaviour the event then goes on to the widget.
class DefaultWatch {
 public:
  DefaultWatch(Hwnd window, unsigned message);
  ~DefaultWatch();
  DefaultWatch(const DefaultWatch&) = delete;
  DefaultWatch& operator=(const DefaultWatch&) = delete;
  bool reached() const { return reached_; }

  // Called by DefWindowProc; answers whether a watch was waiting for the
  // message.
  static bool Note(Hwnd window, unsigned message);

 private:
  Hwnd window_;
  unsigned message_;
  bool reached_ = false;
  DefaultWatch* outer_;
};

// Hands a mouse message that came from no Qt event to a widget of Qt's own
// as the event it stands for, so that a control clicked by a message acts
// as if clicked by the mouse. False when it is no mouse message or the
// window has no such widget.
bool DeliverToWidget(Hwnd window, unsigned message, WParam wParam, LParam lParam);

}  // namespace platform::gui::qt
