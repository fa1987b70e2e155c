#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// The dialog resource of the directory list window.
inline constexpr const char kDirectoryListDialog[] = "DIRECTORIES";

// Its template, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> DirectoryListDialogTemplates();

}  // namespace voldex::resources
