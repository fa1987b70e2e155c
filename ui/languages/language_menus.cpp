/*
 * Loads menus under a base name plus a language suffix and swaps them into the program's windows.
 * SwitchLanguage reads the language base from the app state, so the setting has to be changed
 * before the call. A freshly loaded menu has none of the run's changes, so each replacement is
 * followed by steps that restore the added entries, enabled commands and check marks.
 */
#include "ui/languages/language_menus.h"

#include <string>
#include <utility>

#include "platform/gui/windows/window.h"
#include "resources/menus/menu_resources.h"
#include "ui/app/app_state.h"
#include "ui/languages/menu_checks.h"
#include "ui/languages/menu_entries.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

// Gives the window the new menu and destroys the one it had.
void ReplaceMenu(gui::Hwnd window, gui::Hmenu menu) {
  const gui::Hmenu old = gui::GetMenu(window);
  // On failure the window keeps its old menu and the new one has no other owner, so it is
  // destroyed here.
  if (!gui::SetMenu(window, menu)) {
    gui::DestroyMenu(menu);
    return;
  }
  if (old != 0 && old != menu) gui::DestroyMenu(old);
}

}  // namespace

std::string_view LanguageSuffix(int languageBase) {
  switch (languageBase) {
    case 3000:
      return "NE";
    case 4000:
      return "GE";
    case 5000:
      return "FR";
    default:
      return "EN";
  }
}

gui::Hmenu LoadLanguageMenu(std::string_view name) {
  // With base 4000, "MAIN" becomes "MAINGE".
  const std::string fullName =
      std::string(name).append(LanguageSuffix(App().settings.languageBase));
  const gui::MenuTemplate* menu = resources::FindMenuResource(fullName);
  return menu != nullptr ? gui::LoadMenu(*menu) : 0;
}

void SwitchLanguage() {
  const AppState& app = App();
  if (gui::IsWindow(app.mainWindow)) {
    ReplaceMenu(app.mainWindow, LoadLanguageMenu("MAIN"));
    ShowRecentCatalogs(app.mainWindow);
    if (app.catalog.open) EnableCatalogCommands(app.mainWindow);
    CheckCurrentVolumeOrder(app.mainWindow);
  }
  for (const auto& [window, name] :
       {std::pair{app.fileListWindow, "FILE"}, std::pair{app.archiveListWindow, "ARCFILE"}}) {
    if (!gui::IsWindow(window)) continue;
    // The class entries have to exist before the view check below, which may fall on one of them.
    ReplaceMenu(window, LoadLanguageMenu(name));
    AddClassEntries(window);
  }
  // A new menu comes with its first order and view checked; the run's may
  // be others.
  CheckCurrentFileListView(app.fileListWindow);
  CheckCurrentArchiveListView(app.archiveListWindow);
}

}  // namespace voldex
