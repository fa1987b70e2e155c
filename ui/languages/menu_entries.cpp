#include "ui/languages/menu_entries.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/gui/menus/menu.h"
#include "settings/recent_catalogs.h"
#include "ui/app/app_state.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

constexpr int kCatalogMenuPosition = 0;
constexpr int kViewMenuPosition = 2;
constexpr std::uint16_t kFirstClassItem = 830;
constexpr std::uint16_t kFirstRecentCatalogItem = 950;

// The main menu's items that need an open catalog.
constexpr std::array<std::uint16_t, 27> kCatalogCommands = {
    904, 905, 906, 940, 941, 942, 943, 944, 947, 945, 913, 950, 912, 914,
    915, 916, 918, 917, 921, 922, 927, 923, 924, 925, 926, 930, 928};

// "&3 text": the entry's number as its mnemonic.
std::string NumberedEntry(int number, std::string_view text) {
  return "&" + std::to_string(number) + " " + std::string(text);
}

// Puts the numbered entries firstItem + 1 to firstItem + count at the end of
// the submenu, taking out those shown before; an empty text leaves its
// entry out.
template <typename Texts>
void ShowNumberedEntries(gui::Hmenu menu, std::uint16_t firstItem, const Texts& texts) {
  if (menu == 0) return;
  for (int number = 1; number <= static_cast<int>(texts.size()); ++number) {
    const auto item = static_cast<std::uint16_t>(firstItem + number);
    gui::DeleteMenu(menu, item, gui::kMfByCommand);
    const std::string& text = texts[static_cast<std::size_t>(number - 1)];
    if (!text.empty()) gui::AppendMenu(menu, gui::kMfEnabled, item, NumberedEntry(number, text));
  }
}

}  // namespace

void EnableCatalogCommands(gui::Hwnd mainWindow) {
  const gui::Hmenu menu = gui::GetMenu(mainWindow);
  if (menu == 0) return;
  for (const std::uint16_t item : kCatalogCommands) {
    gui::EnableMenuItem(menu, item, static_cast<unsigned>(gui::kMfByCommand) | gui::kMfEnabled);
  }
}

void AddClassEntries(gui::Hwnd window) {
  const FileClassTable& classes = App().settings.fileClasses;
  std::array<std::string, kFileClassCount> names;
  for (int number = 1; number <= kFileClassCount; ++number) {
    names[static_cast<std::size_t>(number - 1)] = classes.Class(number).name;
  }
  ShowNumberedEntries(gui::GetSubMenu(gui::GetMenu(window), kViewMenuPosition), kFirstClassItem,
                      names);
}

void ShowRecentCatalogs(gui::Hwnd window) {
  ShowNumberedEntries(gui::GetSubMenu(gui::GetMenu(window), kCatalogMenuPosition),
                      kFirstRecentCatalogItem, App().settings.recentCatalogs.paths);
}

void AddRecentCatalog(std::string_view path) {
  AppState& app = App();
  app.catalogsOpened.emplace_back(path);
  if (PushRecentCatalog(app.settings.recentCatalogs, path)) ShowRecentCatalogs(app.mainWindow);
}

}  // namespace voldex
