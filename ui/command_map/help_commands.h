#pragma once

#include "platform/gui/gui_types.h"

namespace voldex {

// Help contents (kCmdHelpContents): the help book's contents.
void ShowHelpContents(platform::gui::Hwnd window);

// Help search (kCmdHelpSearch): the help book's search, with an empty key. The start-up
// directory is made current so the book beside the program is found; the
// cursor stays as it is.
void SearchHelp(platform::gui::Hwnd window);

}  // namespace voldex
