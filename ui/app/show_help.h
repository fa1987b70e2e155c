#pragma once

#include <cstdint>

#include "platform/gui/gui_types.h"
#include "resources/help/help_book.h"

namespace voldex {

using resources::kHelpFileName;

// Makes the start-up directory current again, so that the help book beside
// the program is found.
void MakeStartupDirectoryCurrent();

// Shows the help book: the busy cursor, the start-up directory made current
// again (so that the book beside the program is found), then the help
// engine with the command and its data. The next command restores the
// cursor.
void ShowHelp(platform::gui::Hwnd window, unsigned command, std::uint32_t data);

}  // namespace voldex
