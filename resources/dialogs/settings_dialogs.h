#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the settings dialog.
inline constexpr const char kSettingsDialog[] = "Settings";

// The template "Settings", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> SettingsDialogTemplates();

}  // namespace voldex::resources
