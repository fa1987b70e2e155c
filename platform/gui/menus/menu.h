#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"
#include "platform/gui/menus/menu_template.h"

// Menus: menu bars of frame windows and the popup menus of lists, made from
// menu templates or item by item and addressed by handle. A chosen command
// reaches the menu's owner window as a posted kWmCommand (command ID in the
// word, 0 in the long); while the user moves through a menu the owner hears
// kWmMenuSelect for each item highlighted, so that it can show a hint.
namespace platform::gui {

// A menu handle. Menu handles never fall below kFirstMenuHandle, so that a
// kWmMenuSelect naming a submenu (by its handle) is never taken for a
// command ID, which lie below 1000. 0 is no menu.
using Hmenu = std::uint16_t;
inline constexpr Hmenu kFirstMenuHandle = 0x2000;

// How the item argument of the item functions names an item: by command ID
// (searched in the menu and all its submenus) or by position (0 first, in
// the menu itself).
inline constexpr unsigned kMfByCommand = 0x0000;
inline constexpr unsigned kMfByPosition = 0x0400;

// More item state bits, beside those of menu_template.h.
inline constexpr unsigned kMfUnchecked = 0x0000;
inline constexpr unsigned kMfHilite = 0x0080;

// The long parameter of kWmMenuSelect: the item's state bits (kMfHilite,
// kMfPopup for a submenu, kMfGrayed, kMfDisabled, kMfChecked) in the low
// word, the menu holding the item in the high word. The word parameter is
// the command ID, or the submenu's handle for a submenu. When the menu
// closes, the word is 0 and the long kMenuClosed.
inline constexpr LParam kMenuClosed = MakeLParam(0xFFFF, 0);

// Builds the menu of a template: its items in order with their IDs, texts
// and initial states, each submenu a menu of its own. Texts come as UTF-8.
Hmenu LoadMenu(const MenuTemplate& menuTemplate);
// An empty menu, to be filled with AppendMenu.
Hmenu CreateMenu();
// Destroys the menu and all its submenus. A menu still set on a window is
// taken off it first.
bool DestroyMenu(Hmenu menu);
bool IsMenu(Hmenu menu);

// The submenu at that position; 0 when the item is a command or missing.
Hmenu GetSubMenu(Hmenu menu, int position);
// -1 when the handle is not a menu.
int GetMenuItemCount(Hmenu menu);
// The command ID at that position; 0xFFFF for a submenu or a missing item,
// 0 for a separator.
std::uint16_t GetMenuItemID(Hmenu menu, int position);

// Adds an item at the end: a command (idOrSubmenu is its ID), a submenu
// (kMfPopup: idOrSubmenu is the submenu's handle, which the menu owns from
// now on) or a separator (kMfSeparator). kMfGrayed, kMfDisabled and
// kMfChecked give the initial state. The text is Windows-1252 with "&"
// before the mnemonic letter.
bool AppendMenu(Hmenu menu, unsigned flags, std::uint16_t idOrSubmenu, std::string_view text);
// Removes an item; DeleteMenu destroys a submenu item's submenu with it,
// RemoveMenu leaves it alive for the caller.
bool DeleteMenu(Hmenu menu, unsigned item, unsigned lookup);
bool RemoveMenu(Hmenu menu, unsigned item, unsigned lookup);

// check: kMfChecked or kMfUnchecked, with kMfByPosition or kMfByCommand.
// Answers the previous check state, -1 when there is no such item.
int CheckMenuItem(Hmenu menu, unsigned item, unsigned check);
// enable: kMfEnabled, kMfGrayed or kMfDisabled, with kMfByPosition or
// kMfByCommand. Answers the previous state, -1 when there is no such item.
int EnableMenuItem(Hmenu menu, unsigned item, unsigned enable);
// The item's state bits (kMfChecked, kMfGrayed, kMfDisabled, kMfPopup,
// kMfSeparator); for a submenu the high byte holds its item count. -1 when
// there is no such item.
int GetMenuState(Hmenu menu, unsigned item, unsigned lookup);
// The item's text in Windows-1252, "&" included; empty when there is none.
std::string GetMenuString(Hmenu menu, unsigned item, unsigned lookup);

// Shows the menu as a popup with its top-left corner at the screen point
// and returns when it closes. The command chosen, if any, is posted to the
// owner.
bool TrackPopupMenu(Hmenu menu, int x, int y, Hwnd owner);

// Shows the menu as the window's menu bar (0 takes the bar away). The menu
// set before stays alive for the caller to destroy; a menu still set when
// the window is destroyed is destroyed with it. False when the window is
// not a frame window.
bool SetMenu(Hwnd window, Hmenu menu);
// The menu set on the window, 0 when it has none.
Hmenu GetMenu(Hwnd window);

}  // namespace platform::gui
