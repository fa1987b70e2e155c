/*
 * Changes loaded menus in place: enables the commands that need a catalog, moves check marks, and
 * fills in the class names and recent catalogs. Both lists of entries go through
 * ShowNumberedEntries, which ties each text to a fixed command ID by its position. Items are
 * addressed by command ID, but the submenus that receive entries are found by position. Everything
 * here works on the menu the window has at that moment, so it has to be repeated after a menu is
 * replaced.
 */
#include "ui/languages/menu_entries.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/gui/menus/menu.h"
#include "resources/command_ids.h"
#include "settings/recent_catalogs.h"
#include "ui/app/app_state.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

namespace res = resources;

// Positions count from 0 and depend on the order of the submenus in the menu resources; moving a
// submenu there means changing these too.
constexpr int kCatalogMenuPosition = 0;
constexpr int kViewMenuPosition = 2;

constexpr std::array kCatalogCommands = {res::kCmdSaveCatalog,
                                         res::kCmdSaveCatalogAs,
                                         res::kCmdSaveGroupAs,
                                         res::kCmdVolumeInformation,
                                         res::kCmdVolumeFiles,
                                         res::kCmdVolumeDirectories,
                                         res::kCmdRenameVolume,
                                         res::kCmdEraseVolume,
                                         res::kCmdChangeIcon,
                                         res::kCmdAddVolume,
                                         res::kCmdSelectGroup,
                                         res::kCmdSearchFiles,
                                         res::kCmdTaggedFiles,
                                         res::kCmdResetTags,
                                         res::kCmdSortById,
                                         res::kCmdSortByFreeAscending,
                                         res::kCmdSortByFreeDescending,
                                         res::kCmdSortByGroup,
                                         res::kCmdCompare,
                                         res::kCmdImport,
                                         res::kCmdExport,
                                         res::kCmdVolumeSummary,
                                         res::kCmdVolumeContents,
                                         res::kCmdAllFilesSorted,
                                         res::kCmdDuplicateFiles,
                                         res::kCmdArchiveContents,
                                         res::kCmdPrintLabels};

// "&3 text": the entry's number as its mnemonic.
std::string NumberedEntry(int number, std::string_view text) {
  return "&" + std::to_string(number) + " " + std::string(text);
}

// Puts the numbered entries at the end of the submenu, entry n as item
// firstItem + n - 1, taking out those shown before; an empty text leaves
// its entry out.
template <typename Texts>
void ShowNumberedEntries(gui::Hmenu menu, int firstItem, const Texts& texts) {
  // A window without a menu, or a menu without that submenu, gives 0 here and nothing is added.
  if (menu == 0) return;
  for (int number = 1; number <= static_cast<int>(texts.size()); ++number) {
    const auto item = static_cast<std::uint16_t>(firstItem + number - 1);
    // Deleting comes before the test for an empty text, so an entry whose text has become empty
    // disappears, and repeated calls leave no duplicates. As each entry is deleted and then
    // appended in turn, the entries end up in number order.
    gui::DeleteMenu(menu, item, gui::kMfByCommand);
    const std::string& text = texts[static_cast<std::size_t>(number - 1)];
    // A skipped entry does not renumber those after it: the texts "a", "" and "c" give "&1 a" with
    // ID firstItem and "&3 c" with ID firstItem + 2. The ID thus still leads back to the right
    // class or catalog.
    if (!text.empty()) gui::AppendMenu(menu, gui::kMfEnabled, item, NumberedEntry(number, text));
  }
}

}  // namespace

std::span<const int> CatalogCommands() {
  return kCatalogCommands;
}

void EnableCatalogCommands(gui::Hwnd mainWindow) {
  const gui::Hmenu menu = gui::GetMenu(mainWindow);
  if (menu == 0) return;
  for (const int item : kCatalogCommands) {
    gui::EnableMenuItem(menu, item, static_cast<unsigned>(gui::kMfByCommand) | gui::kMfEnabled);
  }
}

void AddClassEntries(gui::Hwnd window) {
  const FileClassTable& classes = App().settings.fileClasses;
  std::array<std::string, kFileClassCount> names;
  for (int number = 1; number <= kFileClassCount; ++number) {
    // Classes are numbered from 1, the array from 0.
    names[static_cast<std::size_t>(number - 1)] = classes.Class(number).name;
  }
  // The ID kCmdViewAllClasses itself belongs to "All entries", so class 1 starts one above it.
  ShowNumberedEntries(gui::GetSubMenu(gui::GetMenu(window), kViewMenuPosition),
                      res::kCmdViewAllClasses + 1, names);
}

void CheckOneMenuItem(gui::Hwnd window, int first, int count, int checked) {
  const gui::Hmenu menu = gui::GetMenu(window);
  // Every item of the range is set, not just the new one, so the previous mark need not be known.
  // A checked value outside the range leaves the whole group unchecked.
  for (int item = first; item < first + count; ++item) {
    gui::CheckMenuItem(menu, static_cast<unsigned>(item),
                       gui::kMfByCommand | (item == checked ? gui::kMfChecked : gui::kMfUnchecked));
  }
}

void ShowRecentCatalogs(gui::Hwnd window) {
  ShowNumberedEntries(gui::GetSubMenu(gui::GetMenu(window), kCatalogMenuPosition),
                      res::kCmdFirstRecentCatalog, App().settings.recentCatalogs.paths);
}

void AddRecentCatalog(std::string_view path) {
  AppState& app = App();
  // Every call is recorded here, including one for a catalog already in the recent list; the menu
  // is rebuilt only when PushRecentCatalog returns true.
  app.catalogsOpened.emplace_back(path);
  if (PushRecentCatalog(app.settings.recentCatalogs, path)) ShowRecentCatalogs(app.mainWindow);
}

}  // namespace voldex
