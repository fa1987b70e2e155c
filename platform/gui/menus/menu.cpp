/*
 * Menus live in one table keyed by handle, and the functions here look up, change and destroy them
 * through it. The tree is linked both ways: a submenu item names its submenu's handle, and that
 * submenu's record names its parent, so code that changes one link must change the other. Items
 * are found by position or by a search through the submenus, and the menu that really holds the
 * item is the one reported to ShowMenuChanged. Loading a template uses the same CreateMenu and
 * AppendMenu steps as building a menu by hand.
 */
#include "platform/gui/menus/menu.h"

#include <map>
#include <utility>

#include "platform/gui/menus/qt/menu_table.h"
#include "platform/gui/menus/qt/menu_widgets.h"
#include "platform/text/codepage.h"

namespace platform::gui {

namespace {

using qt::MenuItemRecord;
using qt::MenuRecord;

// The bits AppendMenu lets a caller set; others, such as kMfByPosition, are dropped before the
// flags are stored.
constexpr unsigned kStateBits = kMfGrayed | kMfDisabled | kMfChecked;
// Stops short of 0xFFFF, which GetMenuItemID answers when there is no command.
constexpr Hmenu kLastMenuHandle = 0xFFFE;

std::map<Hmenu, MenuRecord>& Menus() {
  static std::map<Hmenu, MenuRecord> menus;
  return menus;
}

MenuRecord* FindMenu(Hmenu menu) {
  const auto found = Menus().find(menu);
  // Handle 0 is never in the table, so callers may pass an empty parent or submenu link and get
  // nullptr. The pointer stays good while other menus come and go, because map nodes do not move.
  return found != Menus().end() ? &found->second : nullptr;
}

// Handles go round the range so that a destroyed menu's handle is not
// handed out again at once.
Hmenu NewMenu() {
  // Starting at the top makes the first handle wrap to kFirstMenuHandle.
  static Hmenu last = kLastMenuHandle;
  // One try for each handle in the range; 0 is answered only when all are taken.
  for (unsigned tries = 0; tries <= kLastMenuHandle - kFirstMenuHandle; ++tries) {
    last = last >= kLastMenuHandle ? kFirstMenuHandle : static_cast<Hmenu>(last + 1);
    if (Menus().emplace(last, MenuRecord{}).second) return last;
  }
  return 0;
}

// Where an item lies: the menu that holds it and its position there.
struct ItemPlace {
  Hmenu menu = 0;
  std::size_t position = 0;
};

// A command is looked for in the menu and, depth first, in its submenus.
bool FindCommand(Hmenu menu, unsigned id, ItemPlace& place) {
  const MenuRecord* record = FindMenu(menu);
  if (record == nullptr) return false;
  for (std::size_t i = 0; i < record->items.size(); ++i) {
    const MenuItemRecord& item = record->items[i];
    // A submenu item is only entered, never matched by ID itself. Separators are skipped so that a
    // search for ID 0 does not stop at one. With duplicate IDs the first in depth-first order
    // wins.
    if (item.submenu != 0) {
      if (FindCommand(item.submenu, id, place)) return true;
    } else if ((item.flags & kMfSeparator) == 0 && item.id == id) {
      place = {menu, i};
      return true;
    }
  }
  return false;
}

MenuItemRecord* FindItem(Hmenu menu, unsigned item, unsigned lookup, Hmenu* holder = nullptr) {
  ItemPlace place;
  if ((lookup & kMfByPosition) != 0) {
    const MenuRecord* record = FindMenu(menu);
    if (record == nullptr || item >= record->items.size()) return nullptr;
    place = {menu, item};
  } else if (!FindCommand(menu, item, place)) {
    return nullptr;
  }
  if (holder != nullptr) *holder = place.menu;
  // Points into the holder's item vector, so it must not be used after items are added or removed
  // there.
  return &FindMenu(place.menu)->items[place.position];
}

// Sets the item's bits under mask to bits; answers the ones replaced.
int ChangeItemState(Hmenu menu, unsigned item, unsigned flags, unsigned mask) {
  Hmenu holder = 0;
  MenuItemRecord* found = FindItem(menu, item, flags, &holder);
  if (found == nullptr) return -1;
  const unsigned before = found->flags & mask;
  // The lookup bits arrive in the same word as the new state, and the mask keeps them out.
  // Checking by position passes 0x0408: 0x0400 steers the lookup, and only 0x0008 is stored.
  found->flags = (found->flags & ~mask) | (flags & mask);
  if (before != (flags & mask)) qt::ShowMenuChanged(holder);
  return static_cast<int>(before);
}

bool TakeItem(Hmenu menu, unsigned item, unsigned lookup, bool destroySubmenu) {
  Hmenu holder = 0;
  const MenuItemRecord* found = FindItem(menu, item, lookup, &holder);
  if (found == nullptr) return false;
  // Copied first, because found points into the vector that the erase below shifts.
  const Hmenu submenu = found->submenu;
  std::vector<MenuItemRecord>& items = FindMenu(holder)->items;
  items.erase(items.begin() + (found - items.data()));
  // Without this a removed submenu would still count as held, and AppendMenu would refuse to place
  // it elsewhere.
  if (MenuRecord* detached = FindMenu(submenu)) detached->parent = 0;
  qt::ShowMenuChanged(holder);
  if (destroySubmenu && submenu != 0) DestroyMenu(submenu);
  return true;
}

// Whether candidate is menu itself or one of the menus it lies in.
bool IsSelfOrAncestor(Hmenu candidate, Hmenu menu) {
  // The walk ends because AppendMenu lets no menu into its own subtree, and destroying a menu
  // clears its children's parent links, so each handle on the way is found.
  for (Hmenu at = menu; at != 0; at = FindMenu(at)->parent) {
    if (at == candidate) return true;
  }
  return false;
}

Hmenu BuildMenu(std::span<const MenuItemTemplate> items) {
  const Hmenu menu = CreateMenu();
  for (const MenuItemTemplate& item : items) {
    const std::string text = item.text != nullptr ? Utf8ToCp1252(item.text) : std::string();
    if ((item.flags & kMfPopup) != 0) {
      // The submenu is built in full, with its own submenus, before it is attached.
      AppendMenu(menu, item.flags, BuildMenu(item.items), text);
    } else {
      AppendMenu(menu, item.flags, item.id, text);
    }
  }
  return menu;
}

}  // namespace

namespace qt {

const MenuRecord* FindMenuRecord(Hmenu menu) {
  return FindMenu(menu);
}

}  // namespace qt

Hmenu LoadMenu(const MenuTemplate& menuTemplate) {
  return BuildMenu(menuTemplate.items);
}

Hmenu CreateMenu() {
  return NewMenu();
}

bool DestroyMenu(Hmenu menu) {
  MenuRecord* record = FindMenu(menu);
  if (record == nullptr) return false;
  if (MenuRecord* parent = FindMenu(record->parent)) {
    // The parent must lose its item before the record goes, or it would keep a handle that leads
    // nowhere or, later, to an unrelated menu.
    std::erase_if(parent->items,
                  [menu](const MenuItemRecord& item) { return item.submenu == menu; });
    qt::ShowMenuChanged(record->parent);
  }
  // Taken out of the record because the erase destroys it, while the submenus are still to be
  // visited.
  const std::vector<MenuItemRecord> items = std::move(record->items);
  Menus().erase(menu);
  qt::ForgetMenuWidgets(menu);
  for (const MenuItemRecord& item : items) {
    if (MenuRecord* submenu = FindMenu(item.submenu)) {
      // Detached first, so the recursive call handles the submenu as a menu without a parent.
      submenu->parent = 0;
      DestroyMenu(item.submenu);
    }
  }
  return true;
}

bool IsMenu(Hmenu menu) {
  return FindMenu(menu) != nullptr;
}

Hmenu GetSubMenu(Hmenu menu, int position) {
  if (position < 0) return 0;
  const MenuItemRecord* item = FindItem(menu, static_cast<unsigned>(position), kMfByPosition);
  return item != nullptr ? item->submenu : 0;
}

int GetMenuItemCount(Hmenu menu) {
  const MenuRecord* record = FindMenu(menu);
  return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

std::uint16_t GetMenuItemID(Hmenu menu, int position) {
  if (position < 0) return 0xFFFF;
  const MenuItemRecord* item = FindItem(menu, static_cast<unsigned>(position), kMfByPosition);
  return item != nullptr && item->submenu == 0 ? item->id : 0xFFFF;
}

bool AppendMenu(Hmenu menu, unsigned flags, std::uint16_t idOrSubmenu, std::string_view text) {
  MenuRecord* record = FindMenu(menu);
  if (record == nullptr) return false;
  MenuItemRecord item;
  // The separator flag wins over kMfPopup, and any ID or text passed with it is ignored.
  if ((flags & kMfSeparator) != 0) {
    item.flags = kMfSeparator;
  } else if ((flags & kMfPopup) != 0) {
    MenuRecord* submenu = FindMenu(idOrSubmenu);
    // A submenu lies in one menu only, and never inside itself.
    if (submenu == nullptr || submenu->parent != 0 || IsSelfOrAncestor(idOrSubmenu, menu)) {
      return false;
    }
    submenu->parent = menu;
    item = {0, kMfPopup | (flags & kStateBits), std::string(text), idOrSubmenu};
  } else {
    item = {idOrSubmenu, flags & kStateBits, std::string(text), 0};
  }
  record->items.push_back(std::move(item));
  qt::ShowMenuChanged(menu);
  return true;
}

bool DeleteMenu(Hmenu menu, unsigned item, unsigned lookup) {
  return TakeItem(menu, item, lookup, true);
}

bool RemoveMenu(Hmenu menu, unsigned item, unsigned lookup) {
  return TakeItem(menu, item, lookup, false);
}

int CheckMenuItem(Hmenu menu, unsigned item, unsigned check) {
  return ChangeItemState(menu, item, check, kMfChecked);
}

int EnableMenuItem(Hmenu menu, unsigned item, unsigned enable) {
  // Both bits are replaced together, so kMfEnabled, which is 0, clears them, and kMfGrayed also
  // clears an earlier kMfDisabled.
  return ChangeItemState(menu, item, enable, kMfGrayed | kMfDisabled);
}

int GetMenuState(Hmenu menu, unsigned item, unsigned lookup) {
  const MenuItemRecord* found = FindItem(menu, item, lookup);
  if (found == nullptr) return -1;
  const MenuRecord* submenu = FindMenu(found->submenu);
  const unsigned count = submenu != nullptr ? static_cast<unsigned>(submenu->items.size()) : 0;
  // A plain submenu of three items gives 0x0310. Test kMfPopup before reading the high byte: eight
  // items give 0x0800, the same bit as kMfSeparator.
  return static_cast<int>(found->flags | (count << 8));
}

std::string GetMenuString(Hmenu menu, unsigned item, unsigned lookup) {
  const MenuItemRecord* found = FindItem(menu, item, lookup);
  return found != nullptr ? found->text : std::string();
}

}  // namespace platform::gui
