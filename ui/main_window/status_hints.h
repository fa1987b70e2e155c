#pragma once

namespace voldex {

// The command a toolbar button stands for in the hints: its menu command,
// or the button's own ID for buttons without one.
int HintCommandOfButton(int buttonId);

// The command whose hint a highlighted menu item shows: the recent
// catalogs share the first one's; 0 for pop-up menus and the menu closing.
int HintCommandOfMenuItem(unsigned itemId);

}  // namespace voldex
