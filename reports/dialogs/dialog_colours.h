#pragma once

#include "platform/gui/gui_types.h"

namespace voldex {

// The report dialogs take the colours of the window that opened them,
// which answers by the program's colour rule: the control-colour request
// of the dialog's controls, passed on to its owner.
platform::gui::LResult AskOwnerForColours(platform::gui::Hwnd dialog, platform::gui::WParam dc,
                                          platform::gui::LParam control);

}  // namespace voldex
