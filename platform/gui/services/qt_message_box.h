#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"
#include "platform/shell/message_box.h"

namespace platform::gui {

// Message boxes on the screen, for the desktop program to install with
// SetMessageBoxService: the icon and buttons the flags ask for, the default
// button first in ButtonsOf, "\r" as a line break, and the owner's window
// (when given) as the box's parent. Escape chooses Cancel, or OK in a box
// with OK alone; a Yes/No box can only be answered. Showing a box makes no
// sound: callers beep first where they want one.
class QtMessageBox : public MessageBoxService {
 public:
  int Show(Hwnd owner, std::string_view text, std::string_view caption, unsigned flags) override;
  void Beep() override;
};

}  // namespace platform::gui
