#pragma once

#include <string>
#include <string_view>

#include "ui/app/app_state.h"
#include "ui/catalog_commands/catalog_window.h"

namespace voldex {

// The path as the catalog is opened under: letters a to z upper-cased.
std::string CatalogPathForm(std::string_view path);
// The part after the last backslash, at most 12 characters.
std::string CatalogFileNameOf(std::string_view path);

// Opens the catalog at path, after asking creates it, and makes it the open
// catalog: checks the name and the file's header, offers to save a modified
// catalog first, loads the new one and shows it in the window. The catalog
// that was open stays open when the new one is refused.
void OpenCatalog(AppState& app, CatalogWindow& window, std::string_view path);

// Saves the open catalog to its own file under the busy cursor; clears the
// modified flag when that worked. Answers whether it did.
bool SaveOpenCatalog(AppState& app, platform::gui::Hwnd owner);

}  // namespace voldex
