#pragma once

#include <string_view>

#include "platform/gui/menus/menu_template.h"

namespace voldex::resources {

// The menu resource of that exact name: a menu name followed by its
// language suffix, such as "MAINEN", "FILENE", "POPVOLGE" or "ARCFILEFR".
// Answers nullptr for a name the program does not carry.
const platform::gui::MenuTemplate* FindMenuResource(std::string_view name);

}  // namespace voldex::resources
