/*
 * Stands between Qt's events and the window procedures: mouse, key and close events become
 * messages sent at once, and the answers decide whether Qt's widget still sees the event. The
 * layer's own widgets pass their events in from their event functions, widgets of Qt's own through
 * an event filter. For the latter a DefaultWatch is set up around each mouse or key message, and
 * DefWindowProc marks it when the message reaches it. In the other direction, a mouse message
 * without a Qt event is made into one and let past the filter. The top-level frame also lays out
 * the menu bar and client.
 */
#include "platform/gui/windows/qt/window_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <optional>
#include <utility>

#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/qt/virtual_keys.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// Head of a list linked through outer_. Messages nest, as a procedure may cause another event
// before it returns, so one pointer to a single watch would not be enough.
DefaultWatch*& InnermostWatch() {
  static DefaultWatch* innermost = nullptr;
  return innermost;
}

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

bool IsKeyEvent(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

// Qt gives the buttons as they are after the event, so a left press carries kMkLButton and the
// release that ends it does not.
WParam MouseKeyState(const QMouseEvent& event) {
  unsigned state = 0;
  const Qt::MouseButtons buttons = event.buttons();
  if (buttons.testFlag(Qt::LeftButton)) {
    state |= kMkLButton;
  }
  if (buttons.testFlag(Qt::RightButton)) {
    state |= kMkRButton;
  }
  if (buttons.testFlag(Qt::MiddleButton)) {
    state |= kMkMButton;
  }
  if (event.modifiers().testFlag(Qt::ShiftModifier)) {
    state |= kMkShift;
  }
  if (event.modifiers().testFlag(Qt::ControlModifier)) {
    state |= kMkControl;
  }
  return static_cast<WParam>(state);
}

// The message of a mouse event; 0 for buttons the windows do not hear of.
unsigned MouseMessage(const QMouseEvent& event) {
  // A move has no button of its own and would be turned away by the button test below.
  if (event.type() == QEvent::MouseMove) {
    return kWmMouseMove;
  }
  const bool left = event.button() == Qt::LeftButton;
  if (!left && event.button() != Qt::RightButton) {
    return 0;
  }
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      return left ? kWmLButtonDown : kWmRButtonDown;
    case QEvent::MouseButtonDblClick:
      return left ? kWmLButtonDblClk : kWmRButtonDblClk;
    default:
      return left ? kWmLButtonUp : kWmRButtonUp;
  }
}

// A double click on a window whose class does not ask for them is a second
// press.
unsigned WithoutDoubleClick(Hwnd window, unsigned message) {
  const WindowRecord* record = FindWindowRecord(window);
  // An unknown window keeps its message, which SendMessage then answers with 0.
  if (record == nullptr || (record->windowClass->definition.style & kCsDblClks) != 0) {
    return message;
  }
  if (message == kWmLButtonDblClk) {
    return kWmLButtonDown;
  }
  return message == kWmRButtonDblClk ? kWmRButtonDown : message;
}

// Answers whether the event is used up. With ownBehaviour it is in every case, even for a button
// that makes no message; otherwise such an event is left to the widget.
bool TranslateMouse(Hwnd window, QWidget* source, const QMouseEvent& event, bool ownBehaviour) {
  unsigned message = MouseMessage(event);
  if (message == 0) {
    return ownBehaviour;
  }
  // The capture takes every mouse message, wherever the mouse is.
  const Hwnd target = GetCapture() != 0 ? GetCapture() : window;
  // The window that gets the message decides about double clicks, so the class asked is that of
  // the capturing window.
  message = WithoutDoubleClick(target, message);
  // The position is relative to the source widget, which may be the frame or a widget of another
  // window than the target; the way over the screen puts it into the target's client coordinates.
  const QPoint global = source->mapToGlobal(event.position().toPoint());
  const Point at = ScreenToClient(target, {global.x(), global.y()});
  const DefaultWatch watch(target, message);
  // Under capture the mouse may be left of or above the client area. The cast keeps the low 16
  // bits of a negative coordinate, so -3 is packed as 0xFFFD.
  SendMessage(target, message, MouseKeyState(event),
              MakeLParam(static_cast<std::uint16_t>(at.x), static_cast<std::uint16_t>(at.y)));
  // A message that went to another window by capture also uses the event up: the widget under the
  // mouse must not react to a drag that belongs elsewhere.
  return ownBehaviour || target != window || !watch.reached();
}

// Gives the Windows-1252 code of the typed character, or 0 when the key types nothing or more than
// one byte. Going through unsigned char keeps codes from 0x80 up positive.
unsigned CharacterOf(const QKeyEvent& event) {
  const std::string text = FromQString(event.text());
  return text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

// The key-data long parameter: repeat count 1, bit 29 with Alt, bit 30 when
// the key was down before, bit 31 on release.
LParam KeyData(const QKeyEvent& event) {
  // A first press without Alt gives 0x00000001, a repeated one 0x40000001 and a release
  // 0xC0000001.
  std::uint32_t data = 1;
  if (event.modifiers().testFlag(Qt::AltModifier)) {
    data |= 1u << 29;
  }
  if (event.isAutoRepeat() || event.type() == QEvent::KeyRelease) {
    data |= 1u << 30;
  }
  if (event.type() == QEvent::KeyRelease) {
    data |= 1u << 31;
  }
  return static_cast<LParam>(data);
}

// Climbs from the window itself to the nearest one with a dialog key handler. A top-level window
// is still tested but ends the climb, so that keys in an owned window do not reach the dialog of
// its owner.
Hwnd DialogOf(Hwnd window) {
  for (const WindowRecord* record = FindWindowRecord(window); record != nullptr;
       record = FindWindowRecord(record->parent)) {
    if (record->dialogKeys != nullptr) {
      return record->handle;
    }
    if (IsTopLevel(*record)) {
      break;
    }
  }
  return 0;
}

// Whether the keystroke belongs to the dialog rather than to the control,
// by the control's answer to kWmGetDialogCode.
bool DialogClaims(Hwnd control, const KeyStroke& key) {
  if (key.alt && key.character != 0) {
    return true;  // mnemonics
  }
  // The control may answer differently for each key, as the key goes along in wParam.
  const auto code = static_cast<unsigned>(
      SendMessage(control, kWmGetDialogCode, static_cast<WParam>(key.virtualKey), 0));
  if ((code & kDlgcWantAllKeys) != 0) {
    return false;
  }
  switch (key.virtualKey) {
    case kVkTab:
      return (code & kDlgcWantTab) == 0;
    case kVkLeft:
    case kVkRight:
    case kVkUp:
    case kVkDown:
      return (code & kDlgcWantArrows) == 0;
    case kVkReturn:
    case kVkEscape:
      return true;
    default:
      // Codes below 0x20 are control characters and stay with the control. A letter goes to the
      // dialog when the control, a button for instance, does not ask for characters.
      return key.character >= 0x20 && (code & kDlgcWantChars) == 0;
  }
}

// Sends the command of an accelerator of the key's top-level window;
// false when the key is none.
bool SendAccelerator(Hwnd window, const KeyStroke& key) {
  // Accelerators are bare keys; with Shift, Ctrl or Alt held the key goes on its usual way.
  if (key.shift || key.control || key.alt) {
    return false;
  }
  const WindowRecord* record = FindWindowRecord(window);
  // Accelerators are looked up in the top-level window alone, so the same keys work whichever of
  // its children has the focus.
  while (record != nullptr && !IsTopLevel(*record)) {
    record = FindWindowRecord(record->parent);
  }
  if (record == nullptr) {
    return false;
  }
  const auto found = record->accelerators.find(key.virtualKey);
  if (found == record->accelerators.end()) {
    return false;
  }
  SendMessage(record->handle, kWmCommand, static_cast<WParam>(found->second), 0);
  return true;
}

// True when the dialog's handler used the keystroke; the control then hears neither kWmKeyDown nor
// kWmChar.
bool OfferToDialog(Hwnd window, const KeyStroke& key) {
  const Hwnd dialog = DialogOf(window);
  if (dialog == 0 || !DialogClaims(window, key)) {
    return false;
  }
  // The record is looked up again because DialogClaims sends a message, and the procedure that
  // answers it may have destroyed the dialog or removed its handler.
  const WindowRecord* record = FindWindowRecord(dialog);
  return record != nullptr && record->dialogKeys != nullptr &&
         record->dialogKeys->HandleDialogKey(dialog, window, key);
}

// Sends the message and answers whether it reached DefWindowProc.
bool SendWatched(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  const DefaultWatch watch(window, message);
  SendMessage(window, message, wParam, lParam);
  return watch.reached();
}

// A press is offered to the accelerators, then to the dialog, and then becomes kWmKeyDown followed
// by kWmChar if it types something. A release becomes kWmKeyUp alone.
bool TranslateKey(Hwnd window, const QKeyEvent& event, bool ownBehaviour) {
  const unsigned virtualKey = VirtualKeyOf(event);
  if (event.type() == QEvent::KeyRelease) {
    // Qt can report a held key as pairs of release and press. The repeated releases are dropped,
    // so the window hears a row of kWmKeyDown and one kWmKeyUp at the end.
    if (event.isAutoRepeat() || virtualKey == 0) {
      return ownBehaviour;
    }
    const bool defaulted =
        SendWatched(window, kWmKeyUp, static_cast<WParam>(virtualKey), KeyData(event));
    return ownBehaviour || !defaulted;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // The Delete key types nothing on the platform, where Qt gives it DEL.
  const unsigned character = virtualKey == kVkDelete ? 0 : CharacterOf(event);
  const KeyStroke key{virtualKey, character, modifiers.testFlag(Qt::ShiftModifier),
                      modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
  if (SendAccelerator(window, key) || OfferToDialog(window, key)) {
    return true;
  }
  // Both start as true so that a message that is not sent counts as left to the default: a key
  // with neither code nor character goes on to the widget.
  bool keyDefaulted = true;
  bool characterDefaulted = true;
  if (virtualKey != 0) {
    keyDefaulted = SendWatched(window, kWmKeyDown, static_cast<WParam>(virtualKey), KeyData(event));
  }
  // The procedure may have destroyed the window on kWmKeyDown, hence the second look. Characters
  // typed with Alt make no kWmChar.
  if (key.character != 0 && !key.alt && IsWindow(window)) {
    characterDefaulted =
        SendWatched(window, kWmChar, static_cast<WParam>(key.character), KeyData(event));
  }
  // One Qt event stands behind both messages, so handling either of them keeps the whole key press
  // from the widget.
  return ownBehaviour || !(keyDefaulted && characterDefaulted);
}

// The event DeliverToWidget hands to a widget, which its filter lets pass.
QEvent*& PassingEvent() {
  static QEvent* passing = nullptr;
  return passing;
}

// What a QMouseEvent needs beside its position; held is the state of the buttons after the event,
// as Qt reports it.
struct SynthesizedMouse {
  QEvent::Type type;
  Qt::MouseButton button;
  Qt::MouseButtons held;
  Qt::KeyboardModifiers modifiers;
};

// Gives nothing for a message that is not about the mouse. The button of the message overrides
// keyState: kWmLButtonDown with a keyState of 0 still holds the left button, and kWmLButtonUp with
// kMkLButton set does not.
std::optional<SynthesizedMouse> MouseEventFor(unsigned message, WParam keyState) {
  Qt::MouseButtons held;
  held.setFlag(Qt::LeftButton, (keyState & kMkLButton) != 0);
  held.setFlag(Qt::RightButton, (keyState & kMkRButton) != 0);
  held.setFlag(Qt::MiddleButton, (keyState & kMkMButton) != 0);
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, (keyState & kMkShift) != 0);
  modifiers.setFlag(Qt::ControlModifier, (keyState & kMkControl) != 0);
  switch (message) {
    case kWmMouseMove:
      return SynthesizedMouse{QEvent::MouseMove, Qt::NoButton, held, modifiers};
    case kWmLButtonDown:
      return SynthesizedMouse{QEvent::MouseButtonPress, Qt::LeftButton, held | Qt::LeftButton,
                              modifiers};
    case kWmLButtonUp:
      return SynthesizedMouse{QEvent::MouseButtonRelease, Qt::LeftButton, held & ~Qt::LeftButton,
                              modifiers};
    case kWmLButtonDblClk:
      return SynthesizedMouse{QEvent::MouseButtonDblClick, Qt::LeftButton, held | Qt::LeftButton,
                              modifiers};
    case kWmRButtonDown:
      return SynthesizedMouse{QEvent::MouseButtonPress, Qt::RightButton, held | Qt::RightButton,
                              modifiers};
    case kWmRButtonUp:
      return SynthesizedMouse{QEvent::MouseButtonRelease, Qt::RightButton, held & ~Qt::RightButton,
                              modifiers};
    case kWmRButtonDblClk:
      return SynthesizedMouse{QEvent::MouseButtonDblClick, Qt::RightButton, held | Qt::RightButton,
                              modifiers};
    default:
      return std::nullopt;
  }
}

// Whether a mouse move the host hears lies over a child window that takes
// the mouse itself: Qt hands on the moves a control's widget leaves alone,
// but the mouse belongs to the window under it, unless that is a static
// control (which lets the mouse through to its parent) or disabled.
bool OverChildWindow(const QWidget& host, const QMouseEvent& event) {
  // While a button is down the moves belong to the widget where it was pressed, even over a child.
  if (event.buttons() != Qt::NoButton) {
    return false;
  }
  const QWidget* under = host.childAt(event.position().toPoint());
  const Hwnd child = under != nullptr ? WindowOfWidget(under) : 0;
  // A widget inside the host that shows no window of its own leads back to the host, which then
  // keeps the move.
  return child != 0 && child != WindowOfWidget(&host) && IsWindowEnabled(child) &&
         GetClassName(child) != kStaticClass;
}

// The close box of a top-level window asks as the system menu's Close did.
void RequestClose(Hwnd window) {
  // Going through kWmSysCommand gives the procedure two chances to refuse, here and at the
  // kWmClose that DefWindowProc sends next; left to the default, the window is destroyed.
  SendMessage(window, kWmSysCommand, kScClose, 0);
}

}  // namespace

// Puts the watch on top of the list. Watches must end in the reverse order of their making, which
// holds as long as they are local variables.
DefaultWatch::DefaultWatch(Hwnd window, unsigned message)
    : window_(window), message_(message), outer_(InnermostWatch()) {
  InnermostWatch() = this;
}

DefaultWatch::~DefaultWatch() {
  InnermostWatch() = outer_;
}

// Searches from the innermost watch outwards, since the message may be handled while others are
// under way. With two watches for the same window and message the inner one is marked. True tells
// DefWindowProc that the Qt event will go on to the widget by itself, so it must not deliver a
// second one.
bool DefaultWatch::Note(Hwnd window, unsigned message) {
  for (DefaultWatch* watch = InnermostWatch(); watch != nullptr; watch = watch->outer_) {
    if (watch->window_ == window && watch->message_ == message) {
      watch->reached_ = true;
      return true;
    }
  }
  return false;
}

bool DeliverToWidget(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  QWidget* client = ClientWidget(window);
  const std::optional<SynthesizedMouse> mouse = MouseEventFor(message, wParam);
  if (client == nullptr || !mouse.has_value()) {
    return false;
  }
  const QPointF at(PointX(lParam), PointY(lParam));
  QMouseEvent event(mouse->type, at, client->mapToGlobal(at), mouse->button, mouse->held,
                    mouse->modifiers);
  QEvent*& passing = PassingEvent();
  // The filter compares addresses, so this one event passes while other events it sets off are
  // still translated. Without it the filter would send the message again and the two would call
  // each other without end. The outer event is put back afterwards because deliveries can nest.
  QEvent* const outer = std::exchange(passing, &event);
  QApplication::sendEvent(client, &event);
  passing = outer;
  return true;
}

bool TranslateEvent(Hwnd window, QWidget* source, QEvent* event, bool ownBehaviour) {
  if (IsMouseEvent(event->type())) {
    return TranslateMouse(window, source, static_cast<const QMouseEvent&>(*event), ownBehaviour);
  }
  if (IsKeyEvent(event->type())) {
    return TranslateKey(window, static_cast<const QKeyEvent&>(*event), ownBehaviour);
  }
  if (event->type() == QEvent::Close) {
    // An ignored close leaves the widget open; whether the window goes is up to its answer to the
    // request.
    event->ignore();
    RequestClose(window);
    return true;
  }
  return false;
}

// Tracking lets moves arrive without a button held, and the focus policy keeps a click from moving
// Qt's focus before the procedure decides. As an opaque widget it is not cleared by Qt before
// painting; erasing is left to the window's paint.
HostWidget::HostWidget(Hwnd window, QWidget* parent) : QWidget(parent), window_(window) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool HostWidget::event(QEvent* event) {
  // Compared with window_ and not with 0: once this widget is untied, the search climbs on and may
  // find the parent window.
  if (WindowOfWidget(this) != window_) {
    return QWidget::event(event);  // the window is gone; the widget goes soon
  }
  if (event->type() == QEvent::MouseMove &&
      OverChildWindow(*this, static_cast<const QMouseEvent&>(*event))) {
    return true;
  }
  if (IsMouseEvent(event->type()) || IsKeyEvent(event->type())) {
    // A disabled window hears nothing from the mouse and the keyboard.
    if (isEnabled()) {
      TranslateEvent(window_, this, event, true);
    }
    return true;
  }
  // The base class goes first, so that the widget has dealt with its new geometry before the
  // window hears of it.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    ReportGeometry(window_);
  }
  return handled;
}

void HostWidget::paintEvent(QPaintEvent* event) {
  WindowRecord* record = FindWindowRecord(window_);
  if (record == nullptr || WindowOfWidget(this) != window_) {
    return;
  }
  // Qt's own exposures come without a word about erasing: they erase.
  const bool erase = record->eraseRequested || !record->invalidatedWithoutErase;
  // Has to live until SendMessage returns: the session that the procedure opens on kWmPaint claims
  // it to find this widget and region.
  const PaintInProgress paint(window_, *this, event->region(), erase);
  SendMessage(window_, kWmPaint, 0, 0);
}

TopLevelFrame::TopLevelFrame(QWidget* owner) : QWidget(owner, Qt::Window) {}

// A style without kWsPopup leaves the desktop's usual decorations and a size the user can change.
void TopLevelFrame::SetFrameStyle(std::uint32_t style) {
  if ((style & kWsPopup) == 0) {
    return;
  }
  fixedSize_ = (style & kWsThickFrame) == 0;
  // Compared with the whole mask, so a style with part of the caption's bits counts as having
  // none.
  if ((style & kWsCaption) != kWsCaption) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    return;
  }
  // CustomizeWindowHint switches off Qt's default decorations, leaving those named here. The
  // minimize and maximize boxes count only together with the system menu.
  Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if ((style & kWsSysMenu) != 0) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & kWsMinimizeBox) != 0) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((style & kWsMaximizeBox) != 0) {
      flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  setWindowFlags(flags);
}

void TopLevelFrame::Place(const QRect& rect) {
  // Comes before setGeometry, as the size fixed by an earlier call would otherwise hold the frame
  // to the old size.
  if (fixedSize_) {
    setFixedSize(rect.size());
  }
  setGeometry(rect);
  // Qt holds back the resize event of a hidden widget until it is shown, so the client is laid out
  // here without waiting for it.
  LayOut();
}

void TopLevelFrame::SetClient(QWidget* client) {
  client_ = client;
  LayOut();
}

void TopLevelFrame::SetMenuBar(QWidget* menuBar) {
  // Setting the same bar again keeps it. An old one is deleted later, since the call may come from
  // one of its own menus.
  if (menuBar_ != nullptr && menuBar_ != menuBar) {
    menuBar_->deleteLater();
  }
  menuBar_ = menuBar;
  if (menuBar_ != nullptr) {
    menuBar_->setParent(this);
    // setParent hides a widget, so the bar must be shown again.
    menuBar_->show();
  }
  LayOut();
}

// With a frame 300 high and a bar of 20, the client starts at y 20 and is 280 high; a frame lower
// than its bar leaves a client of height 0. A bar counts unless hidden itself, so the layout is
// right before the frame is shown.
void TopLevelFrame::LayOut() {
  int barHeight = 0;
  if (menuBar_ != nullptr && !menuBar_->isHidden()) {
    barHeight = menuBar_->heightForWidth(width());
    // heightForWidth answers -1 for a widget whose height does not depend on its width.
    if (barHeight <= 0) {
      barHeight = menuBar_->sizeHint().height();
    }
    menuBar_->setGeometry(0, 0, width(), barHeight);
  }
  if (client_ != nullptr) {
    client_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
  }
}

bool TopLevelFrame::event(QEvent* event) {
  const Hwnd window = WindowOfWidget(this);
  // Keys reach the frame when no widget of the window has Qt's focus: they
  // are the top-level window's.
  if (window != 0 && (event->type() == QEvent::Close || IsKeyEvent(event->type()))) {
    if (event->type() == QEvent::Close) {
      event->ignore();  // Qt hides a window whose close it accepts
    }
    if (isEnabled()) {
      TranslateEvent(window, this, event, true);
    }
    return true;
  }
  const bool handled = QWidget::event(event);
  if (window != 0 && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                      event->type() == QEvent::WindowStateChange)) {
    if (event->type() == QEvent::Resize) {
      // The client is laid out first, so that the geometry reported next is the new one.
      LayOut();
    }
    ReportGeometry(window);
  }
  return handled;
}

// False lets the event go on to the widget. Geometry events are reported and then passed on, and
// an event made by DeliverToWidget passes untouched, as its message has already been through the
// procedure.
bool WidgetEventFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const Hwnd window = WindowOfWidget(watched);
  if (widget == nullptr || window == 0 || event == PassingEvent()) {
    return false;
  }
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
      event->type() == QEvent::WindowStateChange) {
    ReportGeometry(window);
    return false;
  }
  // A mouse event the client leaves alone travels on to the frame: it was
  // heard once already.
  if (IsMouseEvent(event->type()) && widget != ClientWidget(window)) {
    return false;
  }
  return TranslateEvent(window, widget, event, false);
}

}  // namespace platform::gui::qt
