#pragma once

#include <cstdint>

#include "platform/gui/gui_types.h"

// What the program's modal dialogs that open over one of its windows share.
namespace voldex {

// Answers the dialog's kWmCtlColor as the window that opened it does: the
// program's colours are its owner's. 0 (the platform's colours) without an
// owner.
platform::gui::LResult AnswerAsOwnerDoes(platform::gui::Hwnd dialog, platform::gui::WParam dc,
                                         platform::gui::LParam control);

// Opens the program's help book at the topic, with the busy cursor while
// the help comes up.
void ShowHelpTopic(platform::gui::Hwnd dialog, std::uint32_t topic);

}  // namespace voldex
