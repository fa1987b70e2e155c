#include "catalog/search/search_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/catalog/file_lists_fixture.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::AddFile;
using test::AppendVolume;
using test::Stored;

constexpr std::uint16_t Date(int year, int month, int day) {
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr std::uint16_t kMay1994 = Date(1994, 5, 10);

// The default class Sources, as the settings file gives it.
constexpr std::string_view kSources = ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,";

// Criteria as ReadSearchCriteria leaves them: parts in upper case.
struct Given {
  std::string name = {};
  std::string extension = {};
  std::string classList = {};  // the extension text then names a class
  std::string description = {};
  std::string directory = {};
  std::int32_t minimumKb = 0;
  DateMode mode = DateMode::kNone;
  std::uint16_t date = 0;
};

SearchCriteria CriteriaOf(const Given& given) {
  SearchCriteria criteria;
  criteria.namePart = given.name;
  criteria.extensionText = given.extension;
  if (!given.classList.empty()) {
    criteria.classNumber = 4;
    criteria.classExtensions = given.classList;
  }
  criteria.descriptionPart = given.description;
  criteria.directoryPart = given.directory;
  criteria.minimumKb = given.minimumKb;
  criteria.sizeText = given.minimumKb ? std::to_string(given.minimumKb) : "";
  criteria.date = given.date;
  criteria.dateMode = given.mode;
  return criteria;
}

// Two volumes of the group and one outside it. Volume A holds files in the
// root and in DOCS\, with sizes on both sides of 9.5 KB and dates around
// 10 May 1994; volume B the files of a host disk: long names, a long
// directory path below a short alias, a true size past the record's.
class SearchFilesTest : public ::testing::Test {
 protected:
  SearchFilesTest() {
    Volume& a = AppendVolume(catalog_, "A");
    test::AddDirectory(a, "DOCS\\", 1);
    AddFile(a, {Stored("README", "TXT"), 0, 9500, "Read me first", kMay1994});
    AddFile(a, {Stored("BREAD", "C"), 1, 9499, "", Date(1994, 5, 9)});
    AddFile(a, {Stored("RE", "AD"), 1, 100, "", Date(1994, 5, 11)});
    AddFile(a, {Stored("MAIN", "CPP"), 1, 100, "Main program", kMay1994});
    AddFile(a, {Stored("LETTER", "DOC"), 1, 100, "Letter to the bank", kMay1994});
    AddFile(a, {Stored("UTIL", "H"), 0, 100, "", kMay1994});
    AddFile(a, {"MAKEFILE", 0, 100, "", kMay1994});
    // The years from 2044 have the top bit of the date word set.
    AddFile(a, {Stored("FUTURE", "DAT"), 0, 100, "", Date(2050, 1, 1)});

    Volume& b = AppendVolume(catalog_, "B");
    DirectoryRecord& root = *b.firstDirectory;
    DirectoryRecord& projects = test::AddDirectory(b, "PROJEC~1\\", 1);
    test::SetHostDirectory(b, projects, root, "Project Files");
    DirectoryRecord& year = test::AddDirectory(b, "PROJEC~1\\YEAR20~1\\", 2);
    test::SetHostDirectory(b, year, projects, "Year 2024");
    FileRecord& report = AddFile(b, {"QUARTE~1ODT", 2, 100, "", kMay1994});
    test::SetHostFile(b, report, "quarterly report.odt", -1, kNoHostTime);
    FileRecord& film = AddFile(b, {"FILM    MKV", 0, 1000, "", kMay1994});
    test::SetHostFile(b, film, "film.mkv", 20'000'000, kNoHostTime);
    FileRecord& dotted = AddFile(b, {"PROFILE", 0, 10, "", kMay1994});
    test::SetHostFile(b, dotted, ".profile", -1, kNoHostTime);

    Volume& outside = AppendVolume(catalog_, "OUT");
    outside.inGroup = false;
    AddFile(outside, {Stored("README", "TXT"), 0, 9500, "Read me first", kMay1994});
    for (const auto& volume : catalog_.volumes) test::LinkToVolume(*volume);
  }

  // "volume:name" of every match, in the order found.
  std::vector<std::string> Found(const Given& given) {
    std::vector<std::string> found;
    const std::int64_t matched =
        ForEachMatchingFile(catalog_, CriteriaOf(given), [&found](FileRecord& file) {
          found.push_back(std::string(file.volume->Id()) + ":" + std::string(file.Name()));
        });
    EXPECT_EQ(matched, static_cast<std::int64_t>(found.size()));
    return found;
  }

  Catalog catalog_;
};

using Names = std::vector<std::string>;

TEST_F(SearchFilesTest, TheNamePartIsLookedForInTheBaseOfEachName) {
  EXPECT_EQ(Found({.name = "READ"}), (Names{"A:BREAD   C", "A:README  TXT"}));
  EXPECT_EQ(Found({.name = "MAKEFILE"}), (Names{"A:MAKEFILE"}));
  // The extension is not the base.
  EXPECT_EQ(Found({.name = "TXT"}), Names{});
}

TEST_F(SearchFilesTest, TheNamePartFindsTheBaseOfALongNameInAnyCase) {
  EXPECT_EQ(Found({.name = "REPORT"}), (Names{"B:QUARTE~1ODT"}));
  EXPECT_EQ(Found({.name = "QUARTE~1"}), (Names{"B:QUARTE~1ODT"}));
  EXPECT_EQ(Found({.name = "ODT"}), Names{});
  // A name whose only dot starts it is all base.
  EXPECT_EQ(Found({.name = ".PROF"}), (Names{"B:PROFILE"}));
}

TEST_F(SearchFilesTest, TheExtensionTextIsLookedForInTheExtension) {
  EXPECT_EQ(Found({.extension = "C"}), (Names{"A:BREAD   C", "A:LETTER  DOC", "A:MAIN    CPP"}));
  // A file without an extension has none to match.
  EXPECT_EQ(Found({.extension = "E"}), Names{});
  // A class name that is none matches no extension.
  EXPECT_EQ(Found({.extension = "sources"}), Names{});
}

TEST_F(SearchFilesTest, AClassTakesTheExtensionsOfItsListWhole) {
  EXPECT_EQ(Found({.extension = "Sources", .classList = std::string(kSources)}),
            (Names{"A:BREAD   C", "A:UTIL    H"}));
}

TEST_F(SearchFilesTest, TheDescriptionAndDirectoryPartsLookInTheirTexts) {
  EXPECT_EQ(Found({.description = "BANK"}), (Names{"A:LETTER  DOC"}));
  EXPECT_EQ(Found({.directory = "DOC"}),
            (Names{"A:BREAD   C", "A:LETTER  DOC", "A:MAIN    CPP", "A:RE      AD"}));
  // The record path and the long path from the root both count; a
  // backslash of the part stands for the slash between long names.
  EXPECT_EQ(Found({.directory = "YEAR20"}), (Names{"B:QUARTE~1ODT"}));
  EXPECT_EQ(Found({.directory = "FILES/YEAR"}), (Names{"B:QUARTE~1ODT"}));
  EXPECT_EQ(Found({.directory = "FILES\\YEAR"}), (Names{"B:QUARTE~1ODT"}));
}

TEST_F(SearchFilesTest, AFileInTheRootNeverMatchesADirectoryPart) {
  // "[root]" is the record's path of the root, not a directory's name.
  EXPECT_EQ(Found({.directory = "ROOT"}), Names{});
  EXPECT_EQ(Found({.directory = "["}), Names{});
}

TEST_F(SearchFilesTest, TheSizeRoundsToThousandsOfTheTrueSize) {
  EXPECT_EQ(Found({.minimumKb = 10}), (Names{"A:README  TXT", "B:FILM    MKV"}));
  // The record says 1000 bytes; the host saw 20 MB.
  EXPECT_EQ(Found({.minimumKb = 20000}), (Names{"B:FILM    MKV"}));
  EXPECT_EQ(Found({.minimumKb = 20001}), Names{});
}

TEST_F(SearchFilesTest, OlderAndNewerIncludeTheDayItself) {
  const Given on{.name = "RE", .mode = DateMode::kOn, .date = kMay1994};
  EXPECT_EQ(Found(on), (Names{"A:README  TXT", "B:QUARTE~1ODT"}));
  Given older = on;
  older.mode = DateMode::kOlderThan;
  EXPECT_EQ(Found(older), (Names{"A:BREAD   C", "A:README  TXT", "B:QUARTE~1ODT"}));
  Given newer = on;
  newer.mode = DateMode::kNewerThan;
  EXPECT_EQ(Found(newer),
            (Names{"A:FUTURE  DAT", "A:RE      AD", "A:README  TXT", "B:QUARTE~1ODT"}));
}

TEST_F(SearchFilesTest, DatesFrom2044OnComeAfterTheEarlierOnes) {
  EXPECT_EQ(Found({.extension = "DAT", .mode = DateMode::kNewerThan, .date = Date(2000, 1, 1)}),
            (Names{"A:FUTURE  DAT"}));
  EXPECT_EQ(Found({.extension = "DAT", .mode = DateMode::kOlderThan, .date = Date(1999, 1, 1)}),
            Names{});
}

TEST_F(SearchFilesTest, EveryGivenCriterionMustHold) {
  EXPECT_EQ(Found({.name = "R", .extension = "TXT", .description = "FIRST", .minimumKb = 9}),
            (Names{"A:README  TXT"}));
  EXPECT_EQ(Found({.name = "R", .extension = "TXT", .description = "LAST"}), Names{});
}

TEST_F(SearchFilesTest, SearchFilesListsAndMarksTheMatchesOfTheGroupAlone) {
  FileTable table;
  // Marks of an earlier list go.
  MarkListed(*catalog_.volumes[0]->firstFile);
  EXPECT_EQ(SearchFiles(catalog_, CriteriaOf({.name = "README"}), table), 1);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0]->Name(), "README  TXT");
  EXPECT_EQ(table[0]->volume->Id(), "A");
  std::vector<std::string> listed;
  for (const auto& volume : catalog_.volumes) {
    for (FileRecord* file : test::FilesOf(*volume)) {
      if (file->listed)
        listed.push_back(std::string(volume->Id()) + ":" + std::string(file->Name()));
    }
  }
  EXPECT_EQ(listed, (Names{"A:README  TXT"}));
  EXPECT_EQ(catalog_.volumes[0]->listedFiles, 1);
  EXPECT_EQ(catalog_.volumes[2]->listedFiles, 0);
}

TEST(SearchFilesCapacityTest, TheTableTakesTheFirst4999AndEveryMatchIsMarked) {
  Catalog catalog;
  constexpr int kFiles = 6000;
  for (const char* id : {"ONE", "TWO"}) {
    Volume& volume = AppendVolume(catalog, id);
    // Highest name first, so that each goes in at the front of the list.
    for (int n = kFiles / 2 - 1; n >= 0; --n) {
      char name[16];
      std::snprintf(name, sizeof name, "F%07dTXT", n);
      AddFile(volume, {name});
    }
    AddFile(volume, {"OTHER"});
    test::LinkToVolume(volume);
  }
  FileTable table;
  SearchCriteria criteria;
  criteria.extensionText = "TXT";
  EXPECT_EQ(SearchFiles(catalog, criteria, table), kFiles);
  EXPECT_EQ(table.size(), kFileTableCapacity);
  EXPECT_EQ(table[0]->Name(), "F0000000TXT");
  EXPECT_EQ(table[kFileTableCapacity - 1]->volume->Id(), "TWO");
  EXPECT_EQ(table[kFileTableCapacity - 1]->Name(), "F0001998TXT");
  for (const auto& volume : catalog.volumes) {
    int listed = 0;
    for (const FileRecord* file : test::FilesOf(*volume)) {
      EXPECT_EQ(file->listed, file->Name() != "OTHER") << file->Name();
      listed += file->listed;
    }
    EXPECT_EQ(listed, kFiles / 2);
    EXPECT_EQ(volume->listedFiles, kFiles / 2);
  }
}

// A catalog large enough to be searched in several ranges at once gives
// the table and the marks a single walk gives: the first matches in
// catalog order, whichever range found them.
TEST(SearchFilesCapacityTest, ALargeCatalogSearchedInRangesListsInCatalogOrder) {
  Catalog catalog;
  constexpr int kPerVolume = 200'000;
  for (const char* id : {"FEW", "ALL", "OUT", "LAST"}) {
    Volume& volume = AppendVolume(catalog, id);
    volume.ReserveRecords(kPerVolume, 0);
    for (int n = kPerVolume - 1; n >= 0; --n) {
      char name[16];
      // In FEW only every hundredth file is a text.
      std::snprintf(name, sizeof name, "F%07d%s", n, id[0] != 'F' || n % 100 == 0 ? "TXT" : "DAT");
      AddFile(volume, {name});
    }
    test::LinkToVolume(volume);
  }
  Volume& outside = *catalog.volumes[2];
  outside.inGroup = false;
  MarkListed(*outside.firstFile);
  SearchCriteria criteria;
  criteria.extensionText = "TXT";
  FileTable table;
  EXPECT_EQ(SearchFiles(catalog, criteria, table), kPerVolume / 100 + 2 * kPerVolume);
  ASSERT_EQ(table.size(), kFileTableCapacity);
  EXPECT_EQ(table[kPerVolume / 100 - 1]->Name(), "F0199900TXT");
  EXPECT_EQ(table[kPerVolume / 100]->volume->Id(), "ALL");
  EXPECT_EQ(table[kPerVolume / 100]->Name(), "F0000000TXT");
  EXPECT_EQ(table[kFileTableCapacity - 1]->Name(), "F0002998TXT");
  const std::int32_t listed[] = {kPerVolume / 100, kPerVolume, 0, kPerVolume};
  for (std::size_t v = 0; v < catalog.volumes.size(); ++v) {
    EXPECT_EQ(catalog.volumes[v]->listedFiles, listed[v]) << v;
  }
  EXPECT_FALSE(outside.firstFile->listed);
}

}  // namespace
}  // namespace voldex
