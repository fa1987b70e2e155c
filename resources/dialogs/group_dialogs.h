#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the select-group dialog.
inline constexpr const char kSelectGroupDialog[] = "SelectGroup";

// The template "SelectGroup", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> GroupDialogTemplates();

}  // namespace voldex::resources
