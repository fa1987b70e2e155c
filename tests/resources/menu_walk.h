#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/gui/menus/menu_template.h"
#include "resources/menus/menu_resources.h"

// What the menu tests share: the names of all menu resources and walks over
// a menu's levels and commands.
namespace voldex::resources::menu_walk {

using platform::gui::MenuItemTemplate;
using platform::gui::MenuTemplate;

inline constexpr std::array<std::string_view, 6> kMenuNames = {"MAIN",   "FILE",   "ARCFILE",
                                                               "POPVOL", "POPFIL", "POPARC"};
// English, Dutch, German, French.
inline constexpr std::array<std::string_view, 4> kLanguageSuffixes = {"EN", "NE", "GE", "FR"};

inline std::string ResourceName(std::string_view menu, std::string_view suffix) {
  return std::string(menu) + std::string(suffix);
}

inline bool IsSeparator(const MenuItemTemplate& item) {
  return (item.flags & platform::gui::kMfSeparator) != 0;
}

inline bool IsSubmenu(const MenuItemTemplate& item) {
  return !item.items.empty();
}

// Calls visit for every level of the menu: the bar first, then each submenu
// depth first, with the title of the item that opens it ("" for the bar).
inline void ForEachLevel(
    std::span<const MenuItemTemplate> items, std::string_view title,
    const std::function<void(std::string_view, std::span<const MenuItemTemplate>)>& visit) {
  visit(title, items);
  for (const MenuItemTemplate& item : items) {
    if (IsSubmenu(item)) ForEachLevel(item.items, item.text, visit);
  }
}

// Calls visit for every command item, at any depth.
inline void ForEachCommand(std::span<const MenuItemTemplate> items,
                           const std::function<void(const MenuItemTemplate&)>& visit) {
  ForEachLevel(items, "", [&](std::string_view, std::span<const MenuItemTemplate> level) {
    for (const MenuItemTemplate& item : level) {
      if (!IsSeparator(item) && !IsSubmenu(item)) visit(item);
    }
  });
}

// Calls visit for every menu resource the program carries: its menu name,
// the index of its language in kLanguageSuffixes, its full resource name and
// the menu. A resource that cannot be found is a test failure.
inline void ForEachMenuResource(
    const std::function<void(std::string_view, std::size_t, const std::string&,
                             const MenuTemplate&)>& visit) {
  for (const std::string_view menu : kMenuNames) {
    for (std::size_t language = 0; language < kLanguageSuffixes.size(); ++language) {
      const std::string name = ResourceName(menu, kLanguageSuffixes[language]);
      const MenuTemplate* found = FindMenuResource(name);
      if (found == nullptr) {
        ADD_FAILURE() << name << " is missing";
        continue;
      }
      visit(menu, language, name, *found);
    }
  }
}

}  // namespace voldex::resources::menu_walk
