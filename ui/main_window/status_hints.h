#pragma once

#include <optional>
#include <string>

namespace voldex {

// The command a toolbar button stands for in the hints: its menu command,
// or the button's own ID for buttons without one.
int HintCommandOfButton(int buttonId);

// The hint for a command in the language of base (2000 English, 3000
// Dutch, 4000 German, 5000 French); nothing when the table has none.
std::optional<std::string> CommandHint(int languageBase, int commandId);

// The hint for a highlighted menu item: the recent catalogs share one;
// pop-up menus and the menu closing have none.
std::optional<std::string> MenuItemHint(int languageBase, unsigned itemId);

}  // namespace voldex
