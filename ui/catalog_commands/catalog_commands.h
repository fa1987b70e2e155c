#pragma once

#include "ui/app/app_state.h"
#include "ui/catalog_commands/catalog_window.h"

namespace voldex {

// Open/Create Catalog: the open-file dialog in the catalog directory;
// opens (or creates) the catalog chosen.
void OpenCatalogCommand(AppState& app, CatalogWindow& window);
// Save Catalog: saves the open catalog to its own file.
void SaveCatalogCommand(AppState& app, platform::gui::Hwnd owner);
// Save Catalog As and Save Group As: write the catalog, or only the
// volumes of the current group, to a file chosen in the save dialog. The
// open catalog stays the one in use, its path and modified flag unchanged.
void SaveCatalogAsCommand(AppState& app, platform::gui::Hwnd owner);
void SaveGroupAsCommand(AppState& app, platform::gui::Hwnd owner);

}  // namespace voldex
