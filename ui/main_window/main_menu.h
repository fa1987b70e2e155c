#pragma once

#include <string>
#include <string_view>

#include "platform/gui/menu.h"
#include "settings/recent_catalogs.h"

namespace voldex {

// The menu resource of a menu in the language of base: "MAIN" and 2000
// give "MAINEN"; a base outside the four languages gives English.
std::string LanguageMenuName(std::string_view menu, int languageBase);

// That menu loaded; 0 when the program carries no such menu.
platform::gui::Hmenu LoadLanguageMenu(std::string_view menu, int languageBase);

// Enables the items that need an open catalog.
void EnableCatalogItems(platform::gui::Hmenu menu);

// Shows the recent catalogs at the end of the menu's first submenu as
// items 951 to 955, "&1 path" and so on.
void ShowRecentCatalogItems(platform::gui::Hmenu menu, const RecentCatalogs& recent);

}  // namespace voldex
