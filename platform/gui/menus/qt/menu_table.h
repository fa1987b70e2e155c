#pragma once

// Private to the menus: what the layer keeps for each menu.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/menus/menu.h"

namespace platform::gui::qt {

struct MenuItemRecord {
  std::uint16_t id = 0;
  // State bits (kMfGrayed, kMfDisabled, kMfChecked), kMfPopup or
  // kMfSeparator.
  unsigned flags = 0;
  std::string text;  // Windows-1252
  Hmenu submenu = 0;
};

struct MenuRecord {
  std::vector<MenuItemRecord> items;
  // The menu whose submenu this is; 0 for a menu of its own.
  Hmenu parent = 0;
};

// nullptr when the handle is not a menu.
const MenuRecord* FindMenuRecord(Hmenu menu);

}  // namespace platform::gui::qt
