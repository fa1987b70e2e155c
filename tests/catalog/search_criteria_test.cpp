/*
 * Checks how typed search entries become the criteria a search runs on: texts cut and put in upper
 * case, class names looked up, the size parsed, the date packed into one word. Most tests fill a
 * SearchEntries and go through Read, which applies ReadSearchCriteria to a copy of a starting
 * SearchCriteria, so that what an earlier search left behind can be fed in and its fate checked.
 * The criterion predicates and the clearing of texts are tested on criteria made the same way.
 */
#include "catalog/search/search_criteria.h"

#include <gtest/gtest.h>

#include <string>

namespace voldex {
namespace {

// The default classes as the settings file gives them.
SearchClasses DefaultClasses() {
  // Slots not set here stay empty. Class numbers count from one: slot 3, Sources, is expected as
  // class 4, and slot 6, Drivers/DLL, as class 7.
  SearchClasses classes{};
  classes[0] = {"Archives", ",ARJ,ZIP,LZH,PAK,ARC,ZOO,A01,A02,A03,A04,A05,A06,A07,A08,A09,"};
  classes[1] = {"Programs", ",EXE,PIF,BAT,COM,"};
  classes[3] = {"Sources", ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,"};
  classes[6] = {"Drivers/DLL", ",DLL,DRV,SYS,"};
  return classes;
}

// The criteria are taken by value, so the caller's starting state stays as it was and the returned
// copy shows the result.
SearchCriteria Read(const SearchEntries& entries, SearchCriteria criteria = {}) {
  ReadSearchCriteria(entries, DefaultClasses(), criteria);
  return criteria;
}

TEST(SearchCriteriaTest, TextsAreCutToTheirLengthsAndThePartsPutInUpperCase) {
  SearchEntries entries;
  entries.name = "readme.txt";
  entries.description = "letters to my bank";
  entries.directory = "c:\\windows\\system";
  entries.size = "1234567";
  // The cuts are at 8, 10, 10 and 5 characters. The dot counts like any other, so readme.txt gives
  // README.T.
  const SearchCriteria criteria = Read(entries);
  EXPECT_EQ(criteria.namePart, "README.T");
  EXPECT_EQ(criteria.descriptionPart, "LETTERS TO");
  EXPECT_EQ(criteria.directoryPart, "C:\\WINDOWS");
  EXPECT_EQ(criteria.sizeText, "12345");
  EXPECT_EQ(criteria.minimumKb, 12345);  // five digits, past 16 bits too
  // Only A to Z change case.
  entries.name = "\xe9t\xe9";
  EXPECT_EQ(Read(entries).namePart, "\xe9T\xe9");
}

TEST(SearchCriteriaTest, ALongerExtensionTextNamesAClassOnlyWhenSpelledExactly) {
  struct Case {
    std::string_view typed;
    std::string text;
    int classNumber;
    std::string extensions;
  };
  // Texts of one and three characters come back in upper case, longer ones as typed, because class
  // names are compared as they stand. One trailing blank is enough to miss a class.
  const Case cases[] = {
      {"c", "C", 0, ""},
      {"cpp", "CPP", 0, ""},
      {"Sources", "Sources", 4, ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,"},
      {"Drivers/DLL", "Drivers/DLL", 7, ",DLL,DRV,SYS,"},
      // Not a class: kept as typed, and so it matches no extension.
      {"sources", "sources", 0, ""},
      {"Sources ", "Sources ", 0, ""},
      // Cut to 18 characters before the comparison.
      {"Programs and more than that", "Programs and more ", 0, ""},
  };
  for (const Case& c : cases) {
    SearchEntries entries;
    entries.extension = c.typed;
    // What a previous search found does not stay.
    SearchCriteria before;
    // A class is set beforehand so that the rows expecting 0 and an empty list fail if the reading
    // does not clear it.
    before.classNumber = 2;
    before.classExtensions = ",EXE,";
    const SearchCriteria criteria = Read(entries, before);
    EXPECT_EQ(criteria.extensionText, c.text) << c.typed;
    EXPECT_EQ(criteria.classNumber, c.classNumber) << c.typed;
    EXPECT_EQ(criteria.classExtensions, c.extensions) << c.typed;
  }
}

// The whole text must be digits: 12a gives 0 rather than 12. Leading zeros do not mean octal, so
// 00010 is 10 and not 8. 99999 needs more than 16 bits.
TEST(SearchCriteriaTest, TheMinimumIsTheSizeTextWhenItIsADecimalNumber) {
  struct Case {
    std::string_view typed;
    std::int32_t minimum;
  };
  for (const Case c :
       {Case{"", 0}, Case{"10", 10}, Case{"00010", 10}, Case{"99999", 99999}, Case{"abc", 0},
        Case{"12a", 0}, Case{"-5", 0}, Case{"+5", 0}, Case{" 5", 0}, Case{"1.5", 0}}) {
    SearchEntries entries;
    entries.size = c.typed;
    const SearchCriteria criteria = Read(entries);
    EXPECT_EQ(criteria.minimumKb, c.minimum) << c.typed;
    EXPECT_EQ(criteria.sizeText, c.typed);
  }
}

TEST(SearchCriteriaTest, TheDateBoxSetsDateAndModeAndWithoutItOnlyTheModeGoes) {
  // 0x1C65 is 5 March 1994: 14 << 9 is 7168, 3 << 5 is 96, and 5 more make 7269.
  const SearchCriteria start = InitialSearchCriteria(0x1C65);
  EXPECT_EQ(start.date, 0x1C65);
  EXPECT_EQ(start.dateMode, DateMode::kNone);

  SearchEntries entries;
  entries.dateChecked = true;
  entries.checkedMode = DateMode::kNewerThan;
  // The 31st of February is what the scroll bars allow.
  entries.date = {94, 2, 31};
  SearchCriteria criteria = Read(entries, start);
  EXPECT_EQ(criteria.date, (14 << 9) | (2 << 5) | 31);
  EXPECT_EQ(criteria.dateMode, DateMode::kNewerThan);

  // The date changes along with the box, so a reading that took it anyway would show December 1999
  // instead of the February date.
  entries.dateChecked = false;
  entries.date = {99, 12, 31};
  criteria = Read(entries, criteria);
  EXPECT_EQ(criteria.dateMode, DateMode::kNone);
  EXPECT_EQ(criteria.date, (14 << 9) | (2 << 5) | 31);
}

TEST(SearchCriteriaTest, ScrollDatesAndDateWordsTurnIntoEachOther) {
  // The word holds the years since 1980 from bit 9, the month from bit 5 and the day below. A
  // ScrollDate has a two-digit year, so 80 gives 0 and 99 gives 19.
  EXPECT_EQ(ScrollDateWord({80, 1, 1}), (0 << 9) | (1 << 5) | 1);
  EXPECT_EQ(ScrollDateWord({99, 12, 31}), (19 << 9) | (12 << 5) | 31);
  const ScrollDate date = ScrollDateOf((14 << 9) | (3 << 5) | 5);
  EXPECT_EQ(date.year, 94);
  EXPECT_EQ(date.month, 3);
  EXPECT_EQ(date.day, 5);
}

TEST(SearchCriteriaTest, EachSearchSaysWhetherItHasACriterion) {
  struct Case {
    const char* what;
    SearchEntries entries;
    bool forFiles;
    bool forArchives;
  };
  // What counts is that something was entered, not that it can match: the size text x gives a
  // minimum of 0 and is still a criterion.
  const Case cases[] = {
      {"nothing", {}, false, false},
      {"name", {.name = "A"}, true, true},
      {"extension", {.extension = "C"}, true, true},
      {"a class name that is none", {.extension = "nothing"}, true, true},
      {"size text, even no number", {.size = "x"}, true, true},
      {"date", {.dateChecked = true}, true, true},
      // Archive members carry neither a description nor a directory.
      {"description only", {.description = "LETTER"}, true, false},
      {"directory only", {.directory = "DOCS"}, true, false},
  };
  for (const Case& c : cases) {
    const SearchCriteria criteria = Read(c.entries);
    EXPECT_EQ(HasFileCriterion(criteria), c.forFiles) << c.what;
    EXPECT_EQ(HasArchiveCriterion(criteria), c.forArchives) << c.what;
  }
}

TEST(SearchCriteriaTest, ClearingEmptiesTheTextsAndKeepsTheDate) {
  SearchEntries entries{.name = "A",
                        .extension = "Sources",
                        .description = "B",
                        .directory = "C",
                        .size = "10",
                        .dateChecked = true,
                        .checkedMode = DateMode::kOn,
                        .date = {90, 6, 15}};
  SearchCriteria criteria = Read(entries);
  ClearSearchTexts(criteria);
  EXPECT_EQ(criteria.namePart, "");
  EXPECT_EQ(criteria.extensionText, "");
  EXPECT_EQ(criteria.classNumber, 0);
  EXPECT_EQ(criteria.classExtensions, "");
  EXPECT_EQ(criteria.descriptionPart, "");
  EXPECT_EQ(criteria.directoryPart, "");
  EXPECT_EQ(criteria.sizeText, "");
  EXPECT_EQ(criteria.minimumKb, 0);
  EXPECT_EQ(criteria.date, ScrollDateWord({90, 6, 15}));
  EXPECT_EQ(criteria.dateMode, DateMode::kOn);
}

}  // namespace
}  // namespace voldex
