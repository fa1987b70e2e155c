/*
 * Places, sizes, shows, enables and invalidates windows by driving the Qt widgets behind their
 * handles. Most functions start from a record whose frame (the outer widget) and client (the inner
 * drawing area) both exist, and do nothing without one. Changes of place or visibility end in
 * ReportGeometry, which compares the widgets with the last reported values and sends kWmSize and
 * kWmMove for what differs. Messages run window code at once and may destroy the window, so a
 * record has to be looked up again after each send before it is used.
 */
#include "platform/gui/windows/window_geometry.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWidget>

#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/qt/window_widget.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

using qt::WindowRecord;

// The window's frame and client, or nullptr when either is missing.
WindowRecord* Placed(Hwnd window) {
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr || record->frame == nullptr || record->client == nullptr) {
    return nullptr;
  }
  return record;
}

QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Where the client area starts: in the parent's client area for a child,
// on the screen for a top-level window.
Point ClientOrigin(const WindowRecord& record) {
  const WindowRecord* parent = qt::FindWindowRecord(record.parent);
  // mapTo needs the parent's client to be an ancestor of the widget, so a top-level window, whose
  // record.parent is its owner, has to take the screen path.
  if (!IsTopLevel(record) && parent != nullptr && parent->client != nullptr) {
    const QPoint at = record.client->mapTo(parent->client, QPoint(0, 0));
    return {at.x(), at.y()};
  }
  const QPoint at = record.client->mapToGlobal(QPoint(0, 0));
  return {at.x(), at.y()};
}

// Minimized is tested first because Qt can hold both states at once: a maximized window that was
// then minimized reports kSizeMinimized.
unsigned SizeKindOf(const QWidget& frame) {
  if (frame.isMinimized()) {
    return kSizeMinimized;
  }
  return frame.isMaximized() ? kSizeMaximized : kSizeRestored;
}

// The region, in client coordinates, is added to what is already pending, and update only
// schedules the painting. The two flags are independent, so calls with and without erase can leave
// both set.
void Invalidate(WindowRecord& record, const QRegion& region, bool erase) {
  record.invalid += region;
  if (erase) {
    record.eraseRequested = true;
  } else {
    record.invalidatedWithoutErase = true;
  }
  record.client->update(region);
}

// Qt disables the widgets of owned windows with their owner's, but on the
// platform a modal dialog's owner is disabled while the dialog is not: each
// owned window keeps the state of its own.
void KeepOwnedWindowsEnabled(const WindowRecord& record) {
  // Child windows are not changed themselves but are still descended into, so that top-level
  // windows owned further down are reached too.
  for (const Hwnd dependent : record.dependents) {
    const WindowRecord* owned = qt::FindWindowRecord(dependent);
    if (owned == nullptr) {
      continue;
    }
    if (IsTopLevel(*owned) && owned->frame != nullptr) {
      owned->frame->setEnabled((owned->style & kWsDisabled) == 0);
    }
    KeepOwnedWindowsEnabled(*owned);
  }
}

// Qt keeps the resize of a hidden widget until it is shown, and with it
// the layout of its parts (a list's client area inside its border); on the
// platform a window's client area follows every move at once.
void LayOutWhileHidden(QWidget& frame) {
  if (!frame.testAttribute(Qt::WA_PendingResizeEvent)) {
    return;
  }
  // Cleared before the event is sent, so that Qt does not deliver the same pending resize again
  // when the widget is shown.
  frame.setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent resize(frame.size(), frame.size());
  QApplication::sendEvent(&frame, &resize);
}

}  // namespace

namespace qt {

void ReportGeometry(Hwnd window) {
  WindowRecord* record = Placed(window);
  if (record == nullptr || record->destroying) {
    return;
  }
  const unsigned kind = SizeKindOf(*record->frame);
  const Size size{record->client->width(), record->client->height()};
  const Point position = ClientOrigin(*record);
  const bool first = !record->geometryReported;
  const bool resized = first || kind != record->reportedSizeKind || size != record->reportedSize;
  const bool moved = first || position != record->reportedPosition;
  // The new values are stored before anything is sent: a handler that moves the window re-enters
  // this function and must compare against the current state, or it would be told of the same
  // change again.
  record->geometryReported = true;
  record->reportedSizeKind = kind;
  record->reportedSize = size;
  record->reportedPosition = position;
  if (resized) {
    SendMessage(window, kWmSize, static_cast<WParam>(kind),
                MakeLParam(static_cast<std::uint16_t>(size.width),
                           static_cast<std::uint16_t>(size.height)));
  }
  if (moved && IsWindow(window)) {
    // The casts keep the low 16 bits, so an x of -8 travels as 65528 and has to be read back as a
    // signed 16-bit value.
    SendMessage(
        window, kWmMove, 0,
        MakeLParam(static_cast<std::uint16_t>(position.x), static_cast<std::uint16_t>(position.y)));
  }
}

}  // namespace qt

Rect GetClientRect(Hwnd window) {
  const WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return {};
  }
  return {0, 0, record->client->width(), record->client->height()};
}

Rect GetWindowRect(Hwnd window) {
  const WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return {};
  }
  const QPoint at = record->frame->mapToGlobal(QPoint(0, 0));
  // Right and bottom lie one past the last pixel: a frame at x 100 with width 50 gives 100 and
  // 150.
  return {at.x(), at.y(), at.x() + record->frame->width(), at.y() + record->frame->height()};
}

Point ClientToScreen(Hwnd window, Point point) {
  const WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return point;
  }
  const QPoint at = record->client->mapToGlobal(QPoint(point.x, point.y));
  return {at.x(), at.y()};
}

Point ScreenToClient(Hwnd window, Point point) {
  const WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return point;
  }
  const QPoint at = record->client->mapFromGlobal(QPoint(point.x, point.y));
  return {at.x(), at.y()};
}

bool MoveWindow(Hwnd window, int x, int y, int width, int height, bool repaint) {
  return SetWindowPos(window, 0, x, y, width, height,
                      kSwpNoZOrder | kSwpNoActivate | (repaint ? 0u : kSwpNoRedraw));
}

// The order is geometry, stacking, size and move messages, invalidation, then visibility. A
// position or size excluded by its flag is taken from the frame as it stands, and negative sizes
// become 0.
bool SetWindowPos(Hwnd window, Hwnd insertAfter, int x, int y, int width, int height,
                  unsigned flags) {
  WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return false;
  }
  QWidget& frame = *record->frame;
  const QPoint at = (flags & kSwpNoMove) != 0 ? frame.pos() : QPoint(x, y);
  const QSize size =
      (flags & kSwpNoSize) != 0 ? frame.size() : QSize(std::max(0, width), std::max(0, height));
  if (auto* topLevel = qobject_cast<qt::TopLevelFrame*>(&frame)) {
    topLevel->Place(QRect(at, size));
  } else {
    frame.setGeometry(QRect(at, size));
  }
  LayOutWhileHidden(frame);
  if ((flags & kSwpNoZOrder) == 0) {
    // stackUnder puts the frame directly beneath a sibling; when insertAfter has no frame widget,
    // the window goes to the top instead.
    if (QWidget* above = qt::FrameWidget(insertAfter); above != nullptr) {
      frame.stackUnder(above);
    } else {
      frame.raise();
    }
  }
  qt::ReportGeometry(window);
  // The handlers of kWmSize and kWmMove may have destroyed the window, hence the second lookup
  // before the record is used again.
  if ((flags & kSwpNoRedraw) == 0 && (record = Placed(window)) != nullptr) {
    Invalidate(*record, record->client->rect(), true);
  }
  // Showing wins when both visibility flags are given.
  if ((flags & kSwpShowWindow) != 0) {
    ShowWindow(window, (flags & kSwpNoActivate) != 0 ? kSwShowNoActivate : kSwShow);
  } else if ((flags & kSwpHideWindow) != 0) {
    ShowWindow(window, kSwHide);
  }
  return true;
}

// Answers whether the window's own style had kWsVisible before the call, whatever the state of its
// parents. kWmShowWindow goes out only when that bit is about to change, and before the style or
// the widget does.
bool ShowWindow(Hwnd window, int command) {
  WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return false;
  }
  const bool wasVisible = (record->style & kWsVisible) != 0;
  const bool show = command != kSwHide;
  if (show != wasVisible) {
    SendMessage(window, kWmShowWindow, show ? 1 : 0, 0);
    record = Placed(window);
    if (record == nullptr) {
      return wasVisible;
    }
  }
  record->style = show ? (record->style | kWsVisible) : (record->style & ~kWsVisible);
  QWidget& frame = *record->frame;
  // Set on every call, so that an earlier kSwShowNoActivate does not carry over to a later
  // ordinary show.
  frame.setAttribute(Qt::WA_ShowWithoutActivating, command == kSwShowNoActivate);
  if (!show) {
    // Child windows are simply shown, whatever the minimize or maximize command; only top-level
    // frames take those states. Other commands fall through to show, which keeps a maximized frame
    // maximized.
    frame.hide();
  } else if (!IsTopLevel(*record)) {
    frame.show();
  } else if (command == kSwShowMinimized || command == kSwMinimize) {
    frame.showMinimized();
  } else if (command == kSwShowMaximized) {
    frame.showMaximized();
  } else if (command == kSwShowNormal || command == kSwRestore) {
    frame.showNormal();
  } else {
    frame.show();
  }
  qt::ReportGeometry(window);
  return wasVisible;
}

// Answers whether the window was disabled before. Enabling an already enabled window compares
// false with false and returns early, so kWmEnable is sent only for a real change.
bool EnableWindow(Hwnd window, bool enable) {
  WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return false;
  }
  const bool wasDisabled = (record->style & kWsDisabled) != 0;
  if (wasDisabled == !enable) {
    return wasDisabled;
  }
  record->style = enable ? (record->style & ~kWsDisabled) : (record->style | kWsDisabled);
  record->frame->setEnabled(enable);
  // Has to follow setEnabled, which has just passed the new state on to the owned windows'
  // widgets.
  KeepOwnedWindowsEnabled(*record);
  SendMessage(window, kWmEnable, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr && (record->style & kWsDisabled) == 0;
}

// Climbs from the window through its parents, each of which needs kWsVisible, and stops at the
// first top-level window. A visible button in a hidden dialog is therefore not visible, while a
// hidden owner does not count against a dialog.
bool IsWindowVisible(Hwnd window) {
  for (const WindowRecord* record = qt::FindWindowRecord(window); record != nullptr;
       record = qt::FindWindowRecord(record->parent)) {
    if ((record->style & kWsVisible) == 0) {
      return false;
    }
    if (IsTopLevel(*record)) {
      return true;
    }
  }
  return false;
}

bool InvalidateRect(Hwnd window, const Rect* rect, bool erase) {
  WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return false;
  }
  const QRect area = rect != nullptr ? ToQRect(*rect) : record->client->rect();
  // Clipped to the client area: with a client 120 wide, a rectangle from 100 to 200 invalidates
  // only 100 to 120.
  Invalidate(*record, area.intersected(record->client->rect()), erase);
  return true;
}

bool UpdateWindow(Hwnd window) {
  WindowRecord* record = Placed(window);
  if (record == nullptr) {
    return false;
  }
  // Paints the pending region before returning instead of waiting for the event loop. For a hidden
  // window the region stays recorded, and the answer is still true.
  if (!record->invalid.isEmpty() && record->client->isVisible()) {
    record->client->repaint(record->invalid);
  }
  return true;
}

}  // namespace platform::gui
