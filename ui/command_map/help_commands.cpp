/*
 * Opens the help book at its contents or its search; both make the start-up directory current
 * before the help engine is called.
 */
#include "ui/command_map/help_commands.h"

#include "platform/gui/services/help_engine.h"
#include "ui/app/show_help.h"

namespace voldex {

namespace gui = platform::gui;

void ShowHelpContents(gui::Hwnd window) {
  ShowHelp(window, gui::kHelpContents, 0);
}

void SearchHelp(gui::Hwnd window) {
  MakeStartupDirectoryCurrent();
  gui::ShowHelpFile(window, kHelpFileName, gui::kHelpPartialKey, "");
}

}  // namespace voldex
