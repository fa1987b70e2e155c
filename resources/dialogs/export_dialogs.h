#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource name of the dBase export dialog.
inline constexpr const char kExportDialog[] = "Export";

// The template "Export", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> ExportDialogTemplates();

}  // namespace voldex::resources
