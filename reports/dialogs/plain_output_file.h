#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"

namespace voldex {

// The report dialogs write their files by name in the current directory
// (VOLDEX.LST, ~~VOLDEX.TMP, DLABEL.INP), replacing or extending what is
// there: that is the user's choice for a file of that name, but a symbolic
// link would carry the writing to wherever it points, and a directory, a
// FIFO or a device is no file at all. True when the name is free or a
// regular file; otherwise the user is told why nothing is written (under
// "Error") and the answer is false.
bool AcceptOutputName(platform::gui::Hwnd owner, std::string_view dosName);

}  // namespace voldex
