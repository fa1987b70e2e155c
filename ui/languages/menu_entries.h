#pragma once

#include <span>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace voldex {

// The main menu's items that need an open catalog: grayed in the menu
// resource until the first catalog is opened.
std::span<const int> CatalogCommands();

// Enables the items of the main window's menu that need an open catalog.
// Once enabled they stay so for the rest of the run.
void EnableCatalogCommands(platform::gui::Hwnd mainWindow);

// Offers the named file classes in the window's view menu (its third
// submenu) after its first item, "All entries": "&1 Archives" with ID
// kCmdViewAllClasses + 1 and so on.
void AddClassEntries(platform::gui::Hwnd window);

// Moves the check mark of the window's menu to the item checked, among
// the items first to first + count - 1 (a window's orders or views).
void CheckOneMenuItem(platform::gui::Hwnd window, int first, int count, int checked);

// Shows the recent catalogs at the end of the window's catalog menu (its
// first submenu) from kCmdFirstRecentCatalog on, "&1 path" and so on, in
// place of those shown before.
void ShowRecentCatalogs(platform::gui::Hwnd window);

// Puts an opened catalog first in the recent list, in lower case; a catalog
// already in the list leaves the order as it was. The main window's menu
// shows the change.
void AddRecentCatalog(std::string_view path);

}  // namespace voldex
