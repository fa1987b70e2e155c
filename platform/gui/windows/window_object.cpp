/*
 * Ties C++ objects to window handles and routes each message an object receives. HandleMessage
 * passes it to the virtual WindowProc, which tries the maps and leaves the rest to DefaultProc,
 * and so to the handler that Attach replaced or the class procedure. The binding starts with
 * Attach or the first message and ends with Detach or kWmNcDestroy. FrameWindow adds a client
 * window that it resizes before normal dispatch.
 */
#include "platform/gui/windows/window_object.h"

#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

void RegisterWindowObjectClass() {
  if (!IsWindowClassRegistered(kWindowObjectClass)) {
    RegisterWindowClass({.name = kWindowObjectClass,
                         .procedure = DefWindowProc,
                         .style = kCsDblClks,
                         .background = {.colour = Rgb(255, 255, 255)}});
  }
}

}  // namespace

WindowObject::WindowObject() {
  RegisterWindowObjectClass();
}

WindowObject::~WindowObject() {
  // Detach clears handle_, hence the copy. Detaching comes first because derived parts are already
  // gone here, and the messages of destruction must not reach their handlers.
  const Hwnd window = handle_;
  Detach();
  if (window != 0) {
    DestroyWindow(window);
  }
}

bool WindowObject::Create(std::string_view className, std::string_view text, std::uint32_t style,
                          const Rect& rect, Hwnd parent, int controlId) {
  if (handle_ != 0) {
    return false;
  }
  // The handle arrives with the first message, before CreateWindow returns.
  CreateWindow(className, text, style, rect, parent, controlId, nullptr, this);
  // Still 0 if the window was destroyed while being created, since kWmNcDestroy unbinds the
  // object.
  return handle_ != 0;
}

bool WindowObject::Attach(Hwnd window) {
  if (handle_ != 0 || !IsWindow(window)) {
    return false;
  }
  handle_ = window;
  previous_ = SetMessageHandler(window, this);
  return true;
}

void WindowObject::Detach() {
  if (handle_ != 0 && GetMessageHandler(handle_) == this) {
    SetMessageHandler(handle_, previous_);
  }
  handle_ = 0;
  previous_ = nullptr;
}

bool WindowObject::Destroy() {
  return handle_ != 0 && DestroyWindow(handle_);
}

LResult WindowObject::HandleMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  if (handle_ == 0) {
    handle_ = window;
  }
  const LResult result = WindowProc(message, wParam, lParam);
  // Unbinding waits until WindowProc is done, because DefaultProc still needs handle_ and
  // previous_ for this last message.
  if (message == kWmNcDestroy) {
    Unbind();
  }
  return result;
}

LResult WindowObject::WindowProc(unsigned message, WParam wParam, LParam lParam) {
  if (const auto found = messages_.find(message); found != messages_.end()) {
    return found->second(wParam, lParam);
  }
  if (message != kWmCommand) {
    return DefaultProc(message, wParam, lParam);
  }
  const int id = wParam;
  const unsigned notification = HighWord(lParam);
  const Hwnd control = LowWord(lParam);
  if (control != 0) {
    // A specific notification entry wins over a command entry. A click from control 12 with ID 7
    // tries {7, 0} first, then command 7; notification 1 from it tries only {7, 1}.
    if (const auto found = notifications_.find({id, notification}); found != notifications_.end()) {
      found->second();
      return 0;
    }
  }
  // Menus and accelerators send no control; a button's click is its
  // notification 0.
  if (control == 0 || notification == kBnClicked) {
    if (const auto found = commands_.find(id); found != commands_.end()) {
      found->second();
      return 0;
    }
  }
  return UnhandledCommand(id, notification, control);
}

LResult WindowObject::DefaultProc(unsigned message, WParam wParam, LParam lParam) {
  if (previous_ != nullptr) {
    return previous_->HandleMessage(handle_, message, wParam, lParam);
  }
  return CallClassProcedure(handle_, message, wParam, lParam);
}

LResult WindowObject::UnhandledCommand(int id, unsigned notification, Hwnd control) {
  // Packs the parts back in the order WindowProc took them apart: control low, notification high.
  return DefaultProc(kWmCommand, static_cast<WParam>(id),
                     MakeLParam(control, static_cast<std::uint16_t>(notification)));
}

void WindowObject::OnMessage(unsigned message, MessageFunction handler) {
  messages_[message] = std::move(handler);
}

void WindowObject::OnCommand(int id, CommandFunction handler) {
  commands_[id] = std::move(handler);
}

void WindowObject::OnNotification(int controlId, unsigned notification, CommandFunction handler) {
  notifications_[{controlId, notification}] = std::move(handler);
}

void WindowObject::Unbind() {
  handle_ = 0;
  previous_ = nullptr;
  WindowGone();
}

FrameWindow::FrameWindow(std::string title) : title_(std::move(title)) {}

bool FrameWindow::Create(const Rect& rect, Hwnd owner, std::uint32_t style) {
  // Without kWsChild the window is top-level, so the handle passed as parent acts as its owner.
  return WindowObject::Create(kWindowObjectClass, title_,
                              style & ~static_cast<std::uint32_t>(kWsChild), rect, owner, 0);
}

void FrameWindow::SetClient(Hwnd client) {
  client_ = client;
  FitClient();
}

LResult FrameWindow::WindowProc(unsigned message, WParam wParam, LParam lParam) {
  // A minimized frame leaves the client at its last size. Otherwise the client is fitted first, so
  // a mapped kWmSize handler finds it in place.
  if (message == kWmSize && wParam != kSizeMinimized) {
    FitClient();
  }
  return WindowObject::WindowProc(message, wParam, lParam);
}

void FrameWindow::FitClient() {
  // Before Create there is nothing to fit, and the client may have been destroyed since SetClient.
  if (handle() != 0 && IsWindow(client_)) {
    const Rect area = GetClientRect(handle());
    MoveWindow(client_, 0, 0, area.Width(), area.Height(), true);
  }
}

}  // namespace platform::gui
