/*
 * Finds a menu by scanning six tables of menu templates in turn and returns a pointer to the
 * table's own element.
 */
#include "resources/menus/menu_resources.h"

#include <array>
#include <span>

#include "resources/menus/menu_builder.h"

namespace voldex::resources {

const platform::gui::MenuTemplate* FindMenuResource(std::string_view name) {
  // The spans only view the tables, so the returned pointer outlives this local array.
  const std::array<std::span<const platform::gui::MenuTemplate>, 6> families = {
      menus::kMainMenus,      menus::kVolumePopupMenus, menus::kFileMenus,
      menus::kFilePopupMenus, menus::kArchiveFileMenus, menus::kArchivePopupMenus,
  };
  for (const auto& family : families) {
    for (const platform::gui::MenuTemplate& menu : family) {
      if (name == menu.name) return &menu;
    }
  }
  return nullptr;
}

}  // namespace voldex::resources
