/*
 * Loads menus by language and changes the items of a loaded menu. A menu name and a language base
 * become a resource name, which LoadLanguageMenu looks up and loads; the other two functions find
 * the items they change by command number, not by position.
 */
#include "ui/main_window/main_menu.h"

#include <array>

#include "resources/menus/menu_resources.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

constexpr std::array<const char*, 4> kLanguageSuffixes = {"EN", "NE", "GE", "FR"};
constexpr int kFirstLanguageBase = 2000;
constexpr std::uint16_t kFirstRecentCatalogItem = 951;

constexpr std::array<std::uint16_t, 27> kCatalogItems = {
    904, 905, 906, 940, 941, 942, 943, 944, 947, 945, 913, 950, 912, 914,
    915, 916, 918, 917, 921, 922, 927, 923, 924, 925, 926, 930, 928};

}  // namespace

std::string LanguageMenuName(std::string_view menu, int languageBase) {
  // 3000 gives 1 and so "NE"; 2500 is no whole thousand and 6000 gives 4, past the last suffix, so
  // both fall back on "EN".
  const int language = languageBase / 1000 - kFirstLanguageBase / 1000;
  const bool known = languageBase % 1000 == 0 && language >= 0 &&
                     language < static_cast<int>(kLanguageSuffixes.size());
  return std::string(menu) + kLanguageSuffixes[known ? static_cast<std::size_t>(language) : 0];
}

gui::Hmenu LoadLanguageMenu(std::string_view name, int languageBase) {
  const gui::MenuTemplate* menu = resources::FindMenuResource(LanguageMenuName(name, languageBase));
  return menu != nullptr ? gui::LoadMenu(*menu) : 0;
}

void EnableCatalogItems(gui::Hmenu menu) {
  for (const std::uint16_t item : kCatalogItems) {
    gui::EnableMenuItem(menu, item, static_cast<unsigned>(gui::kMfByCommand) | gui::kMfEnabled);
  }
}

void ShowRecentCatalogItems(gui::Hmenu menu, const RecentCatalogs& recent) {
  const gui::Hmenu catalogMenu = gui::GetSubMenu(menu, 0);
  if (catalogMenu == 0) return;
  for (int i = 0; i < kRecentCatalogCount; ++i) {
    const auto item = static_cast<std::uint16_t>(kFirstRecentCatalogItem + i);
    // Deleted even when the slot is now empty, so no stale path remains. Appending afresh in slot
    // order keeps the items in sequence at the end, and a repeated call adds no duplicates.
    gui::DeleteMenu(catalogMenu, item, gui::kMfByCommand);
    const std::string& path = recent.paths[static_cast<std::size_t>(i)];
    if (!path.empty()) {
      gui::AppendMenu(catalogMenu, 0, item, "&" + std::to_string(i + 1) + " " + path);
    }
  }
}

}  // namespace voldex
