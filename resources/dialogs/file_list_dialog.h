#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the file list window.
inline constexpr const char kFileListDialog[] = "FILES";

// The template "FILES", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> FileListDialogTemplates();

}  // namespace voldex::resources
