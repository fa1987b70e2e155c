/*
 * Two helpers for modal dialogs: one passes a colour query on to the owner window, the other opens
 * help between two cursor changes.
 */
#include "ops/common/owned_dialog.h"

#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/help/help_book.h"

namespace voldex {

namespace gui = platform::gui;

gui::LResult AnswerAsOwnerDoes(gui::Hwnd dialog, gui::WParam dc, gui::LParam control) {
  const gui::Hwnd owner = gui::GetParent(dialog);
  // Sent, not posted, because the owner's answer is needed at once as this message's result.
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

void ShowHelpTopic(gui::Hwnd dialog, std::uint32_t topic) {
  gui::ShowBusyCursor();
  gui::ShowHelpFile(dialog, resources::kHelpFileName, gui::kHelpContext, topic);
  gui::ShowArrowCursor();
}

}  // namespace voldex
