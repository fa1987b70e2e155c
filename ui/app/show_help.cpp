#include "ui/app/show_help.h"

#include "platform/dos/dos_path.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "ui/app/app_state.h"

namespace voldex {

void MakeStartupDirectoryCurrent() {
  if (!App().startupDirectory.empty()) {
    // A start-up directory gone since leaves the current one, as before.
    static_cast<void>(platform::dos::SetCurrentDosDirectory(App().startupDirectory));
  }
}

void ShowHelp(platform::gui::Hwnd window, unsigned command, std::uint32_t data) {
  platform::gui::ShowBusyCursor();
  MakeStartupDirectoryCurrent();
  platform::gui::ShowHelpFile(window, kHelpFileName, command, data);
}

}  // namespace voldex
