#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the search dialog.
inline constexpr const char kSearchDialog[] = "Search";

// The template "Search", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> SearchDialogTemplates();

}  // namespace voldex::resources
