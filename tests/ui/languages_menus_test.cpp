// Menus of the chosen language, the switch of language at run time and the
// entries the program adds to its menus: catalog commands, file classes and
// recent catalogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/menus/menu.h"
#include "resources/command_ids.h"
#include "tests/ui/languages_fixture.h"
#include "ui/app/app_state.h"
#include "ui/languages/language_menus.h"
#include "ui/languages/menu_entries.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
using test::CommandItems;
using test::LanguageTest;

// By position, because the title of a submenu has no command ID to look it up with.
std::string Title(gui::Hmenu menu, int position) {
  return gui::GetMenuString(menu, static_cast<unsigned>(position), gui::kMfByPosition);
}

// The tests pass whole menu bars as well as single submenus, so the search by command has to find
// items inside submenus too.
std::string ItemText(gui::Hmenu menu, std::uint16_t id) {
  return gui::GetMenuString(menu, id, gui::kMfByCommand);
}

// A missing item gives a negative state. As -1 has all bits set, it would pass for a grayed item,
// so the state is checked first. EXPECT_GE records the failure but does not leave the function.
bool IsGrayed(gui::Hmenu menu, std::uint16_t id) {
  const int state = gui::GetMenuState(menu, id, gui::kMfByCommand);
  EXPECT_GE(state, 0) << id;
  return (state & gui::kMfGrayed) != 0;
}

// The items of a submenu as "ID text", so that order and texts show at once.
std::vector<std::string> Entries(gui::Hmenu submenu) {
  std::vector<std::string> entries;
  for (const std::uint16_t id : CommandItems(submenu)) {
    entries.push_back(std::to_string(id) + " " + ItemText(submenu, id));
  }
  return entries;
}

// Reads the first submenu of the window's menu and keeps the entries whose text begins with "95".
// Entries puts the ID in front, so this selects by ID, 951 to 955 for the five catalogs. With
// position 0, rfind compares only the start of the string.
std::vector<std::string> RecentEntries(gui::Hwnd window) {
  std::vector<std::string> entries = Entries(gui::GetSubMenu(gui::GetMenu(window), 0));
  std::erase_if(entries, [](const std::string& entry) { return entry.rfind("95", 0) != 0; });
  return entries;
}

// Changes the setting only. The menu keeps its old entries until ShowRecentCatalogs,
// AddRecentCatalog or SwitchLanguage brings it up to date.
void SetRecent(std::array<std::string, kRecentCatalogCount> paths) {
  App().settings.recentCatalogs.paths = std::move(paths);
}

using LanguageMenuTest = LanguageTest;

// A base has to match one of the four languages exactly. 3500 is not rounded down to the Dutch
// 3000 but gives English, as do 0 and 6000.
TEST_F(LanguageMenuTest, MenusComeInTheLanguageOfTheBaseAndInEnglishForAnyOther) {
  struct Case {
    int base;
    const char* main;
    const char* file;
    const char* archive;
  };
  for (const Case& c :
       {Case{2000, "&Catalog", "&File", "&File"}, Case{3000, "&Catalogus", "&Bestand", "&Bestand"},
        Case{4000, "&Katalog", "&Datei", "&Datei"},
        Case{5000, "&Catalogue", "&Fichiers", "&Fichiers"},
        Case{6000, "&Catalog", "&File", "&File"}, Case{0, "&Catalog", "&File", "&File"},
        Case{3500, "&Catalog", "&File", "&File"}}) {
    App().settings.languageBase = c.base;
    for (const auto& [name, title] :
         {std::pair{"MAIN", c.main}, std::pair{"FILE", c.file}, std::pair{"ARCFILE", c.archive}}) {
      const gui::Hmenu menu = LoadLanguageMenu(name);
      ASSERT_NE(menu, 0) << name << " " << c.base;
      EXPECT_EQ(Title(menu, 0), title) << name << " " << c.base;
      // The menu was never set on a window, so no window will destroy it and the test has to.
      gui::DestroyMenu(menu);
    }
  }
}

// The English menu is loaded without setting a base, so the test counts on the fixture starting in
// English. A menu already loaded keeps its texts when the base changes, and a name without a menu
// gives 0.
TEST_F(LanguageMenuTest, EveryLoadGivesANewMenuOfTheLanguageThenInForce) {
  const gui::Hmenu english = LoadLanguageMenu("POPVOL");
  App().settings.languageBase = 4000;
  const gui::Hmenu german = LoadLanguageMenu("POPVOL");
  const gui::Hmenu again = LoadLanguageMenu("POPVOL");
  ASSERT_NE(english, 0);
  ASSERT_NE(german, 0);
  // Two loads in the same language must still give separate handles. The loop at the end destroys
  // each of them, and a shared menu would be destroyed twice.
  EXPECT_NE(german, again);
  EXPECT_EQ(ItemText(english, 941), "&Files...");
  EXPECT_EQ(ItemText(german, 941), "&Dateien...");
  EXPECT_EQ(ItemText(again, 941), "&Dateien...");
  EXPECT_EQ(LoadLanguageMenu("NOMENU"), 0);
  for (const gui::Hmenu menu : {english, german, again}) gui::DestroyMenu(menu);
}

// The menu has to arrive with the catalog commands grayed, otherwise the check after
// EnableCatalogCommands would prove nothing. That later check covers all command items of the
// menu, not only the catalog commands.
TEST_F(LanguageMenuTest, CatalogCommandsLeaveNoItemOfTheMainMenuGrayedInAnyLanguage) {
  for (const int base : {2000, 3000, 4000, 5000}) {
    App().settings.languageBase = base;
    const gui::Hwnd window = MakeWindowWithMenu("MAIN");
    const gui::Hmenu menu = gui::GetMenu(window);
    for (const int id : CatalogCommands()) EXPECT_TRUE(IsGrayed(menu, id)) << id;
    // Read before enabling, to show that EnableCatalogCommands changes the state of an item and
    // leaves its text alone.
    const std::string openText = ItemText(menu, resources::kCmdOpenCatalog);
    EnableCatalogCommands(window);
    for (const std::uint16_t id : CommandItems(menu)) EXPECT_FALSE(IsGrayed(menu, id)) << id;
    EXPECT_EQ(ItemText(menu, resources::kCmdOpenCatalog), openText);
  }
}

// The ID is 830 plus the class number, and the digit after & is that number as well. In the second
// case class 4 gets a name without extensions and loses its entry, while class 5 stays 835 with
// &5: the gap is not closed. Class 9 gains the entry 839, and class 1 keeps 831 under its new
// name.
TEST_F(LanguageMenuTest, ClassEntriesFollowAllEntriesForTheNamedClassesOnly) {
  struct Case {
    std::vector<std::pair<int, const char*>> changes;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{},
       {"830 &All entries", "831 &1 Archives", "832 &2 Programs", "833 &3 Documents",
        "834 &4 Sources", "835 &5 Graphics", "836 &6 Soundfiles", "837 &7 Drivers/DLL",
        "838 &8 Fonts"}},
      {{{4, "Sources"}, {9, "Backups,BAK,OLD"}, {1, "Zips,ZIP"}},
       {"830 &All entries", "831 &1 Zips", "832 &2 Programs", "833 &3 Documents", "835 &5 Graphics",
        "836 &6 Soundfiles", "837 &7 Drivers/DLL", "838 &8 Fonts", "839 &9 Backups"}},
  };
  for (const Case& c : cases) {
    // Starts each case from the default table, so that the changes of the case before do not carry
    // over.
    App().settings.fileClasses = FileClassTable();
    for (const auto& [number, value] : c.changes) {
      App().settings.fileClasses.SetClass(number, ParseFileClass(value));
    }
    for (const char* name : {"FILE", "ARCFILE"}) {
      const gui::Hwnd window = MakeWindowWithMenu(name);
      AddClassEntries(window);
      // The view menu is found as the third submenu, since its title depends on the language:
      // "&Afficher" in French, "&Filter" in German.
      const gui::Hmenu view = gui::GetSubMenu(gui::GetMenu(window), 2);
      EXPECT_EQ(Entries(view), c.expected) << name;
      // Shown again, they are not there twice.
      AddClassEntries(window);
      EXPECT_EQ(Entries(view), c.expected) << name;
    }
  }
}

// A window without a menu must not be given one, and a menu that lacks the view submenu must keep
// exactly the items it had. The popup menu is set as the window's menu to get the second
// situation.
TEST_F(LanguageMenuTest, ClassEntriesNeedAViewMenu) {
  const gui::Hwnd bare = MakeWindow();
  AddClassEntries(bare);
  EXPECT_EQ(gui::GetMenu(bare), 0);
  const gui::Hwnd popupOnly = MakeWindow();
  ASSERT_TRUE(gui::SetMenu(popupOnly, LoadLanguageMenu("POPFIL")));
  const std::vector<std::uint16_t> before = CommandItems(gui::GetMenu(popupOnly));
  AddClassEntries(popupOnly);
  EXPECT_EQ(CommandItems(gui::GetMenu(popupOnly)), before);
}

// An entry keeps the number of its slot. The third path is shown as 953 with &3 although the
// second slot is empty, so a catalog's ID always leads back to its place in the array. Showing the
// list twice must not double the entries.
TEST_F(LanguageMenuTest, RecentCatalogsAreShownInPlaceOfThoseBeforeAndFreeEntriesLeftOut) {
  const gui::Hwnd window = MakeWindowWithMenu("MAIN");
  const gui::Hmenu catalogMenu = gui::GetSubMenu(gui::GetMenu(window), 0);
  // Counted before any catalog is shown. It later serves both for the expected total and for
  // finding the last item of the resource, at position resourceItems - 1.
  const int resourceItems = gui::GetMenuItemCount(catalogMenu);
  SetRecent({"c:\\a.cat", "", "d:\\cats\\b.cat", "", ""});
  ShowRecentCatalogs(window);
  ShowRecentCatalogs(window);
  EXPECT_EQ(RecentEntries(window),
            (std::vector<std::string>{"951 &1 c:\\a.cat", "953 &3 d:\\cats\\b.cat"}));
  EXPECT_EQ(gui::GetMenuItemCount(catalogMenu), resourceItems + 2);
  // The entries follow the closing separator of the catalog menu.
  EXPECT_EQ(
      gui::GetMenuState(catalogMenu, static_cast<unsigned>(resourceItems - 1), gui::kMfByPosition) &
          gui::kMfSeparator,
      gui::kMfSeparator);

  // Slot 3 is now empty and slot 2 filled, so 953 has to vanish while 952 appears. Removing only
  // the entries about to be written again would leave 953 behind.
  SetRecent({"e:\\new.cat", "c:\\a.cat", "", "", ""});
  ShowRecentCatalogs(window);
  EXPECT_EQ(RecentEntries(window),
            (std::vector<std::string>{"951 &1 e:\\new.cat", "952 &2 c:\\a.cat"}));
}

// A path already in the list, compared without regard to case, leaves the order as it is and does
// not move to the front. A new path goes in front in lower case and pushes the others down, so
// that the fifth drops out.
TEST_F(LanguageMenuTest, AddingRecentCatalogsKeepsOrderPushesDownAndIgnoresCase) {
  struct Case {
    std::array<std::string, kRecentCatalogCount> before;
    const char* opened;
    std::array<std::string, kRecentCatalogCount> after;
  };
  const std::vector<Case> cases = {
      {{"c:\\1.cat", "c:\\2.cat", "c:\\3.cat", "c:\\4.cat", "c:\\5.cat"},
       "C:\\3.CAT",
       {"c:\\1.cat", "c:\\2.cat", "c:\\3.cat", "c:\\4.cat", "c:\\5.cat"}},
      {{"c:\\1.cat", "c:\\2.cat", "c:\\3.cat", "c:\\4.cat", "c:\\5.cat"},
       "C:\\NEW.CAT",
       {"c:\\new.cat", "c:\\1.cat", "c:\\2.cat", "c:\\3.cat", "c:\\4.cat"}},
      {{"", "", "", "", ""}, "C:\\DATA\\A.CAT", {"c:\\data\\a.cat", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const gui::Hwnd window = MakeWindowWithMenu("MAIN");
    // AddRecentCatalog takes no window and updates the menu of App().mainWindow, so this has to be
    // set before the call.
    App().mainWindow = window;
    SetRecent(c.before);
    ShowRecentCatalogs(window);
    AddRecentCatalog(c.opened);
    EXPECT_EQ(App().settings.recentCatalogs.paths, c.after) << c.opened;
    // Builds the expected entries from the slots: i = 2 gives "953 &3 c:\3.cat". Empty slots are
    // passed over without renumbering those after them.
    std::vector<std::string> shown;
    for (int i = 0; i < kRecentCatalogCount; ++i) {
      if (c.after[i].empty()) continue;
      shown.push_back(std::to_string(951 + i) + " &" + std::to_string(i + 1) + " " + c.after[i]);
    }
    EXPECT_EQ(RecentEntries(window), shown) << c.opened;
  }
}

// The second call spells the path just as the first one stored it, in lower case. It has to be
// recognised as the same catalog and not take up a second slot.
TEST_F(LanguageMenuTest, TheSameCatalogInAnotherCaseGivesOneEntry) {
  App().mainWindow = MakeWindowWithMenu("MAIN");
  AddRecentCatalog("C:\\DATA\\A.CAT");
  AddRecentCatalog("c:\\data\\a.cat");
  EXPECT_EQ(App().settings.recentCatalogs.paths,
            (std::array<std::string, kRecentCatalogCount>{"c:\\data\\a.cat", "", "", "", ""}));
  EXPECT_EQ(RecentEntries(App().mainWindow), (std::vector<std::string>{"951 &1 c:\\data\\a.cat"}));
}

// A freshly loaded menu has its catalog commands grayed and no recent catalogs. SwitchLanguage
// therefore has to enable the commands again when App().catalog.open is set, and only then, and to
// put the recent catalogs back.
TEST_F(LanguageMenuTest, SwitchingWithACatalogOpenKeepsCatalogCommandsEnabled) {
  for (const bool catalogOpen : {true, false}) {
    // The round before ended in Dutch, so the base is put back before the next window gets its
    // menu.
    App().settings.languageBase = 2000;
    App().mainWindow = MakeWindowWithMenu("MAIN");
    App().catalog.open = catalogOpen;
    if (catalogOpen) EnableCatalogCommands(App().mainWindow);
    SetRecent({"c:\\a.cat", "c:\\b.cat", "", "", ""});
    ShowRecentCatalogs(App().mainWindow);
    // Kept to check that the old menu is destroyed. Setting another menu on a window does not
    // destroy the one it replaces, so without that step each switch would leave a menu behind.
    const gui::Hmenu old = gui::GetMenu(App().mainWindow);

    App().settings.languageBase = 3000;
    SwitchLanguage();
    const gui::Hmenu menu = gui::GetMenu(App().mainWindow);
    EXPECT_FALSE(gui::IsMenu(old));
    ASSERT_NE(menu, 0);
    EXPECT_EQ(Title(menu, 0), "&Catalogus");
    for (const int id : CatalogCommands()) {
      EXPECT_EQ(IsGrayed(menu, id), !catalogOpen) << id << " open " << catalogOpen;
    }
    EXPECT_EQ(RecentEntries(App().mainWindow),
              (std::vector<std::string>{"951 &1 c:\\a.cat", "952 &2 c:\\b.cat"}));
  }
}

// At the first switch there is no archive list window yet, and SwitchLanguage has to pass it over.
// The class entries must be added anew, because the menu loaded for the new language does not
// contain them.
TEST_F(LanguageMenuTest, SwitchingGivesTheListWindowsThatExistNewMenusWithTheirClasses) {
  App().mainWindow = MakeWindowWithMenu("MAIN");
  App().fileListWindow = MakeWindowWithMenu("FILE");
  AddClassEntries(App().fileListWindow);
  const gui::Hmenu oldFileMenu = gui::GetMenu(App().fileListWindow);

  App().settings.languageBase = 5000;
  SwitchLanguage();
  const gui::Hmenu fileMenu = gui::GetMenu(App().fileListWindow);
  EXPECT_FALSE(gui::IsMenu(oldFileMenu));
  EXPECT_EQ(Title(fileMenu, 0), "&Fichiers");
  EXPECT_EQ(Title(fileMenu, 2), "&Afficher");
  const std::vector<std::uint16_t> items = CommandItems(gui::GetSubMenu(fileMenu, 2));
  EXPECT_EQ(items, (std::vector<std::uint16_t>{830, 831, 832, 833, 834, 835, 836, 837, 838}));
  // Class names come from the settings and not from the language, so "Programs" stays as it is in
  // the French menu.
  EXPECT_EQ(ItemText(fileMenu, 832), "&2 Programs");

  // An archive list window made since then follows at the next switch.
  App().archiveListWindow = MakeWindowWithMenu("ARCFILE");
  App().settings.languageBase = 4000;
  SwitchLanguage();
  for (const gui::Hwnd window : {App().fileListWindow, App().archiveListWindow}) {
    const gui::Hmenu menu = gui::GetMenu(window);
    EXPECT_EQ(Title(menu, 2), "&Filter");
    EXPECT_EQ(ItemText(menu, 838), "&8 Fonts");
  }
  EXPECT_EQ(Title(gui::GetMenu(App().mainWindow), 0), "&Katalog");
}

// The first switch finds no window at all. The second finds only a directory list window without a
// menu, which must not receive one.
TEST_F(LanguageMenuTest, SwitchingWithoutWindowsChangesNothing) {
  App().settings.languageBase = 3000;
  SwitchLanguage();
  const gui::Hwnd directoryWindow = MakeWindow();
  App().directoryListWindow = directoryWindow;
  SwitchLanguage();
  EXPECT_EQ(gui::GetMenu(directoryWindow), 0);
}

}  // namespace
}  // namespace voldex
