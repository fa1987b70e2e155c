#pragma once

#include <cstdint>
#include <span>

namespace platform::gui {

// Menu item flags, as the platform numbers them: plain constants, so that
// they combine with the lookup and state bits of menu.h.
inline constexpr unsigned kMfEnabled = 0x0000;
inline constexpr unsigned kMfGrayed = 0x0001;
inline constexpr unsigned kMfDisabled = 0x0002;
inline constexpr unsigned kMfChecked = 0x0008;
inline constexpr unsigned kMfPopup = 0x0010;
inline constexpr unsigned kMfSeparator = 0x0800;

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
