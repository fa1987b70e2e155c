#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// The dialog resources that put a disk into the catalog.
inline constexpr const char kSelectDriveDialog[] = "SelectDrive2";
inline constexpr const char kCatalogDiskDialog[] = "CatalogDisk";
inline constexpr const char kRecatalogDialog[] = "Recatalog";

// Their templates, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> CataloguingDialogTemplates();

}  // namespace voldex::resources
