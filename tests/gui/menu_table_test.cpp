/*
 * Checks the menu table behind the handles, without any window or widget. The fixture loads a menu
 * from constant templates and keeps the handles of its three submenus; the tests then look items
 * up by position or by command id, change them and read the result back. Much of it concerns
 * ownership: a submenu belongs to at most one parent, goes down with it, and disappears from the
 * parent when destroyed by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/menus/menu.h"

namespace {

namespace gui = platform::gui;
using gui::Hmenu;
using gui::MenuItemTemplate;

// The fields are text, command id, state flags and, for a popup, the nested items. Entries that
// leave the flags out start enabled.
constexpr MenuItemTemplate kCatalogItems[] = {
    {"&Open...", 903},
    {"&Save", 904, gui::kMfGrayed},
    {nullptr, 0, gui::kMfSeparator},
    {"E&xit", 902},
};
constexpr MenuItemTemplate kSortItems[] = {
    {"By &ID", 915, gui::kMfChecked},
    {"By &free space", 916},
};
constexpr MenuItemTemplate kReportItems[] = {
    {"&Summary", 923, gui::kMfGrayed},
};
constexpr MenuItemTemplate kUtilitiesItems[] = {
    {"&Compare...", 921},
    {"&Report...", 0, gui::kMfPopup, kReportItems},
};
// The entry with the umlaut is there to show the conversion of template texts. Its popup holds
// another popup, which gives the lookups a second level to search.
constexpr MenuItemTemplate kBar[] = {
    {"&Catalog", 0, gui::kMfPopup, kCatalogItems},
    {"&Sort", 0, gui::kMfPopup, kSortItems},
    {"Daten&träger", 0, gui::kMfPopup, kUtilitiesItems},
};
constexpr gui::MenuTemplate kTemplate{"TESTEN", kBar};

// A menu loaded from the template and destroyed after the test.
class MenuTableTest : public testing::Test {
 protected:
  // Destroying the bar takes its submenus along. Some tests have destroyed it already, in which
  // case this call merely answers false.
  ~MenuTableTest() override { gui::DestroyMenu(menu_); }

  // Declared first because the three handles below are read from it during initialisation.
  Hmenu menu_ = gui::LoadMenu(kTemplate);
  Hmenu catalog_ = gui::GetSubMenu(menu_, 0);
  Hmenu sort_ = gui::GetSubMenu(menu_, 1);
  Hmenu utilities_ = gui::GetSubMenu(menu_, 2);
};

// Walks the direct items only. A popup entry reads as 0xFFFF and a separator as 0, so the
// positions of both stay visible in the list.
std::vector<std::uint16_t> IdsOf(Hmenu menu) {
  std::vector<std::uint16_t> ids;
  for (int i = 0; i < gui::GetMenuItemCount(menu); ++i) ids.push_back(gui::GetMenuItemID(menu, i));
  return ids;
}

TEST_F(MenuTableTest, TemplateKeepsOrderIdsTextsAndInitialStates) {
  ASSERT_EQ(gui::GetMenuItemCount(menu_), 3);
  EXPECT_EQ(IdsOf(menu_), (std::vector<std::uint16_t>{0xFFFF, 0xFFFF, 0xFFFF}));
  EXPECT_EQ(IdsOf(catalog_), (std::vector<std::uint16_t>{903, 904, 0, 902}));
  EXPECT_EQ(IdsOf(sort_), (std::vector<std::uint16_t>{915, 916}));
  EXPECT_EQ(gui::GetMenuString(catalog_, 0, gui::kMfByPosition), "&Open...");
  EXPECT_EQ(gui::GetMenuString(catalog_, 902, gui::kMfByCommand), "E&xit");
  // Template texts are UTF-8; the menu speaks Windows-1252.
  EXPECT_EQ(gui::GetMenuString(menu_, 2, gui::kMfByPosition), "Daten&tr\xE4ger");

  const struct {
    Hmenu menu;
    unsigned item;
    unsigned lookup;
    int state;
  } cases[] = {
      {catalog_, 903, gui::kMfByCommand, gui::kMfEnabled},
      {catalog_, 904, gui::kMfByCommand, gui::kMfGrayed},
      {catalog_, 2, gui::kMfByPosition, gui::kMfSeparator},
      {sort_, 915, gui::kMfByCommand, gui::kMfChecked},
      {sort_, 1, gui::kMfByPosition, gui::kMfEnabled},
      {menu_, 0, gui::kMfByPosition, gui::kMfPopup | (4 << 8)},
      {menu_, 1, gui::kMfByPosition, gui::kMfPopup | (2 << 8)},
      {menu_, 923, gui::kMfByCommand, gui::kMfGrayed},
      {menu_, 999, gui::kMfByCommand, -1},
      {menu_, 3, gui::kMfByPosition, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gui::GetMenuState(c.menu, c.item, c.lookup), c.state) << c.item;
  }
}

TEST_F(MenuTableTest, SubmenusAreMenusOfTheirOwnAboveTheCommandIdRange) {
  const Hmenu report = gui::GetSubMenu(utilities_, 1);
  for (const Hmenu menu : {menu_, catalog_, sort_, utilities_, report}) {
    EXPECT_TRUE(gui::IsMenu(menu));
    // AppendMenu takes a command id or a submenu handle in the same argument, so handles are kept
    // out of the range of the ids.
    EXPECT_GE(menu, gui::kFirstMenuHandle);
  }
  EXPECT_EQ(gui::GetSubMenu(catalog_, 0), 0) << "a command has no submenu";
  EXPECT_EQ(gui::GetSubMenu(menu_, 7), 0);
  EXPECT_EQ(gui::GetSubMenu(menu_, -1), 0);
  // For a number that is no menu the count is -1, which keeps it apart from an empty menu.
  EXPECT_EQ(gui::GetMenuItemCount(0x1234), -1);
}

TEST_F(MenuTableTest, ByCommandFindsItemsInNestedSubmenusFromTheBar) {
  // How a window enables the commands of its whole menu through the bar.
  EXPECT_EQ(gui::EnableMenuItem(menu_, 904, gui::kMfByCommand | gui::kMfEnabled), gui::kMfGrayed);
  EXPECT_EQ(gui::GetMenuState(catalog_, 904, gui::kMfByCommand), gui::kMfEnabled);
  // No lookup flag is given, so the number counts as a command id. Item 923 sits two levels below
  // the bar, in the Report popup inside the third menu. The answer is the state before the call.
  EXPECT_EQ(gui::EnableMenuItem(menu_, 923, gui::kMfEnabled), gui::kMfGrayed);
  EXPECT_EQ(gui::GetMenuState(gui::GetSubMenu(utilities_, 1), 0, gui::kMfByPosition),
            gui::kMfEnabled);
  EXPECT_EQ(gui::EnableMenuItem(menu_, 4711, gui::kMfGrayed), -1);
}

TEST_F(MenuTableTest, CheckAndEnableAnswerThePreviousStateAndTouchOnlyTheirBits) {
  EXPECT_EQ(gui::CheckMenuItem(menu_, 915, gui::kMfUnchecked), gui::kMfChecked);
  EXPECT_EQ(gui::CheckMenuItem(menu_, 916, gui::kMfChecked), gui::kMfUnchecked);
  // Checking an item twice is allowed, and the second answer shows that the first call took
  // effect.
  EXPECT_EQ(gui::CheckMenuItem(menu_, 916, gui::kMfChecked), gui::kMfChecked);
  EXPECT_EQ(gui::GetMenuState(sort_, 915, gui::kMfByCommand), gui::kMfUnchecked);
  EXPECT_EQ(gui::GetMenuState(sort_, 916, gui::kMfByCommand), gui::kMfChecked);

  // Graying a checked item keeps its check mark, and the other way round.
  EXPECT_EQ(gui::EnableMenuItem(sort_, 916, gui::kMfGrayed), gui::kMfEnabled);
  EXPECT_EQ(gui::GetMenuState(sort_, 916, gui::kMfByCommand), gui::kMfGrayed | gui::kMfChecked);
  // Position 1 is the same item as id 916. Its state goes from grayed and checked to just grayed,
  // so clearing the mark leaves the gray.
  EXPECT_EQ(gui::CheckMenuItem(sort_, 1, gui::kMfByPosition | gui::kMfUnchecked), gui::kMfChecked);
  EXPECT_EQ(gui::GetMenuState(sort_, 916, gui::kMfByCommand), gui::kMfGrayed);
  // Grayed and disabled are distinct states: setting one replaces the other instead of adding to
  // it.
  EXPECT_EQ(gui::EnableMenuItem(sort_, 916, gui::kMfDisabled), gui::kMfGrayed);
  EXPECT_EQ(gui::GetMenuState(sort_, 916, gui::kMfByCommand), gui::kMfDisabled);
  EXPECT_EQ(gui::CheckMenuItem(sort_, 5, gui::kMfByPosition | gui::kMfChecked), -1);
}

TEST_F(MenuTableTest, AppendedItemsFollowInOrderWithTheirStates) {
  ASSERT_TRUE(gui::AppendMenu(catalog_, gui::kMfEnabled, 951, "&1 c:\\cats\\home.cat"));
  ASSERT_TRUE(gui::AppendMenu(catalog_, gui::kMfSeparator, 0, ""));
  ASSERT_TRUE(gui::AppendMenu(catalog_, gui::kMfGrayed | gui::kMfChecked, 952, "&2 caf\xE9.cat"));
  // The template's four items keep positions 0 to 3, so the new ones take 4 to 6 and the new
  // separator is found at position 5.
  EXPECT_EQ(IdsOf(catalog_), (std::vector<std::uint16_t>{903, 904, 0, 902, 951, 0, 952}));
  EXPECT_EQ(gui::GetMenuString(menu_, 951, gui::kMfByCommand), "&1 c:\\cats\\home.cat");
  // Text passed at run time is already Windows-1252 and comes back byte for byte, unlike template
  // text, which is converted.
  EXPECT_EQ(gui::GetMenuString(menu_, 952, gui::kMfByCommand), "&2 caf\xE9.cat");
  EXPECT_EQ(gui::GetMenuState(menu_, 952, gui::kMfByCommand), gui::kMfGrayed | gui::kMfChecked);
  EXPECT_EQ(gui::GetMenuState(catalog_, 5, gui::kMfByPosition), gui::kMfSeparator);
  EXPECT_FALSE(gui::AppendMenu(0x1234, gui::kMfEnabled, 1, "x"));
}

TEST_F(MenuTableTest, DeleteByCommandRemovesOnlyThatItem) {
  for (const std::uint16_t id : {951, 952, 953}) {
    gui::AppendMenu(catalog_, gui::kMfEnabled, id, "&" + std::to_string(id - 950));
  }
  EXPECT_TRUE(gui::DeleteMenu(catalog_, 952, gui::kMfByCommand));
  EXPECT_FALSE(gui::DeleteMenu(catalog_, 952, gui::kMfByCommand)) << "already gone";
  EXPECT_EQ(IdsOf(catalog_), (std::vector<std::uint16_t>{903, 904, 0, 902, 951, 953}));
  // With 952 gone, 953 has moved up from position 6 to 5.
  EXPECT_EQ(gui::GetMenuString(catalog_, 5, gui::kMfByPosition), "&3");
  EXPECT_TRUE(gui::DeleteMenu(catalog_, 0, gui::kMfByPosition));
  EXPECT_EQ(IdsOf(catalog_), (std::vector<std::uint16_t>{904, 0, 902, 951, 953}));
}

TEST_F(MenuTableTest, DeleteDestroysASubmenuAndRemoveLeavesItToTheCaller) {
  const Hmenu report = gui::GetSubMenu(utilities_, 1);
  // RemoveMenu only unhooks the submenu. Its handle stays valid and is the caller's to destroy or
  // to put elsewhere.
  EXPECT_TRUE(gui::RemoveMenu(menu_, 1, gui::kMfByPosition));
  EXPECT_TRUE(gui::IsMenu(sort_));
  EXPECT_EQ(gui::GetMenuItemCount(menu_), 2);
  // The removed submenu can go into another menu, and dies with it.
  ASSERT_TRUE(gui::AppendMenu(catalog_, gui::kMfPopup, sort_, "&Sort"));
  // The four template items occupy positions 0 to 3, so the popup lands at 4.
  EXPECT_EQ(gui::GetSubMenu(catalog_, 4), sort_);

  EXPECT_TRUE(gui::DeleteMenu(utilities_, 1, gui::kMfByPosition));
  EXPECT_FALSE(gui::IsMenu(report));
  EXPECT_EQ(gui::GetMenuItemCount(utilities_), 1);

  // Reaches sort_ through catalog_, where it was moved above, so one call ends all four menus.
  // Destroying the bar again is refused.
  gui::DestroyMenu(menu_);
  for (const Hmenu menu : {menu_, catalog_, sort_, utilities_}) EXPECT_FALSE(gui::IsMenu(menu));
  EXPECT_FALSE(gui::DestroyMenu(menu_));
}

TEST_F(MenuTableTest, ASubmenuLiesInOneMenuAndNeverInsideItself) {
  EXPECT_FALSE(gui::AppendMenu(catalog_, gui::kMfPopup, sort_, "twice")) << "sort is in the bar";
  const Hmenu loose = gui::CreateMenu();
  EXPECT_FALSE(gui::AppendMenu(loose, gui::kMfPopup, loose, "itself"));
  ASSERT_TRUE(gui::AppendMenu(catalog_, gui::kMfPopup, loose, "&Loose"));
  // The loose menu now lies in Catalog, which lies in the bar. Accepting the bar here would close
  // a circle, and walking or destroying the menus would never end.
  EXPECT_FALSE(gui::AppendMenu(loose, gui::kMfPopup, menu_, "its own bar"));
  EXPECT_FALSE(gui::AppendMenu(catalog_, gui::kMfPopup, 0x1234, "no menu"));
  // Four template items plus the loose menu; the refused calls left no entry behind.
  EXPECT_EQ(gui::GetMenuItemCount(catalog_), 5);
}

TEST_F(MenuTableTest, DestroyingASubmenuTakesItsItemOutOfTheParent) {
  gui::DestroyMenu(sort_);
  EXPECT_EQ(gui::GetMenuItemCount(menu_), 2);
  // The later entries move up, so the third menu is now at position 1, and the commands of the
  // destroyed menu can no longer be found through the bar.
  EXPECT_EQ(gui::GetSubMenu(menu_, 1), utilities_);
  EXPECT_EQ(gui::GetMenuState(menu_, 915, gui::kMfByCommand), -1);
}

TEST(MenuHandleTest, HandlesOfDestroyedMenusAreNotHandedOutAgainAtOnce) {
  const Hmenu first = gui::CreateMenu();
  gui::DestroyMenu(first);
  const Hmenu second = gui::CreateMenu();
  // If the number were reused at once, a handle kept by mistake would silently address the new
  // menu.
  EXPECT_NE(second, first);
  EXPECT_TRUE(gui::IsMenu(second));
  EXPECT_FALSE(gui::IsMenu(first));
  gui::DestroyMenu(second);
}

}  // namespace
