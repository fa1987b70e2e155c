#pragma once

#include <string>
#include <string_view>

#include "platform/gui/menus/menu.h"

namespace voldex {

// The two letters that name a menu's language: "EN" for base 2000 and for
// any base the program does not know, "NE" 3000, "GE" 4000, "FR" 5000.
std::string_view LanguageSuffix(int languageBase);

// The menu name (such as "MAIN", "FILE", "POPVOL") in the current language,
// newly loaded at every call; 0 when the program carries no such menu. The
// caller owns the menu.
platform::gui::Hmenu LoadLanguageMenu(std::string_view name);

// Gives the main window and the file list and archive list windows that
// exist the menus of the current language, with the entries added at run
// time, and destroys their old menus.
void SwitchLanguage();

}  // namespace voldex
