/*
 * Keeps the table of windows by handle and carries each window from creation through its messages
 * to destruction. A message is a direct call: it goes to the window's handler if one is set, else
 * to its class's procedure, and what these leave alone ends in DefWindowProc. Any such call may
 * destroy windows, so records are looked up again by handle after sending. Destruction runs over
 * the tree twice, first announcing it from the top down, then freeing from the bottom up. Widgets
 * carry their window's handle as a property, which leads from a Qt event back to the table.
 */
#include "platform/gui/windows/window.h"

#include <QVariant>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/qt/window_widget.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

using qt::WindowRecord;

// The property that ties a widget to the window it shows.
constexpr char kWindowProperty[] = "voldexWindow";

// The map owns the records. Each lies in its own allocation, so a pointer to one stays good while
// others come and go, until FreeWindow removes it.
std::map<Hwnd, std::unique_ptr<WindowRecord>>& Windows() {
  static std::map<Hwnd, std::unique_ptr<WindowRecord>> windows;
  return windows;
}

Hwnd& QuitWindow() {
  static Hwnd window = 0;
  return window;
}

// Handles count upwards and wrap, passing over the ones in use, so that a
// handle just freed is not handed out again at once.
Hwnd NextHandle() {
  static Hwnd last = 0;
  auto& windows = Windows();
  // With all 65535 handles in use the loop below would never end.
  if (windows.size() >= 0xFFFF) {
    return 0;
  }
  do {
    // After 0xFFFF comes 1: 0 stands for no window and is never handed out.
    last = static_cast<Hwnd>(last == 0xFFFF ? 1 : last + 1);
  } while (windows.contains(last));
  return last;
}

void TieWidget(QWidget* widget, Hwnd window) {
  if (widget != nullptr) {
    widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<uint>(window)));
  }
}

// A child lies in the parent's client area and is placed relative to it, below a menu bar if there
// is one. An owned window belongs to the frame of its owner.
QWidget* ParentWidget(const WindowRecord* parent, bool child) {
  if (parent == nullptr) {
    return nullptr;
  }
  return child ? parent->client.data() : parent->frame.data();
}

// Makes the frame and client of a new window and places them.
bool MakeWidgets(WindowRecord& record, const WindowRecord* parent, const CreateStruct& create) {
  const bool child = (record.style & kWsChild) != 0;
  QWidget* parentWidget = ParentWidget(parent, child);
  if (record.windowClass->factory) {
    const qt::WidgetParts parts = record.windowClass->factory(record.handle, parentWidget, create);
    record.frame = parts.frame;
    // A factory that names no client uses one widget for both parts.
    record.client = parts.client != nullptr ? parts.client : parts.frame;
    if (record.frame == nullptr) {
      return false;
    }
    // Owned by the frame, so it goes when the frame does; one filter serves both widgets.
    auto* filter = new qt::WidgetEventFilter(record.frame);
    record.frame->installEventFilter(filter);
    if (record.client != record.frame) {
      record.client->installEventFilter(filter);
    }
    record.client->setMouseTracking(true);
  } else if (child) {
    auto* host = new qt::HostWidget(record.handle, parentWidget);
    record.frame = host;
    record.client = host;
  } else {
    auto* frame = new qt::TopLevelFrame(parentWidget);
    frame->SetFrameStyle(record.style);
    auto* host = new qt::HostWidget(record.handle, frame);
    frame->SetClient(host);
    frame->setWindowTitle(qt::ToQString(record.text));
    record.frame = frame;
    record.client = host;
  }
  // Both are tied because either may receive an event; widgets inside them find the window by
  // climbing to their parents.
  TieWidget(record.frame, record.handle);
  TieWidget(record.client, record.handle);
  if (const Cursor* cursor = record.windowClass->definition.cursor) {
    record.client->setCursor(qt::ToQCursor(*cursor));
  }
  // Hiding it explicitly keeps a child from appearing along with its parent; it waits for
  // ShowWindow.
  record.frame->setVisible(false);
  record.frame->setEnabled((record.style & kWsDisabled) == 0);
  const QRect rect(create.rect.left, create.rect.top, create.rect.Width(), create.rect.Height());
  if (auto* frame = qobject_cast<qt::TopLevelFrame*>(record.frame.data())) {
    frame->Place(rect);
  } else {
    record.frame->setGeometry(rect);
  }
  return true;
}

// First pass of a destruction: the window hears kWmDestroy before its dependents do, while they
// all still exist and can be asked for their texts or state.
void SendDestroy(Hwnd window) {
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return;
  }
  // Set before any message goes out: from here DestroyWindow refuses this window and CreateWindow
  // refuses it as a parent.
  record->destroying = true;
  if (record->frame != nullptr) {
    record->frame->setVisible(false);
  }
  qt::ForgetInputState(window);
  SendMessage(window, kWmDestroy, 0, 0);
  record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return;
  }
  // Runs over a copy because a procedure may destroy a sibling meanwhile, which changes the list;
  // a handle gone by then is skipped by the lookup.
  for (const Hwnd dependent : std::vector<Hwnd>(record->dependents)) {
    SendDestroy(dependent);
  }
}

// Clears the inner widgets too, as a window further down may have tied them.
void Untie(QWidget* widget) {
  if (widget == nullptr) {
    return;
  }
  widget->setProperty(kWindowProperty, QVariant());
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    child->setProperty(kWindowProperty, QVariant());
  }
}

// Second pass: dependents are freed before the window itself, so each one still finds its parent
// in the table. kWmNcDestroy is the last message a window gets.
void FreeWindow(Hwnd window) {
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return;
  }
  for (const Hwnd dependent : std::vector<Hwnd>(record->dependents)) {
    FreeWindow(dependent);
  }
  SendMessage(window, kWmNcDestroy, 0, 0);
  record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return;
  }
  qt::ForgetTimers(window);
  if (WindowRecord* parent = qt::FindWindowRecord(record->parent)) {
    std::erase(parent->dependents, window);
  }
  --record->windowClass->liveWindows;
  // Taken out of the table but kept alive to the end of the function, as its widgets and parent
  // handle are still needed; for everyone else the handle is no window from here on.
  std::unique_ptr<WindowRecord> freed = std::move(Windows()[window]);
  Windows().erase(window);
  // The widgets may be inside one of their own event handlers now: they
  // leave when the loop comes back, answering for no window meanwhile.
  Untie(freed->frame);
  Untie(freed->client);
  // Only the first window of a destroyed tree goes itself; the widgets of
  // the others are its Qt children and go with it.
  const WindowRecord* parent = qt::FindWindowRecord(freed->parent);
  if (freed->frame != nullptr && (parent == nullptr || !parent->destroying)) {
    freed->frame->deleteLater();
  }
  if (QuitWindow() == window) {
    // Cleared before posting, so that a later window given the same handle does not end the
    // program.
    QuitWindow() = 0;
    PostMessage(0, kWmQuit, 0, 0);
  }
}

// A null text empties the stored one. Only top-level windows pass it on to Qt, as a title.
bool StoreText(WindowRecord& record, const char* text) {
  record.text = text != nullptr ? text : "";
  if (IsTopLevel(record) && record.frame != nullptr) {
    record.frame->setWindowTitle(qt::ToQString(record.text));
  }
  return true;
}

// Copies at most size - 1 bytes and always ends them with a zero: "Window" with size 5 gives
// "Wind" and the answer 4. The buffer must have room for size bytes.
LResult CopyText(const WindowRecord& record, WParam size, LParam buffer) {
  char* target = ParamAs<char>(buffer);
  if (target == nullptr || size == 0) {
    return 0;
  }
  const std::size_t length = std::min<std::size_t>(record.text.size(), size - 1u);
  std::memcpy(target, record.text.data(), length);
  target[length] = '\0';
  return static_cast<LResult>(length);
}

// Answers 1 when the background was filled and 0 when it was not, for a hollow brush or without a
// device context.
LResult EraseBackground(const WindowRecord& record, WParam dcToken) {
  const Brush& background = record.windowClass->definition.background;
  DeviceContext* dc = ParamAs<DeviceContext>(dcToken);
  if (background.hollow || dc == nullptr) {
    return 0;
  }
  dc->FillRect(GetClientRect(record.handle), background);
  return 1;
}

// The whole value has to fit, not just its first byte: with 6 extra bytes a 4-byte value may start
// at 2 but not at 3.
template <typename T>
bool InExtra(const WindowRecord* record, int offset) {
  return record != nullptr && offset >= 0 &&
         static_cast<std::size_t>(offset) + sizeof(T) <= record->extra.size();
}

// Puts the value together from its low byte up, so the bytes 34 12 read as 0x1234 on any machine
// and at any offset. Outside the extra bytes the answer is 0, which looks the same as a stored 0.
template <typename T>
T ReadExtra(Hwnd window, int offset) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  if (!InExtra<T>(record, offset)) {
    return 0;
  }
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value |= static_cast<std::uint32_t>(record->extra[offset + i]) << (8 * i);
  }
  return static_cast<T>(value);
}

// Answers the former value. Outside the extra bytes nothing is written and the answer is 0.
template <typename T>
T WriteExtra(Hwnd window, int offset, T value) {
  const T old = ReadExtra<T>(window, offset);
  WindowRecord* record = qt::FindWindowRecord(window);
  if (!InExtra<T>(record, offset)) {
    return 0;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    record->extra[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return old;
}

}  // namespace

namespace qt {

// The pointer is good until the window is freed, so a caller that sends a message must look the
// record up again before using it further.
WindowRecord* FindWindowRecord(Hwnd window) {
  auto& windows = Windows();
  const auto found = windows.find(window);
  return found == windows.end() ? nullptr : found->second.get();
}

bool IsTopLevel(const WindowRecord& record) {
  return (record.style & kWsChild) == 0;
}

QWidget* ClientWidget(Hwnd window) {
  const WindowRecord* record = FindWindowRecord(window);
  return record != nullptr ? record->client.data() : nullptr;
}

QWidget* FrameWidget(Hwnd window) {
  const WindowRecord* record = FindWindowRecord(window);
  return record != nullptr ? record->frame.data() : nullptr;
}

Hwnd WindowOfWidget(const QObject* widget) {
  for (const QObject* at = widget; at != nullptr; at = at->parent()) {
    const QVariant tie = at->property(kWindowProperty);
    if (tie.isValid()) {
      const auto window = static_cast<Hwnd>(tie.toUInt());
      // The nearest tie decides: if its window is gone the answer is 0, and the search does not go
      // on to an outer window.
      return FindWindowRecord(window) != nullptr ? window : 0;
    }
  }
  return 0;
}

// Works for windows with a TopLevelFrame. For a child, or a class with widgets of its own, it
// answers false and does not take the menu bar over.
bool SetMenuBarWidget(Hwnd window, QWidget* menuBar) {
  auto* frame = qobject_cast<TopLevelFrame*>(FrameWidget(window));
  if (frame == nullptr) {
    return false;
  }
  frame->SetMenuBar(menuBar);
  // The frame keeps its size while its client changes, so the report is made here at once.
  ReportGeometry(window);
  return true;
}

void QuitWhenDestroyed(Hwnd window) {
  QuitWindow() = window;
}

}  // namespace qt

// The record enters the table first, then the widgets are made, then kWmCreate is sent, and only
// then is the geometry reported and the window shown. The answer is 0 if any step fails or the
// window is destroyed along the way.
Hwnd CreateWindow(std::string_view className, std::string_view text, std::uint32_t style,
                  const Rect& rect, Hwnd parent, int controlId, void* creationData,
                  MessageHandler* handler) {
  const std::shared_ptr<qt::WindowClassRecord> windowClass = qt::FindWindowClass(className);
  WindowRecord* parentRecord = qt::FindWindowRecord(parent);
  // Refuses an unknown class, a parent handle that is no window, a parent being destroyed, whose
  // new child would miss its kWmDestroy, and a child without a parent.
  if (windowClass == nullptr || (parent != 0 && parentRecord == nullptr) ||
      (parentRecord != nullptr && parentRecord->destroying) ||
      ((style & kWsChild) != 0 && parent == 0)) {
    return 0;
  }
  const Hwnd window = NextHandle();
  if (window == 0) {
    return 0;
  }
  qt::WatchQtFocus();
  auto record = std::make_unique<WindowRecord>();
  record->handle = window;
  record->windowClass = windowClass;
  record->parent = parent;
  record->controlId = controlId;
  // The window is not visible yet, so the bit is held back; the procedure still sees the full
  // style in the CreateStruct.
  record->style = style & ~static_cast<std::uint32_t>(kWsVisible);
  record->text = std::string(text);
  record->extra.assign(
      static_cast<std::size_t>(std::max(0, windowClass->definition.windowExtraBytes)), 0);
  // Set before the first message, so the handler hears kWmCreate as well.
  record->handler = handler;
  WindowRecord& made = *record;
  // SendMessage finds windows through the table, so the record must be there before kWmCreate. The
  // reference taken above stays good, as moving the pointer does not move the record.
  Windows()[window] = std::move(record);
  ++windowClass->liveWindows;
  if (parentRecord != nullptr) {
    parentRecord->dependents.push_back(window);
  }

  CreateStruct create{creationData, parent, controlId, style, rect, windowClass->definition.name,
                      text};
  if (!MakeWidgets(made, parentRecord, create)) {
    // Clears away what has been made. The procedure hears kWmDestroy and kWmNcDestroy here without
    // a kWmCreate before them.
    DestroyWindow(window);
    return 0;
  }
  const MessagePointer createParam(&create);
  // An answer of -1 is the procedure's way to refuse the window; other values let it live.
  if (SendMessage(window, kWmCreate, 0, createParam.param()) == -1) {
    DestroyWindow(window);
    return 0;
  }
  if (!IsWindow(window)) {
    return 0;
  }
  qt::ReportGeometry(window);
  if ((style & kWsVisible) != 0 && IsWindow(window)) {
    ShowWindow(window, kSwShow);
  }
  return IsWindow(window) ? window : 0;
}

// False also for a window already being destroyed, so a procedure that calls this again from
// kWmDestroy does not start a second round.
bool DestroyWindow(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr || record->destroying) {
    return false;
  }
  SendDestroy(window);
  FreeWindow(window);
  return true;
}

bool IsWindow(Hwnd window) {
  return qt::FindWindowRecord(window) != nullptr;
}

// Returns when the procedure has answered. A handle that is no window gives 0, so messages to a
// window just destroyed do no harm.
LResult SendMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return 0;
  }
  if (record->handler != nullptr) {
    return record->handler->HandleMessage(window, message, wParam, lParam);
  }
  return record->windowClass->definition.procedure(window, message, wParam, lParam);
}

// Passes over the window's handler, so that a handler can hand on a message it does not want
// without being called again itself.
LResult CallClassProcedure(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return 0;
  }
  return record->windowClass->definition.procedure(window, message, wParam, lParam);
}

// Answers the former handler; nullptr means that there was none or that the handle is no window.
// The record does not own the handler, which must outlive its use here.
MessageHandler* SetMessageHandler(Hwnd window, MessageHandler* handler) {
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return nullptr;
  }
  return std::exchange(record->handler, handler);
}

MessageHandler* GetMessageHandler(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? record->handler : nullptr;
}

LResult DefWindowProc(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  // Comes before everything else, as the code waiting on the watch needs the mark to let its Qt
  // event through to the widget.
  const bool fromQtEvent = qt::DefaultWatch::Note(window, message);
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return 0;
  }
  // A mouse message that the program sent itself is played to the widget as an event. One that
  // came from Qt is left out, or the widget would get the same click twice.
  if (!fromQtEvent && record->windowClass->factory &&
      qt::DeliverToWidget(window, message, wParam, lParam)) {
    return 0;
  }
  switch (message) {
    case kWmSysCommand:
      // The low four bits of a system command are not part of its number and are masked out.
      if ((wParam & 0xFFF0) == kScClose) {
        SendMessage(window, kWmClose, 0, 0);
      }
      return 0;
    case kWmClose:
      DestroyWindow(window);
      return 0;
    case kWmPaint: {
      // Opens and closes a paint session without drawing, which answers the paint for a procedure
      // that does not paint.
      const PaintSession validate(window);
      return 0;
    }
    case kWmEraseBackground:
      return EraseBackground(*record, wParam);
    case kWmSetText:
      return StoreText(*record, ParamAs<const char>(lParam)) ? 1 : 0;
    case kWmGetText:
      return CopyText(*record, wParam, lParam);
    default:
      return 0;
  }
}

Hwnd GetParent(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? record->parent : 0;
}

int GetDlgCtrlID(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? record->controlId : 0;
}

// Looks at direct children alone, in the order they were made, so the oldest wins when two share
// an id.
Hwnd GetDlgItem(Hwnd parent, int controlId) {
  for (const Hwnd child : GetChildWindows(parent)) {
    if (GetDlgCtrlID(child) == controlId) {
      return child;
    }
  }
  return 0;
}

std::vector<Hwnd> GetChildWindows(Hwnd parent) {
  std::vector<Hwnd> children;
  if (const WindowRecord* record = qt::FindWindowRecord(parent)) {
    for (const Hwnd dependent : record->dependents) {
      // Owned windows are in the same list and are left out here. The record needs no null test:
      // FreeWindow takes a handle off its parent's list before it removes the record.
      if (const WindowRecord* child = qt::FindWindowRecord(dependent); !IsTopLevel(*child)) {
        children.push_back(dependent);
      }
    }
  }
  return children;
}

// True at any depth below the parent. The climb stops at a top-level window, so an owned window is
// no child of its owner, and no window is its own child.
bool IsChild(Hwnd parent, Hwnd window) {
  for (const WindowRecord* record = qt::FindWindowRecord(window);
       record != nullptr && !IsTopLevel(*record); record = qt::FindWindowRecord(record->parent)) {
    if (record->parent == parent) {
      return parent != 0;
    }
  }
  return false;
}

std::string GetClassName(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? record->windowClass->definition.name : std::string();
}

std::uint16_t GetWindowWord(Hwnd window, int offset) {
  return ReadExtra<std::uint16_t>(window, offset);
}

std::uint16_t SetWindowWord(Hwnd window, int offset, std::uint16_t value) {
  return WriteExtra<std::uint16_t>(window, offset, value);
}

std::int32_t GetWindowLong(Hwnd window, int offset) {
  return ReadExtra<std::int32_t>(window, offset);
}

std::int32_t SetWindowLong(Hwnd window, int offset, std::int32_t value) {
  return WriteExtra<std::int32_t>(window, offset, value);
}

std::uint32_t GetWindowStyle(Hwnd window) {
  const WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? record->style : 0;
}

// Changes the stored bits alone; the widgets stay as they are. The kWsChild bit decides how the
// window counts towards its parent, so changing it moves the window between child and owned.
std::uint32_t SetWindowStyle(Hwnd window, std::uint32_t style) {
  WindowRecord* record = qt::FindWindowRecord(window);
  return record != nullptr ? std::exchange(record->style, style) : 0;
}

bool SetWindowText(Hwnd window, std::string_view text) {
  if (!IsWindow(window)) {
    return false;
  }
  // A string_view need not end in a zero, but the message carries a bare pointer that is read up
  // to one.
  const std::string terminated(text);
  const MessagePointer param(terminated.c_str());
  return SendMessage(window, kWmSetText, 0, param.param()) != 0;
}

std::string GetWindowText(Hwnd window) {
  // Most texts fit the first buffer; a text that fills it is asked for
  // again with all a word can say.
  for (const std::size_t size : {std::size_t{256}, std::size_t{0xFFFF}}) {
    std::string buffer(size, '\0');
    const MessagePointer param(buffer.data());
    const LResult length =
        SendMessage(window, kWmGetText, static_cast<WParam>(size), param.param());
    if (length <= 0) {
      return {};
    }
    // A text of 254 bytes is surely whole in the buffer of 256. An answer of 255 may have been cut
    // off and is asked for again with 0xFFFF, where up to 65534 bytes fit and longer texts stay
    // cut.
    if (static_cast<std::size_t>(length) < size - 1 || size == 0xFFFF) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
  }
  return {};
}

void SetDialogKeyHandler(Hwnd dialog, DialogKeyHandler* handler) {
  if (WindowRecord* record = qt::FindWindowRecord(dialog)) {
    record->dialogKeys = handler;
  }
}

// Each key has one command per window: a new one replaces the old, and command 0 removes the key.
void SetAcceleratorKey(Hwnd window, unsigned virtualKey, int command) {
  WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr) {
    return;
  }
  if (command == 0) {
    record->accelerators.erase(virtualKey);
  } else {
    record->accelerators[virtualKey] = command;
  }
}

}  // namespace platform::gui
