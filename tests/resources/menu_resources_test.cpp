/*
 * Checks the menu resources, six menus in four languages, through the walks in menu_walk.h. The
 * English menus are compared item by item with written outlines, and the other languages are then
 * compared with the English in everything but their wording, so ids, order and flags pinned for
 * English hold for them too. The remaining tests cover what the texts and flags must satisfy:
 * unique command ids and mnemonics, characters Windows can show, the items that start grayed or
 * checked, and popups that agree with the menu of their owner window. A change to a menu usually
 * means changing its outline here and the same item in the four languages.
 */
#include "resources/menus/menu_resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "tests/resources/menu_walk.h"

namespace voldex::resources {
namespace {

using namespace menu_walk;
using platform::gui::kMfChecked;
using platform::gui::kMfGrayed;

// English menus item by item: "id text" for commands, "-" for separators,
// "title [ ... ]" for submenus.
std::string Outline(std::span<const MenuItemTemplate> items) {
  // Submenus are written by recursion, so POPARCEN becomes "&File [801 &Restore...; 802 &Show
  // Contents...]". Flags are left out; grayed and checked items have their own tests.
  std::string out;
  for (const MenuItemTemplate& item : items) {
    if (!out.empty()) out += "; ";
    // Must come before the other branches: a separator has a null text, which must not reach the
    // string operations below.
    if (IsSeparator(item)) {
      out += "-";
    } else if (IsSubmenu(item)) {
      out += std::string(item.text) + " [" + Outline(item.items) + "]";
    } else {
      out += std::to_string(item.id) + " " + item.text;
    }
  }
  return out;
}

// For a level without separators, such as a menu bar, because a null text cannot be made into a
// string.
std::vector<std::string> Titles(std::span<const MenuItemTemplate> items) {
  std::vector<std::string> titles;
  for (const MenuItemTemplate& item : items) titles.emplace_back(item.text);
  return titles;
}

// Looks at commands only: a flag set on a submenu or separator does not show up in the result,
// which is why the grayed test looks at submenus by itself.
std::set<int> CommandIdsWith(const MenuTemplate& menu, unsigned flag) {
  std::set<int> ids;
  ForEachCommand(menu.items, [&](const MenuItemTemplate& item) {
    if ((item.flags & flag) != 0) ids.insert(item.id);
  });
  return ids;
}

// The letters after "&" ("&&" is a literal ampersand); a byte outside ASCII
// is kept as it is, so that a mnemonic on an accented letter shows up.
std::vector<char> Mnemonics(std::string_view text) {
  std::vector<char> letters;
  // Stopping one short of the end keeps text[i + 1] in range; a lone "&" at the very end marks no
  // letter.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') letters.push_back(text[i + 1]);
    // Steps over the character after "&", so the second half of "&&" does not start a new
    // mnemonic. "R&&D &Now" gives only 'N'.
    ++i;
  }
  return letters;
}

TEST(MenuResourcesTest, EveryMenuExistsInEveryLanguageUnderItsName) {
  for (const std::string_view menu : kMenuNames) {
    for (const std::string_view suffix : kLanguageSuffixes) {
      const std::string name = ResourceName(menu, suffix);
      const MenuTemplate* found = FindMenuResource(name);
      // Ends the test on a missing menu, since the next lines read through the pointer.
      ASSERT_NE(found, nullptr) << name;
      EXPECT_EQ(std::string_view(found->name), name);
      EXPECT_FALSE(found->items.empty()) << name;
    }
  }
}

// The lookup must match the whole name: cut short ("MAINE"), too long ("MAINENX"), without a
// language ("MAIN", "ARCFILE") or with a suffix that is not used ("POPARCNL", as Dutch is "NE").
TEST(MenuResourcesTest, NamesThatAreNotCarriedFindNothing) {
  for (const std::string_view name :
       {"MAINXX", "MAIN", "", "MAINE", "MAINENX", "POPVO", "FILEDE", "ARCFILE", "POPARCNL"}) {
    EXPECT_EQ(FindMenuResource(name), nullptr) << name;
  }
}

// Compares two menus level by level. The position is added to the label at each depth, so a
// difference is reported as "MAINFR item 0 item 3", for example.
void ExpectSameStructure(std::span<const MenuItemTemplate> english,
                         std::span<const MenuItemTemplate> other, const std::string& where) {
  // Levels of different length would make other[i] run past its end. The assertion leaves only
  // this call, so the caller goes on with the items that follow.
  ASSERT_EQ(english.size(), other.size()) << where;
  for (std::size_t i = 0; i < english.size(); ++i) {
    const std::string at = where + " item " + std::to_string(i);
    EXPECT_EQ(english[i].id, other[i].id) << at;
    EXPECT_EQ(english[i].flags, other[i].flags) << at;
    // The wording may differ, but both must have a text or both must have none.
    EXPECT_EQ(english[i].text == nullptr, other[i].text == nullptr) << at;
    // Ends by itself: a command or separator has no items, so the call compares two empty levels
    // and loops zero times.
    ExpectSameStructure(english[i].items, other[i].items, at);
  }
}

TEST(MenuResourcesTest, LanguagesDifferOnlyInTheirTexts) {
  for (const std::string_view menu : kMenuNames) {
    const MenuTemplate* english = FindMenuResource(ResourceName(menu, "EN"));
    ASSERT_NE(english, nullptr) << menu;
    // Skips the first suffix, which has to stay "EN", so that English is not compared with itself.
    for (const std::string_view suffix : std::span(kLanguageSuffixes).subspan(1)) {
      const std::string name = ResourceName(menu, suffix);
      const MenuTemplate* other = FindMenuResource(name);
      ASSERT_NE(other, nullptr) << name;
      ExpectSameStructure(english->items, other->items, name);
    }
  }
}

// The keys are full resource names with the language already attached. Changing, adding or moving
// an English item means editing the outline here as well.
TEST(MenuResourcesTest, EnglishMenusHoldTheirItemsInOrder) {
  const std::map<std::string, std::string> expected = {
      {"MAINEN",
       "&Catalog [901 S&tatistics...; -; 903 &Open/Create Catalog...; 904 &Save Catalog; "
       "905 Save Catalog &As...; 906 Save &Group As...; -; 902 E&xit Voldex; -]; "
       "&Volume [940 &Information...; 941 &Files...; 942 &Directories...; -; 943 &Rename...; "
       "944 &Erase; 945 &Add New Volume...; 947 &Change Icon...; -; 913 Select &Group...]; "
       "&Sort [915 &Volume-ID; -; 916 Free Space &Asc.; 918 Free Space &Dsc.; -; 917 &Group]; "
       "&Files [950 &Search Files...; -; 912 &Display Tagged Files...; 914 &Reset File Tags]; "
       "&Utilities [921 &Compare...; 922 &Import...; 927 &Export...; -; "
       "907 &Printer Setup...; &Report... [929 Set &Options...; -; 923 Volume &Summary; "
       "924 Volume &Contents; 925 All &Files Sorted; 926 &Duplicate Files; "
       "930 &Archive Contents]; 928 Print &Disklabels...]; "
       "&Options [911 &Configure Voldex...; -; 946 Customize &Volume List...; "
       "960 Customize &Directory List...; 948 Customize &File List...; "
       "949 Customize &Archive List...; 961 Color of &other lists...]; "
       "&Help [931 &Contents; 933 &Search for Help on...; -; 932 A&bout Voldex...]"},
      {"FILEEN",
       "&File [801 &Information...; 802 &Associate...; 803 &Restore...; "
       "804 &Show Contents...; 819 &Tag File; -; 805 Alternate &Display; -; 810 E&xit]; "
       "&Sort [811 &Filename; 812 &Extension; 816 &Directory; 813 &Volume; -; "
       "814 &Mod.Date Asc.; 817 M&od.Date Dsc.; -; 815 &Size Asc.; 818 S&ize Dsc.]; "
       "&View [830 &All entries]; "
       "&Utilities [806 &Copy to Clipboard; 807 Run &Editor; 808 &Paste from Clipboard; -; "
       "809 Pr&int]"},
      {"ARCFILEEN",
       "&File [801 &Restore...; 802 &Show Contents...; -; 803 E&xit]; "
       "&Sort [810 &Filename; 811 &Extension; 812 &Archive; 813 &Volume; -; 814 &Date Asc.; "
       "816 D&ate Dsc.; -; 815 &Size Asc.; 817 S&ize Dsc.]; "
       "&View [830 &All entries]; &Utilities [804 &Print]"},
      {"POPVOLEN",
       "&Volume [940 &Information...; 941 &Files...; 942 &Directories...; -; 943 &Rename...; "
       "944 &Erase; 945 &Add New Volume...; 947 &Change Icon...; -; 913 Select &Group...]"},
      {"POPFILEN",
       "&File [801 &Information...; 802 &Associate...; 803 &Restore...; "
       "804 &Show Contents...; 819 &Tag File]"},
      {"POPARCEN", "&File [801 &Restore...; 802 &Show Contents...]"},
  };
  for (const auto& [name, outline] : expected) {
    const MenuTemplate* menu = FindMenuResource(name);
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(Outline(menu->items), outline) << name;
  }
}

// Pins the translated titles, which the comparison between languages leaves open. The two list
// windows, FILE and ARCFILE, share one set of titles in each language.
TEST(MenuResourcesTest, WindowMenuTitlesInEachLanguage) {
  struct Case {
    std::string_view suffix;
    std::vector<std::string> main;
    std::string report;
    std::vector<std::string> lists;
  };
  const std::vector<Case> cases = {
      {"EN",
       {"&Catalog", "&Volume", "&Sort", "&Files", "&Utilities", "&Options", "&Help"},
       "&Report...",
       {"&File", "&Sort", "&View", "&Utilities"}},
      {"NE",
       {"&Catalogus", "&Disk", "&Sorteer", "&Bestanden", "&Utilities", "&Opties", "&Help"},
       "&Lijst...",
       {"&Bestand", "&Sorteer", "Se&lecteer", "&Utilities"}},
      {"GE",
       {"&Katalog", "Daten&träger", "&Sortieren", "&Dateien", "&Extras", "&Optionen", "&Hilfe"},
       "&Liste...",
       {"&Datei", "&Sortieren", "&Filter", "&Extras"}},
      {"FR",
       {"&Catalogue", "&Volume", "&Tri", "&Fichiers", "&Utilitaires", "&Options", "&Aide"},
       "&Rapports...",
       {"&Fichiers", "&Tri", "&Afficher", "&Utilitaires"}},
  };
  for (const Case& c : cases) {
    const MenuTemplate* main = FindMenuResource(ResourceName("MAIN", c.suffix));
    ASSERT_NE(main, nullptr) << c.suffix;
    EXPECT_EQ(Titles(main->items), c.main) << c.suffix;
    // Utilities is the fifth title on the bar in the four languages; the report menu is then found
    // as the first item in it that opens a submenu, whatever its position.
    const auto& utilities = main->items[4].items;
    const auto report = std::find_if(utilities.begin(), utilities.end(), IsSubmenu);
    ASSERT_NE(report, utilities.end()) << c.suffix;
    EXPECT_EQ(std::string_view(report->text), c.report) << c.suffix;
    for (const std::string_view list : {"FILE", "ARCFILE"}) {
      const MenuTemplate* menu = FindMenuResource(ResourceName(list, c.suffix));
      ASSERT_NE(menu, nullptr) << list << c.suffix;
      EXPECT_EQ(Titles(menu->items), c.lists) << list << c.suffix;
    }
  }
}

TEST(MenuResourcesTest, CommandIdsAreUniqueWithinAMenuAndReachTheOwner) {
  ForEachMenuResource(
      [&](std::string_view, std::size_t, const std::string& name, const MenuTemplate& found) {
        // A multiset keeps duplicates, which a plain set would silently drop; an id used twice is
        // counted as 2 and reported once for each use. Ids need to be unique only within one menu:
        // 801 is Information in FILEEN and Restore in ARCFILEEN.
        std::multiset<int> ids;
        ForEachCommand(found.items, [&](const MenuItemTemplate& item) {
          ids.insert(item.id);
          // A list forwards only commands 800 to 999 to its window.
          EXPECT_GE(item.id, 800) << name << " " << item.text;
          EXPECT_LE(item.id, 999) << name << " " << item.text;
        });
        for (const int id : ids) EXPECT_EQ(ids.count(id), 1u) << name << " command " << id;
      });
}

// Each level is checked by itself, because only the items shown together compete for a letter:
// "&File" on the bar and "&Filename" inside "&Sort" do not clash.
TEST(MenuResourcesTest, EveryItemHasOneMnemonicUniqueOnItsLevel) {
  // The English archive sort texts "&Archive" and "D&ate Dsc." have always
  // shared their letter; every other level has letters of its own.
  const std::set<std::tuple<std::string, std::string, char>> sharedOfOld = {
      {"ARCFILEEN", "&Sort", 'a'}};
  ForEachMenuResource(
      [&](std::string_view, std::size_t, const std::string& name, const MenuTemplate& found) {
        ForEachLevel(found.items, "", [&](std::string_view title, auto level) {
          std::map<char, std::string> taken;
          for (const MenuItemTemplate& item : level) {
            if (IsSeparator(item)) continue;
            const std::vector<char> letters = Mnemonics(item.text);
            // Also protects letters.front() below from an empty list. It leaves only the visit of
            // this level, so the other levels and menus are still checked.
            ASSERT_EQ(letters.size(), 1u) << name << " " << item.text;
            // std::isalnum and std::tolower need a value in the range of unsigned char; an
            // accented byte in a signed char would be negative.
            const unsigned char letter = static_cast<unsigned char>(letters.front());
            EXPECT_TRUE(letter < 0x80 && std::isalnum(letter)) << name << " " << item.text;
            // Mnemonics work without regard to case, so "&Archive" and "D&ate Dsc." both take 'a'.
            const char key = static_cast<char>(std::tolower(letter));
            // emplace keeps the first owner of a letter and returns it, so the failure can name
            // both texts.
            const auto [previous, added] = taken.emplace(key, item.text);
            if (!added && !sharedOfOld.contains({name, std::string(title), key})) {
              ADD_FAILURE() << name << " " << title << ": " << previous->second << " and "
                            << item.text << " share their mnemonic";
            }
          }
        });
      });
}

TEST(MenuResourcesTest, TextsFitTheWindowsCharacterSet) {
  ForEachMenuResource(
      [&](std::string_view, std::size_t, const std::string& name, const MenuTemplate& found) {
        ForEachLevel(found.items, "", [&](std::string_view, auto level) {
          for (const MenuItemTemplate& item : level) {
            if (IsSeparator(item)) {
              // A separator must have no text at all, not an empty one, which is why code that
              // reads texts checks for separators first.
              EXPECT_EQ(item.text, nullptr) << name;
              continue;
            }
            ASSERT_NE(item.text, nullptr) << name;
            const std::string text = item.text;
            EXPECT_FALSE(text.empty()) << name;
            // The menu texts are UTF-8. A character that code page 1252 lacks does not survive the
            // way there and back, so the comparison fails for it.
            EXPECT_EQ(platform::Cp1252ToUtf8(platform::Utf8ToCp1252(text)), text) << name;
          }
        });
      });
}

TEST(MenuResourcesTest, CatalogMenuComesFirstInMainAndEndsWithASeparator) {
  for (const std::string_view suffix : kLanguageSuffixes) {
    const MenuTemplate* main = FindMenuResource(ResourceName("MAIN", suffix));
    ASSERT_NE(main, nullptr) << suffix;
    const MenuItemTemplate& catalog = main->items.front();
    ASSERT_TRUE(IsSubmenu(catalog)) << suffix;
    EXPECT_TRUE(IsSeparator(catalog.items.back())) << suffix;
    std::set<int> ids;
    ForEachCommand(catalog.items, [&](const MenuItemTemplate& item) { ids.insert(item.id); });
    // The comparison is exact: a seventh command in this menu fails as much as a missing one. The
    // set says nothing about order, which the outlines cover.
    EXPECT_EQ(ids, (std::set<int>{901, 902, 903, 904, 905, 906})) << suffix;
  }
}

TEST(MenuResourcesTest, ViewMenuIsThirdInTheListWindowsAndStartsWithAllEntriesChecked) {
  for (const std::string_view menu : {"FILE", "ARCFILE"}) {
    for (const std::string_view suffix : kLanguageSuffixes) {
      const std::string name = ResourceName(menu, suffix);
      const MenuTemplate* found = FindMenuResource(name);
      ASSERT_NE(found, nullptr) << name;
      // Makes the index 2 below valid; view.items.front() is valid in turn because a submenu is an
      // item whose list is not empty.
      ASSERT_GE(found->items.size(), 3u) << name;
      const MenuItemTemplate& view = found->items[2];
      ASSERT_TRUE(IsSubmenu(view)) << name;
      const MenuItemTemplate& first = view.items.front();
      EXPECT_EQ(first.id, 830) << name;
      EXPECT_NE(first.flags & kMfChecked, 0u) << name;
      if (suffix == "EN") {
        EXPECT_EQ(std::string_view(first.text), "&All entries");
      }
    }
  }
}

TEST(MenuResourcesTest, OnlyTheCatalogCommandsStartGrayed) {
  // The commands that opening a catalog enables; any other grayed item
  // would stay grayed for the whole run.
  const std::set<int> catalogCommands = {904, 905, 906, 940, 941, 942, 943, 944, 947,
                                         945, 913, 950, 912, 914, 915, 916, 918, 917,
                                         921, 922, 927, 923, 924, 925, 926, 930, 928};
  ForEachMenuResource(
      [&](std::string_view menu, std::size_t, const std::string& name, const MenuTemplate& found) {
        // Only the main menu has commands that start grayed; the list windows and popups must have
        // none.
        const std::set<int> expected = menu == "MAIN" ? catalogCommands : std::set<int>{};
        EXPECT_EQ(CommandIdsWith(found, kMfGrayed), expected) << name;
        ForEachLevel(found.items, "", [&](std::string_view, auto level) {
          for (const MenuItemTemplate& item : level) {
            // CommandIdsWith does not see submenus, and a grayed one would keep the user from the
            // commands inside it, even after those are enabled.
            if (IsSubmenu(item)) {
              EXPECT_EQ(item.flags & kMfGrayed, 0u) << name << " " << item.text;
            }
          }
        });
      });
}

TEST(MenuResourcesTest, StartingOrdersCarryTheCheckMarks) {
  // The main menu starts sorted by volume-ID (915). Both list windows start sorted by filename,
  // which is 811 in FILE but 810 in ARCFILE, with all entries shown (830).
  const std::map<std::string_view, std::set<int>> checked = {
      {"MAIN", {915}}, {"FILE", {811, 830}}, {"ARCFILE", {810, 830}},
      {"POPVOL", {}},  {"POPFIL", {}},       {"POPARC", {}},
  };
  ForEachMenuResource(
      [&](std::string_view menu, std::size_t, const std::string& name, const MenuTemplate& found) {
        // at() throws for a menu without a row above, so a name added to kMenuNames needs one
        // here, even if its set is empty.
        EXPECT_EQ(CommandIdsWith(found, kMfChecked), checked.at(menu)) << name;
      });
}

TEST(MenuResourcesTest, PopupsOfferTheOwnerWindowsCommandsInItsWords) {
  const std::map<std::string_view, std::string_view> owners = {
      {"POPVOL", "MAIN"}, {"POPFIL", "FILE"}, {"POPARC", "ARCFILE"}};
  for (const auto& [popup, owner] : owners) {
    for (const std::string_view suffix : kLanguageSuffixes) {
      const MenuTemplate* popupMenu = FindMenuResource(ResourceName(popup, suffix));
      const MenuTemplate* ownerMenu = FindMenuResource(ResourceName(owner, suffix));
      ASSERT_NE(popupMenu, nullptr);
      ASSERT_NE(ownerMenu, nullptr);
      // The list tracks the first submenu of the resource.
      ASSERT_EQ(popupMenu->items.size(), 1u) << popup << suffix;
      ASSERT_TRUE(IsSubmenu(popupMenu->items.front())) << popup << suffix;
      // The owner's texts by command id. This relies on ids being unique within a menu, as a later
      // item would replace an earlier one.
      std::map<int, std::string> ownerTexts;
      ForEachCommand(ownerMenu->items,
                     [&](const MenuItemTemplate& item) { ownerTexts[item.id] = item.text; });
      ForEachCommand(popupMenu->items, [&](const MenuItemTemplate& item) {
        const auto match = ownerTexts.find(item.id);
        // Leaves only the visit of this item, so the popup's other commands are still compared.
        ASSERT_NE(match, ownerTexts.end()) << popup << suffix << " " << item.id;
        EXPECT_EQ(match->second, item.text) << popup << suffix << " " << item.id;
      });
    }
  }
}

}  // namespace
}  // namespace voldex::resources
