#pragma once

#include "ui/app/app_state.h"
#include "ui/catalog_commands/catalog_window.h"

namespace voldex {

// The commands of the catalog menu.
enum CatalogCommand : int {
  kCmdOpenCatalog = 903,
  kCmdSaveCatalog = 904,
  kCmdSaveCatalogAs = 905,
  kCmdSaveGroupAs = 906,
};

// 903: the open-file dialog in the catalog directory; opens (or creates)
// the catalog chosen.
void OpenCatalogCommand(AppState& app, CatalogWindow& window);
// 904: saves the open catalog to its own file.
void SaveCatalogCommand(AppState& app, platform::gui::Hwnd owner);
// 905 and 906: writes the catalog, or only the volumes of the current
// group, to a file chosen in the save dialog. The open catalog stays the
// one in use, its path and modified flag unchanged.
void SaveCatalogAsCommand(AppState& app, platform::gui::Hwnd owner);
void SaveGroupAsCommand(AppState& app, platform::gui::Hwnd owner);

}  // namespace voldex
