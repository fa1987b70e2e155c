/*
 * Gives a window's paint handler a device context limited to the area being painted. A
 * PaintInProgress object stands for each running paint and links to the one outside it, so nested
 * paints form a stack. A PaintSession claims the paint of its window from that stack, or draws
 * into a throwaway image when there is none. It then marks the window as valid and, if asked, has
 * the background erased.
 */
#include "platform/gui/windows/paint_session.h"

#include <QImage>
#include <QPainter>

#include <optional>

#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

qt::PaintInProgress*& Innermost() {
  static qt::PaintInProgress* innermost = nullptr;
  return innermost;
}

void Validate(Hwnd window) {
  if (qt::WindowRecord* record = qt::FindWindowRecord(window)) {
    record->invalid = QRegion();
    record->eraseRequested = false;
    record->invalidatedWithoutErase = false;
  }
}

}  // namespace

namespace qt {

PaintInProgress::PaintInProgress(Hwnd window, QWidget& widget, const QRegion& region, bool erase)
    : window_(window), widget_(widget), region_(region), erase_(erase), outer_(Innermost()) {
  Innermost() = this;
}

PaintInProgress::~PaintInProgress() {
  // Restores the enclosing paint, so these objects must be destroyed in the reverse of the order
  // they were made.
  Innermost() = outer_;
}

PaintInProgress* PaintInProgress::Claim(Hwnd window) {
  for (PaintInProgress* paint = Innermost(); paint != nullptr; paint = paint->outer_) {
    // Each paint is claimed once: a second session for the same window during one paint finds
    // nothing and draws nowhere.
    if (paint->window_ == window && !paint->claimed_) {
      paint->claimed_ = true;
      return paint;
    }
  }
  return nullptr;
}

}  // namespace qt

struct PaintSession::State {
  // A session outside a paint event draws here, and nothing shows.
  std::optional<QImage> nowhere;
  // Members are destroyed in reverse order: the device context before its painter, and the painter
  // before the image it may draw on.
  std::optional<QPainter> painter;
  std::optional<qt::PainterDeviceContext> dc;
  Rect rect;
  bool erase = false;
};

PaintSession::PaintSession(Hwnd window) : state_(std::make_unique<State>()) {
  qt::PaintInProgress* paint = qt::PaintInProgress::Claim(window);
  if (paint != nullptr) {
    state_->painter.emplace(&paint->widget());
    state_->painter->setClipRegion(paint->region());
    const QRect bounds = paint->region().boundingRect();
    // Right and bottom lie just past the area: left 10 and width 20 give 30, where QRect::right()
    // would give 29.
    state_->rect = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                    bounds.top() + bounds.height()};
  } else {
    state_->nowhere.emplace(1, 1, QImage::Format_RGB32);
    state_->painter.emplace(&*state_->nowhere);
  }
  state_->dc.emplace(*state_->painter);
  // Comes before the erase message, so an area that its handler invalidates stays marked for a
  // later paint.
  Validate(window);
  if (paint != nullptr && paint->erase()) {
    const MessagePointer dcParam(&*state_->dc);
    // An answer of 0 means the handler did not erase, so erase() then tells the painter to do it.
    state_->erase =
        SendMessage(window, kWmEraseBackground, static_cast<WParam>(dcParam.param()), 0) == 0;
  }
}

PaintSession::~PaintSession() = default;

DeviceContext& PaintSession::dc() {
  return *state_->dc;
}

Rect PaintSession::paintRect() const {
  return state_->rect;
}

bool PaintSession::erase() const {
  return state_->erase;
}

}  // namespace platform::gui
