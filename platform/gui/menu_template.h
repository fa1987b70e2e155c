#pragma once

#include <cstdint>
#include <span>

namespace platform::gui {

// Menu item flags, as the platform numbers them.
enum MenuFlags : unsigned {
  kMfEnabled = 0x0000,
  kMfGrayed = 0x0001,
  kMfDisabled = 0x0002,
  kMfChecked = 0x0008,
  kMfPopup = 0x0010,
  kMfSeparator = 0x0800,
};

// One item of a menu resource: a command (id), a submenu (items) or a
// separator (no text). Texts are UTF-8 as written in the source and carry
// "&" before the mnemonic letter.
struct MenuItemTemplate {
  const char* text = nullptr;
  std::uint16_t id = 0;
  unsigned flags = kMfEnabled;
  std::span<const MenuItemTemplate> items = {};
};

// A menu resource: the bar of a window or the one popup of a list.
struct MenuTemplate {
  const char* name;
  std::span<const MenuItemTemplate> items;
};

}  // namespace platform::gui
