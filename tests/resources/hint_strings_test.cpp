/*
 * Looks up hint texts by string number, where the number is a language base plus a menu command
 * id. A table of English texts drives the checks for exact wording, for presence and length in the
 * four languages, and for translations that differ from the English. Other tests pin single
 * translations, numbers that must answer empty text, and one ordinary message that shares the
 * lookup with the hints. The last test walks the menu resources and asks for a hint for the
 * commands it meets, so a command added to a menu needs a hint in each language.
 */
#include "resources/strings/hint_strings.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "resources/menus/menu_resources.h"
#include "resources/strings/message_strings.h"
#include "tests/resources/menu_walk.h"

namespace voldex::resources {
namespace {

using platform::gui::MenuItemTemplate;
using platform::gui::MenuTemplate;

// Added to a command id to get its string number: command 902 is 2902 in English, 3902 in Dutch,
// 4902 in German and 5902 in French. The order must match kLanguageSuffixes, because the menu test
// at the end uses a position in that array as an index here.
constexpr std::array<int, 4> kLanguageBases = {2000, 3000, 4000, 5000};

struct EnglishHint {
  // The bare command id as the menus use it, without a language base.
  int id;
  std::string_view text;
};

// Every command that has a hint, with its English text.
constexpr std::array kEnglishHints = std::to_array<EnglishHint>({
    {303, "Show Help information"},
    {318, "Switch to Windows' FileManager"},
    {320, "Switch to Windows' TaskManager"},
    {801, "Show file information, enter description"},
    {802, "Associate file with application"},
    {803, "Work with file (copy, extract, edit etc.)"},
    {804, "Show contents of archive file"},
    {805, "Show description or directory line"},
    {806, "Copy files/descriptions to ClipBoard"},
    {807, "Run Editor"},
    {808, "Paste descriptions from ClipBoard"},
    {809, "Print filelist"},
    {810, "Close this window"},
    {811, "Sort files by filename"},
    {812, "Sort files by extension"},
    {813, "Sort files by volume"},
    {814, "Sort files by date, ascending"},
    {815, "Sort files by size, ascending"},
    {816, "Sort files by directory"},
    {817, "Sort files by date, descending"},
    {818, "Sort files by size, descending"},
    {819, "Tag selected file"},
    {830, "View files belonging to this function-class"},
    {901, "Show nr. of volumes and files, used/free diskspace "},
    {902, "End Voldex"},
    {903, "Open a catalog or create a new catalog"},
    {904, "Save catalog"},
    {905, "Save catalog with new name"},
    {906, "Save selected volume-group as separate catalog"},
    {907, "Change printer settings"},
    {911, "Define directories, programs and options"},
    {912, "Show all files that were tagged"},
    {913, "Select a group of volumes by group-id, free space etc."},
    {914, "Clear all file-tags"},
    {915, "Sort volumes by volume-ID"},
    {916, "Sort volumes by free space in ascending order"},
    {917, "Sort volumes by group-ID"},
    {918, "Sort volumes by free space in descending order"},
    {921, "Compare a disk or directory with catalog"},
    {922, "Import file-descriptions from textfile"},
    {923, "Print summary report, 1 line per volume"},
    {924, "Print report of all volumes and files"},
    {925, "Print report of all files, sorted by filename"},
    {926, "Print report of duplicate files in catalog"},
    {927, "Export catalog to DBF database file"},
    {928, "Print disklabels with DLABEL"},
    {929, "Define which fields to include on reports"},
    {930, "Print report showing contents of archive files"},
    {931, "Display Voldex help file"},
    {932, "Display program information"},
    {933, "Search for a help topic by keyword"},
    {940, "Show volume information, enter description"},
    {941, "Show all files on selected volume"},
    {942, "Show all directories on selected volume"},
    {943, "Rename the selected volume"},
    {944, "Erase the selected volume from the catalog"},
    {945, "Add a volume to, or update volume in catalog"},
    {946, "Change layout, font and color of volume-list"},
    {947, "Assign your own icons to volumes"},
    {948, "Change layout, font and color of file-list"},
    {949, "Change layout, font and color of archivefile-list"},
    {950, "Search for files by filename, description, date etc."},
    {951, "Open this catalog"},
    {960, "Change layout, font and color of directory-list"},
    {961, "Change background-color of other lists"},
});

TEST(HintStringsTest, EnglishHintsAreStoredExactly) {
  for (const EnglishHint& hint : kEnglishHints) {
    EXPECT_EQ(LoadStringResource(2000 + hint.id), hint.text) << hint.id;
  }
}

TEST(HintStringsTest, StatisticsHintKeepsItsTrailingSpace) {
  EXPECT_EQ(LoadStringResource(2901).back(), ' ');
  // The 50 visible characters plus the trailing space make 51, so trimming the text or doubling
  // the space fails here.
  EXPECT_EQ(LoadStringResource(2901).size(), 51u);
}

TEST(HintStringsTest, EveryHintExistsInEveryLanguageAndFitsTheStatusLine) {
  for (const EnglishHint& hint : kEnglishHints) {
    for (const int base : kLanguageBases) {
      const std::string_view text = LoadStringResource(base + hint.id);
      EXPECT_FALSE(text.empty()) << base + hint.id;
      // The limit counts bytes; the texts are stored in Windows characters, one byte each, so an
      // accented letter counts once.
      EXPECT_LE(text.size(), 127u) << base + hint.id;
      // A character the Windows set cannot hold would have become "?".
      EXPECT_EQ(text.find('?'), std::string_view::npos) << base + hint.id;
    }
  }
}

TEST(HintStringsTest, OtherLanguagesAreTranslated) {
  for (const EnglishHint& hint : kEnglishHints) {
    // Base 2000 is left out because the English text would be compared with itself. A translation
    // that happens to read the same as the English counts as missing.
    for (const int base : {3000, 4000, 5000}) {
      EXPECT_NE(LoadStringResource(base + hint.id), hint.text) << base + hint.id;
    }
  }
}

// The expected texts are raw Windows bytes, not UTF-8: \xF6 is the o with umlaut. Its literal is
// split after the escape because a hex escape takes in as many hex digits as follow, and the two
// letters f of "ffnen" would be read as part of the number.
TEST(HintStringsTest, QuotedTranslationsAreStoredExactlyInWindowsCharacters) {
  struct Case {
    int number;
    std::string_view text;
  };
  for (const Case& c : {
           Case{3902, "Voldex stoppen"},
           Case{4902, "Voldex beenden"},
           Case{5902, "Termine Voldex"},
           Case{3951, "Open deze catalogus"},
           Case{4951,
                "Diese Katalogdatei \xF6"
                "ffnen"},
           Case{5951, "Ouvre ce catalogue"},
           Case{5318, "Spring naar Window's Bestandsbeheer applicatie"},
           Case{5320, "Spring naar Window's TaskManager applicatie"},
       }) {
    EXPECT_EQ(LoadStringResource(c.number), c.text) << c.number;
  }
}

TEST(HintStringsTest, NumbersWithoutAHintAnswerEmptyText) {
  // Covers the edges of the numbering: a base with no command (2000, 3000), neighbours of real
  // hints (2302 and 2304 around 2303, 2952 after 2951), real ids under a base that is no language
  // (6902, 7902, 1902), an id without a base (902) and a negative number.
  for (const int number : {1999, 2000, 2302, 2304, 2831, 2839, 2952, 2955, 2999, 3000, 5999, 6000,
                           6303, 6902, 6951, 7902, 1902, 902, -2902}) {
    EXPECT_TRUE(LoadHintString(number).empty()) << number;
    EXPECT_TRUE(LoadStringResource(number).empty()) << number;
  }
}

TEST(HintStringsTest, MessagesStayWhereTheyWere) {
  EXPECT_EQ(LoadStringResource(1000), "Are you sure you want to end Voldex ?");
  // Number 1000 is a message, not a hint: the general lookup answers it while the hint lookup
  // stays empty, so the two ranges must not overlap.
  EXPECT_TRUE(LoadHintString(1000).empty());
}

TEST(HintStringsTest, EveryMenuCommandHasAHintInItsLanguage) {
  menu_walk::ForEachMenuResource([](std::string_view, std::size_t language, const std::string& name,
                                    const MenuTemplate& menu) {
    // The language position picks the base, so command 901 in MAINGE, at position 2, is looked up
    // as 4901. Separators and submenu titles are not visited and need no hint.
    menu_walk::ForEachCommand(menu.items, [&](const MenuItemTemplate& item) {
      EXPECT_FALSE(LoadHintString(kLanguageBases[language] + item.id).empty())
          << name << " " << item.id;
    });
  });
}

}  // namespace
}  // namespace voldex::resources
