#include "catalog/search/archive_sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/little_endian.h"

namespace voldex {
namespace {

struct Entry {
  std::string name = {};  // padded 8.3
  std::uint16_t date = 0;
  std::uint32_t size = 0;
  std::string archive = "BACKUP  ZIP";
  std::string volume = "DISK1";
  std::string tag = {};  // which entry it is, in the test's own words
};

// An entry's member record, byte by byte from its offsets.
ArchiveMatch MatchOf(const Entry& entry) {
  std::uint8_t record[ArchiveMatch::kMemberRecordSize] = {'F'};
  entry.name.copy(reinterpret_cast<char*>(record + 1), 11);
  platform::WriteU16(record + 15, entry.date);
  // The time word plays no part: set it against the order.
  platform::WriteU16(record + 13, static_cast<std::uint16_t>(0xFFFF - entry.date));
  platform::WriteU32(record + 21, entry.size);
  ArchiveMatch match;
  match.SetMemberRecord(record);
  match.SetArchiveName(entry.archive);
  match.SetVolumeId(entry.volume);
  return match;
}

// Sorts the entries, given in this order, and answers their tags in the
// sorted order.
std::vector<std::string> Sorted(const std::vector<Entry>& entries, int key) {
  ArchiveMatchList list;
  for (const Entry& entry : entries) EXPECT_TRUE(list.Add(MatchOf(entry)));
  SortArchiveMatches(list, key);
  std::vector<std::string> tags;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (const Entry& entry : entries) {
      if (MatchOf(entry).bytes == list[i].bytes) tags.push_back(entry.tag);
    }
  }
  return tags;
}

using Tags = std::vector<std::string>;

TEST(ArchiveSortTest, EachKeyOrdersByItsField) {
  const std::vector<Entry> entries = {
      {"SETUP   EXE", 0x1C65, 300, "TOOLS   ZIP", "DISK2", "setup"},
      {"MAIN    C  ", 0x1A21, 100, "SRC     ZIP", "DISK3", "main"},
      {"INNER   ZIP", 0x1E00, 200, "ALL     ARJ", "DISK1", "inner"},
  };
  EXPECT_EQ(Sorted(entries, 1), (Tags{"inner", "main", "setup"}));
  EXPECT_EQ(Sorted(entries, 2), (Tags{"main", "setup", "inner"}));
  EXPECT_EQ(Sorted(entries, 3), (Tags{"inner", "main", "setup"}));
  EXPECT_EQ(Sorted(entries, 4), (Tags{"inner", "setup", "main"}));
  EXPECT_EQ(Sorted(entries, 5), (Tags{"main", "setup", "inner"}));
  EXPECT_EQ(Sorted(entries, 6), (Tags{"main", "inner", "setup"}));
  EXPECT_EQ(Sorted(entries, 7), (Tags{"inner", "setup", "main"}));
  EXPECT_EQ(Sorted(entries, 8), (Tags{"setup", "inner", "main"}));
  // A key that is none orders by name.
  EXPECT_EQ(Sorted(entries, 0), Sorted(entries, 1));
  EXPECT_EQ(Sorted(entries, 9), Sorted(entries, 1));
}

TEST(ArchiveSortTest, EqualNamesEndReversedUnderTheNameKey) {
  const std::vector<Entry> entries = {
      {"README  TXT", 1, 1, "A       ZIP", "DISK1", "first"},
      {"ABOUT   TXT", 1, 1, "A       ZIP", "DISK1", "about"},
      {"README  TXT", 2, 2, "B       ZIP", "DISK2", "second"},
      {"README  TXT", 3, 3, "C       ZIP", "DISK3", "third"},
  };
  EXPECT_EQ(Sorted(entries, 1), (Tags{"about", "third", "second", "first"}));
}

TEST(ArchiveSortTest, EqualKeysFollowInNameOrder) {
  const std::vector<Entry> entries = {
      {"ZETA    TXT", 0x1C65, 5, "A       ZIP", "DISK1", "zeta"},
      {"ALPHA   TXT", 0x1C65, 5, "A       ZIP", "DISK1", "alpha"},
      {"MIDDLE  TXT", 0x1C65, 5, "A       ZIP", "DISK1", "middle"},
  };
  for (int key = 2; key <= 8; ++key) {
    EXPECT_EQ(Sorted(entries, key), (Tags{"alpha", "middle", "zeta"})) << key;
  }
}

TEST(ArchiveSortTest, TextsCompareAsBytesDatesAsSigned16AndSizesAsSigned32Bits) {
  // Lower case after upper case, and a Windows-1252 letter after both.
  EXPECT_EQ(Sorted({{"readme  txt", 0, 0, "", "", "lower"},
                    {"\xC9T\xC9     TXT", 0, 0, "", "", "accented"},
                    {"README  TXT", 0, 0, "", "", "upper"}},
                   1),
            (Tags{"upper", "lower", "accented"}));
  // The date of 2050 has the top bit set, as the archive's own word has it.
  EXPECT_EQ(Sorted({{"A       TXT", 0x1C65, 0, "", "", "1994"},
                    {"B       TXT", 0xE021, 0, "", "", "2050"}},
                   5),
            (Tags{"2050", "1994"}));
  // Three billion bytes read as a signed 32-bit number are less than none.
  EXPECT_EQ(Sorted({{"A       TXT", 0, 3'000'000'000u, "", "", "big"},
                    {"B       TXT", 0, 0, "", "", "empty"}},
                   6),
            (Tags{"big", "empty"}));
}

TEST(ArchiveSortTest, SortWordsFollowTheKeys) {
  const std::string_view words[] = {"Filename", "Extension", "Archive", "Volume",
                                    "Date",     "Size",      "Date",    "Size"};
  for (int key = 1; key <= 8; ++key) EXPECT_EQ(ArchiveSortWord(key), words[key - 1]) << key;
  EXPECT_EQ(ArchiveSortWord(0), "Filename");
  EXPECT_EQ(ArchiveSortWord(42), "Filename");
}

TEST(ArchiveMatchListTest, HoldsAThousandEntriesThatStayWhereTheyAre) {
  ArchiveMatchList list;
  const ArchiveMatch match = MatchOf({"README  TXT"});
  for (std::size_t i = 0; i < ArchiveMatchList::kCapacity; ++i) ASSERT_TRUE(list.Add(match));
  EXPECT_TRUE(list.full());
  EXPECT_FALSE(list.Add(match));
  EXPECT_EQ(list.size(), ArchiveMatchList::kCapacity);
  // The list's items point at the entries; a sort must not move them.
  const ArchiveMatch* first = &list[0];
  SortArchiveMatches(list, 1);
  bool stillThere = false;
  for (std::size_t i = 0; i < list.size(); ++i) stillThere |= &list[i] == first;
  EXPECT_TRUE(stillThere);
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.Add(match));
}

}  // namespace
}  // namespace voldex
