#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource names of the archive contents dialog and the archive list
// window.
inline constexpr const char kArchiveContentsDialog[] = "ArcInfo";
inline constexpr const char kArchiveListDialog[] = "ARCFILES";

// The templates "ArcInfo" and "ARCFILES", for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> ArchiveViewDialogTemplates();

}  // namespace voldex::resources
