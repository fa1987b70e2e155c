#include "platform/dos/directory_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/short_name.h"

namespace {

using platform::dos::ListedName;
namespace dos = platform::dos;

// The DOS names AssignDosNames gives a directory of these host names,
// listed in host-name order as a directory read gives them.
std::vector<std::string> DosNames(std::vector<std::string> hostNames) {
  std::ranges::sort(hostNames);
  std::vector<ListedName> entries;
  for (std::string& name : hostNames) entries.push_back({std::move(name), {}, 0});
  dos::AssignDosNames(entries);
  std::vector<std::string> names;
  for (const ListedName& entry : entries) names.push_back(entry.dosName);
  return names;
}

// The DOS name of a name that stands alone in its directory.
std::string AliasAlone(const std::string& hostName) {
  return DosNames({hostName}).front();
}

// The alias a name asks for, whether or not it is a valid 8.3 name.
std::string WantedAlias(const std::string& hostName) {
  return dos::AliasName(dos::AliasPartsOf(hostName), 1);
}

// The DOS name of one of the host names in a directory of them all.
std::string DosNameIn(const std::vector<std::string>& hostNames, const std::string& name) {
  std::vector<std::string> sorted = hostNames;
  std::ranges::sort(sorted);
  const std::vector<std::string> dosNames = DosNames(sorted);
  return dosNames[static_cast<std::size_t>(std::ranges::find(sorted, name) - sorted.begin())];
}

TEST(DirectoryNamesTest, ValidShortNamesAreUpperCasedAndOthersGetAliases) {
  // The aliases are written out: they are stored in catalogs and settings,
  // so they must come out the same on every machine and in every version.
  const struct {
    const char* host;
    const char* dos;
  } cases[] = {
      {"readme.txt", "README.TXT"},
      {"Makefile", "MAKEFILE"},
      {"A", "A"},
      {"12345678.123", "12345678.123"},
      {"caf\xC3\xA9.txt", "CAF\xC9.TXT"},  // accented letters are DOS name characters
      {"it's_{k}.~a~", "IT'S_{K}.~A~"},
      {"Long File Name.txt", "LOG13X~1.TXT"},
      {"my file.txt", "MYZZCM~1.TXT"},                   // spaces left out
      {"archive.tar.gz", "ARSYJX~1.GZ"},                 // two dots: the last extension
      {"a+b=c[1].txt", "A_DAIF~1.TXT"},                  // characters DOS cannot hold
      {"123456789", "12G4W5~1"},                         // base too long
      {"index.html", "INEBOI~1.HTM"},                    // extension too long
      {"name.", "NA79FR~1"},                             // empty extension
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__PRLK~1.TXT"},  // not in Windows-1252
      {"   .txt", "2GOB~1.TXT"},                         // nothing readable
      {".profile", ".profile"},                          // dot names stay as they are
      {".config dir", ".config dir"},
      {".\xE6\x97\xA5", "._"},
  };
  for (const auto& c : cases) EXPECT_EQ(AliasAlone(c.host), c.dos) << c.host;
}

TEST(DirectoryNamesTest, AliasesStayUniqueWithinTheDirectory) {
  // README.TXT sorts first of the case variants and keeps the 8.3 name; the
  // others get the aliases of their own spellings.
  EXPECT_EQ(DosNames({"readme.txt", "README.TXT", "Readme.txt"}),
            (std::vector<std::string>{"README.TXT", WantedAlias("Readme.txt"),
                                      WantedAlias("readme.txt")}));
  // A real 8.3 name is never taken by an alias, even when it sorts later.
  EXPECT_EQ(AliasAlone("Long Name.txt"), "LOVMZR~1.TXT");
  EXPECT_EQ(DosNames({"Long Name.txt", "lovmzr~1.txt"}),
            (std::vector<std::string>{"LOVMZR~2.TXT", "LOVMZR~1.TXT"}));
  EXPECT_EQ(
      DosNames({"data.json", "data.jsonl", "data.js"}),
      (std::vector<std::string>{"DATA.JS", AliasAlone("data.json"), AliasAlone("data.jsonl")}));
}

TEST(DirectoryNamesTest, LargeNumbersShortenTheStem) {
  // Real 8.3 names holding ~1 to ~99 push the alias of "Long Name.txt" on.
  std::vector<std::string> hostNames{"Long Name.txt"};
  for (int i = 1; i < 100; ++i) {
    hostNames.push_back((i < 10    ? "LOVMZR~"
                         : i < 100 ? "LOVMZ~"
                                   : "LOVM~") +
                        std::to_string(i) + ".TXT");
  }
  EXPECT_EQ(DosNameIn(hostNames, "Long Name.txt"), "LOVM~100.TXT");
  hostNames.resize(10);
  EXPECT_EQ(DosNameIn(hostNames, "Long Name.txt"), "LOVMZ~10.TXT");
  EXPECT_EQ(dos::AliasName({"AB1234", "TXT"}, 9), "AB1234~9.TXT");
  EXPECT_EQ(dos::AliasName({"AB1234", ""}, 1000), "AB1~1000");
}

TEST(DirectoryNamesTest, SameContentsGiveTheSameNamesWhateverTheReadOrder) {
  const std::vector<std::string> first =
      DosNames({"Zeta file.txt", "alpha file.txt", "Alpha File.txt", "b"});
  const std::vector<std::string> second =
      DosNames({"b", "Alpha File.txt", "Zeta file.txt", "alpha file.txt"});
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, (std::vector<std::string>{"AL03WZ~1.TXT", "ZEIHDH~1.TXT", "ALV25N~1.TXT", "B"}));
}

// Regression: aliases were numbered in the sorted order of the whole
// directory, so a new sibling renumbered its neighbours and a stored alias
// led to another file.
TEST(DirectoryNamesTest, AnAliasDoesNotMoveWhenSiblingsComeOrGo) {
  const std::vector<std::string> described{"LongName1.txt", "LongName2.txt", "LongName3.txt",
                                           "backup one.zip", "projects-new"};
  std::vector<std::string> crowded = described;
  for (const char* added : {"LongName0.txt", "backup 0.zip", "projects-alpha", "LongName.txt",
                            "LONGNAME.TXT", "a", "zzz long name"}) {
    crowded.push_back(added);
  }
  for (const std::string& name : described) {
    EXPECT_EQ(DosNameIn(described, name), AliasAlone(name)) << name;
    EXPECT_EQ(DosNameIn(crowded, name), AliasAlone(name)) << name;
  }
}

// Ten thousand camera names in one directory. An alias depends on a sibling
// only when two names share the 2 readable and 4 hash characters: with
// n = 10,000 names over 36^4 = 1,679,616 hash values about n^2 / 2 / 36^4 =
// 30 pairs are expected, so about 60 names; the sets below have 74 and 62.
TEST(DirectoryNamesTest, AliasesDependOnSiblingsOnlyOnRareHashCollisions) {
  for (const char* pattern : {"IMG_%05d.jpeg", "Screenshot 2024-01-%05d.png"}) {
    std::vector<std::string> hostNames;
    for (int i = 0; i < 10000; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, pattern, i);
      hostNames.emplace_back(name);
    }
    std::ranges::sort(hostNames);
    std::map<std::string, int> wanted;  // the ~1 alias each name asks for
    for (const std::string& name : hostNames) ++wanted[WantedAlias(name)];
    int dependent = 0;
    for (const auto& [alias, count] : wanted) dependent += count > 1 ? count : 0;
    EXPECT_LE(dependent, 100) << pattern;
    EXPECT_GT(dependent, 0) << pattern << ": the hash is not spreading as counted above";

    // Every name outside a collision keeps its alias when half the
    // directory goes and a thousand names come.
    const std::vector<std::string> all = DosNames(hostNames);
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < hostNames.size(); i += 2) changed.push_back(hostNames[i]);
    for (int i = 0; i < 1000; ++i) changed.push_back("new " + hostNames[i]);
    std::ranges::sort(changed);
    std::map<std::string, int> wantedAfter;
    for (const std::string& name : changed) ++wantedAfter[WantedAlias(name)];
    const std::vector<std::string> changedNames = DosNames(changed);
    std::vector<std::string> distinct = changedNames;
    std::ranges::sort(distinct);
    EXPECT_EQ(std::ranges::adjacent_find(distinct), distinct.end()) << "an alias was given twice";
    int kept = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      const auto found = std::ranges::lower_bound(hostNames, changed[i]);
      if (found == hostNames.end() || *found != changed[i]) continue;
      const std::string& before = all[static_cast<std::size_t>(found - hostNames.begin())];
      const std::string alone = WantedAlias(changed[i]);
      if (wanted[alone] > 1 || wantedAfter[alone] > 1) continue;
      EXPECT_EQ(changedNames[i], before) << changed[i];
      ++kept;
    }
    EXPECT_GT(kept, 4900) << pattern;
  }
}

TEST(ShortNameTest, CaseOfWindows1252Letters) {
  EXPECT_EQ(dos::UpperDos(std::string_view("abz\xE0\xFE\xF7\xFF\x9A\xDF")),
            "ABZ\xC0\xDE\xF7\x9F\x8A\xDF");
  EXPECT_TRUE(dos::EqualIgnoringCase("Caf\xE9", "CAF\xC9"));
  EXPECT_FALSE(dos::EqualIgnoringCase("CAFE", "CAF\xC9"));
}

}  // namespace
