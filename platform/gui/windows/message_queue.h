#pragma once

#include <cstdint>

#include "platform/gui/gui_types.h"

// The queue of posted messages, the timers that post kWmTimer, and the
// tokens that carry pointers across messages.
namespace platform::gui {

// A message's long parameter has 32 bits and its word 16, too few for an
// address. A pointer crosses a message as a token that fits both and that
// stays valid while its MessagePointer lives.
class MessagePointer {
 public:
  explicit MessagePointer(const void* pointer);
  ~MessagePointer();
  MessagePointer(const MessagePointer&) = delete;
  MessagePointer& operator=(const MessagePointer&) = delete;

  LParam param() const;

 private:
  std::uint16_t token_;
};
// The pointer behind a token; nullptr for 0 or a token no longer alive.
void* PointerFromParam(LParam token);
template <typename T>
T* ParamAs(LParam token) {
  return static_cast<T*>(PointerFromParam(token));
}

// Queues the message; the message loop delivers queued messages in the
// order they were posted. A message posted to window 0 goes to the
// application (kWmQuit ends the loop). False when the window does not exist.
bool PostMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam);

// Sends kWmTimer (word: the timer ID) to the window every interval until
// the timer is killed or the window destroyed; setting an ID again
// restarts it. Answers the ID, 0 when the window does not exist.
unsigned SetTimer(Hwnd window, unsigned timerId, unsigned milliseconds);
bool KillTimer(Hwnd window, unsigned timerId);

}  // namespace platform::gui
