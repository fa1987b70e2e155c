#pragma once

#include <chrono>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace voldex {

// A dialog's static text that shows the progress of long work done inside
// one of its messages. Every text is set at once, so the latest is what
// shows; the window is repainted and the user's input answered (pending
// messages processed) at most every 50 ms, so that a scan of many small
// files does not spend its time repainting.
class ProgressLine {
 public:
  ProgressLine(platform::gui::Hwnd dialog, int controlId)
      : dialog_(dialog), controlId_(controlId) {}

  void Show(std::string_view text);
  // Lets the user's input be answered, the text left as it is.
  void Pump();

 private:
  platform::gui::Hwnd dialog_;
  int controlId_;
  std::chrono::steady_clock::time_point lastPump_{};
};

}  // namespace voldex
