/*
 * Passes a dialog's colour request to its owner window and returns the answer, or 0 when there is
 * no owner.
 */
#include "reports/dialogs/dialog_colours.h"

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex {

namespace gui = platform::gui;

gui::LResult AskOwnerForColours(gui::Hwnd dialog, gui::WParam dc, gui::LParam control) {
  const gui::Hwnd owner = gui::GetParent(dialog);
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

}  // namespace voldex
