#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <utility>

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"

// Steps run inside the modal loops of dialogs, as a user works in them: each
// step is scheduled before the command that opens its dialog and finds the
// dialog through the focus, which a modal dialog takes.
namespace voldex::test {

inline void Soon(std::function<void()> step) {
  QTimer::singleShot(0, std::move(step));
}

// The modal dialog in front: the one that holds the focus.
inline platform::gui::Hwnd ActiveDialog() {
  return platform::gui::GetParent(platform::gui::GetFocus());
}

// Runs the step in the dialog of that caption once it is in front; the
// step closes the dialog. Work
// that processes pending messages (a scan's progress) may run scheduled
// steps before the dialog opens: those wait for the next turn.
inline void WhenShown(const std::string& caption,
                      const std::function<void(platform::gui::Hwnd)>& step, int turnsLeft = 10000) {
  Soon([caption, step, turnsLeft] {
    const platform::gui::Hwnd dialog = ActiveDialog();
    if (platform::gui::GetWindowText(dialog) == caption) {
      step(dialog);
    } else if (turnsLeft > 0) {
      WhenShown(caption, step, turnsLeft - 1);
    } else {
      ADD_FAILURE() << caption << " never came";
    }
  });
}

}  // namespace voldex::test
