#pragma once

#include "platform/gui/menus/menu.h"

// Private to the menus: the crossing to the Qt widgets that show menus.
namespace platform::gui::qt {

// Told by the menu table: the widgets showing the menu follow its items
// again, or let go of a menu that is gone.
void ShowMenuChanged(Hmenu menu);
void ForgetMenuWidgets(Hmenu menu);

}  // namespace platform::gui::qt
