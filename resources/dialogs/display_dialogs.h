#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the list display customisation dialog.
inline constexpr const char kConfigDisplayDialog[] = "CONFIGDISPLAY";

// The template "CONFIGDISPLAY", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> DisplayDialogTemplates();

}  // namespace voldex::resources
