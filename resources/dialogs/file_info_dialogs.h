#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the file information dialog.
inline constexpr const char kFileInfoDialog[] = "FileInfo";

// The template "FileInfo", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> FileInfoDialogTemplates();

}  // namespace voldex::resources
