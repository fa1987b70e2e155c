#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource names of the volume dialogs.
inline constexpr const char kVolumeInfoDialog[] = "VolumeInfo2";
inline constexpr const char kRenameVolumeDialog[] = "RenameVol";
inline constexpr const char kStatisticsDialog[] = "Statistics";

// The templates "VolumeInfo2", "RenameVol" and "Statistics", for
// RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> VolumeDialogTemplates();

}  // namespace voldex::resources
