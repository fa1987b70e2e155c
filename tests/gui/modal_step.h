#pragma once

#include <QTimer>

#include <functional>
#include <memory>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"

namespace voldex::test {

// Calls open, which runs a modal dialog over host, and runs the step
// inside the dialog's loop once a dialog other than host has the focus; a
// dialog the step left open is closed afterwards as by Escape (posted, so
// that it finds nothing when the step ended the dialog). Answers whether a
// dialog came.
inline bool InModalDialog(platform::gui::Hwnd host, const std::function<void()>& open,
                          const std::function<void(platform::gui::Hwnd)>& step) {
  namespace gui = platform::gui;
  struct Run {
    std::function<void(gui::Hwnd)> step;
    gui::Hwnd host = 0;
    bool over = false;
    bool came = false;
  };
  const auto dialogWithFocus = [](gui::Hwnd owner) -> gui::Hwnd {
    for (gui::Hwnd w = gui::GetFocus(); w != 0; w = gui::GetParent(w)) {
      if (w != owner && gui::GetClassName(w) == gui::kDialogClass) return w;
    }
    return 0;
  };
  auto run = std::make_shared<Run>(Run{step, host});
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [run, poll, dialogWithFocus] {
    if (run->over) return;
    const gui::Hwnd dialog = dialogWithFocus(run->host);
    if (dialog == 0) {
      QTimer::singleShot(0, *poll);
      return;
    }
    run->came = true;
    run->step(dialog);
    gui::PostMessage(dialog, gui::kWmCommand, platform::kIdCancel, 0);
  };
  QTimer::singleShot(0, *poll);
  open();
  run->over = true;
  gui::ProcessPendingMessages();
  *poll = nullptr;
  return run->came;
}

}  // namespace voldex::test
