#include "platform/dos/directory_names.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(DirectoryNamesTest, ValidShortNamesAreUpperCasedAndOthersGetAliases) {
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
      {"Long File Name.txt", "LONGFI~1.TXT"},
      {"my file.txt", "MYFILE~1.TXT"},               // spaces left out
      {"archive.tar.gz", "ARCHIV~1.GZ"},             // two dots: the last extension
      {"a+b=c[1].txt", "A_B_C_~1.TXT"},              // characters DOS cannot hold
      {"123456789", "123456~1"},                     // base too long
      {"index.html", "INDEX~1.HTM"},                 // extension too long
      {"name.", "NAME~1"},                           // empty extension
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~1.TXT"},  // not in Windows-1252
      {"   .txt", "_~1.TXT"},
      {".profile", ".profile"},  // dot names stay as they are
      {".config dir", ".config dir"},
      {".\xE6\x97\xA5", "._"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DosNames({c.host}), std::vector<std::string>{c.dos}) << c.host;
}

TEST(DirectoryNamesTest, AliasesStayUniqueWithinTheDirectory) {
  // README.TXT sorts first and keeps its name; the others collide with it.
  EXPECT_EQ(DosNames({"readme.txt", "README.TXT", "Readme.txt"}),
            (std::vector<std::string>{"README.TXT", "README~1.TXT", "README~2.TXT"}));
  // A real 8.3 name is never taken by an alias, even when it sorts later.
  EXPECT_EQ(DosNames({"Long Name.txt", "longna~1.txt"}),
            (std::vector<std::string>{"LONGNA~2.TXT", "LONGNA~1.TXT"}));
  EXPECT_EQ(DosNames({"data.json", "data.jsonl", "data.js"}),
            (std::vector<std::string>{"DATA.JS", "DATA~1.JSO", "DATA~2.JSO"}));
}

TEST(DirectoryNamesTest, LargeNumbersShortenTheBase) {
  std::vector<std::string> hostNames;
  for (int i = 0; i < 120; ++i)
    hostNames.push_back("Document " + std::to_string(1000 + i) + ".txt");
  const std::vector<std::string> names = DosNames(hostNames);
  EXPECT_EQ(names[0], "DOCUME~1.TXT");
  EXPECT_EQ(names[8], "DOCUME~9.TXT");
  EXPECT_EQ(names[9], "DOCUM~10.TXT");
  EXPECT_EQ(names[99], "DOCU~100.TXT");
  std::vector<std::string> sorted = names;
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "an alias was given twice";
  for (const std::string& name : names) EXPECT_LE(name.size(), 12u) << name;
}

TEST(DirectoryNamesTest, SameContentsGiveTheSameNamesWhateverTheReadOrder) {
  const std::vector<std::string> first =
      DosNames({"Zeta file.txt", "alpha file.txt", "Alpha File.txt", "b"});
  const std::vector<std::string> second =
      DosNames({"b", "Alpha File.txt", "Zeta file.txt", "alpha file.txt"});
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, (std::vector<std::string>{"ALPHAF~1.TXT", "ZETAFI~1.TXT", "ALPHAF~2.TXT", "B"}));
}

TEST(ShortNameTest, CaseOfWindows1252Letters) {
  EXPECT_EQ(dos::UpperDos(std::string_view("abz\xE0\xFE\xF7\xFF\x9A\xDF")),
            "ABZ\xC0\xDE\xF7\x9F\x8A\xDF");
  EXPECT_TRUE(dos::EqualIgnoringCase("Caf\xE9", "CAF\xC9"));
  EXPECT_FALSE(dos::EqualIgnoringCase("CAFE", "CAF\xC9"));
}

}  // namespace
