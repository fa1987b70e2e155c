#pragma once

#include <cstdint>
#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource 100: the main window with its toolbar and status line.
inline constexpr std::uint16_t kMainWindowDialog = 100;

// The dialog templates of the main window, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> MainWindowDialogTemplates();

}  // namespace voldex::resources
