#pragma once

#include <functional>
#include <utility>

#include "platform/gui/windows/window.h"

namespace platform::gui {

// Lets a listener see every message of a window before the handler or
// class procedure that answers it, which still answers each one; for tests
// and benchmarks that count what a window is asked. The window's own
// handling comes back when the tap goes, so a tap must go before a handler
// installed after it.
class MessageTap : public MessageHandler {
 public:
  using Listener = std::function<void(unsigned message, WParam wParam, LParam lParam)>;

  MessageTap(Hwnd window, Listener listener)
      : window_(window),
        listener_(std::move(listener)),
        previous_(SetMessageHandler(window, this)) {}
  ~MessageTap() { SetMessageHandler(window_, previous_); }
  MessageTap(const MessageTap&) = delete;
  MessageTap& operator=(const MessageTap&) = delete;

  LResult HandleMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) override {
    listener_(message, wParam, lParam);
    return previous_ != nullptr ? previous_->HandleMessage(window, message, wParam, lParam)
                                : CallClassProcedure(window, message, wParam, lParam);
  }

 private:
  Hwnd window_;
  Listener listener_;
  MessageHandler* previous_;
};

}  // namespace platform::gui
