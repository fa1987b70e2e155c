/*
 * Drives DOS-style directory searches over a real temporary tree mapped as drive D, checking the
 * names, sizes, dates, attributes and error codes they deliver. A search begins with First, which
 * takes a DOS pattern, or FirstInDirectory, which takes a host directory and a bare pattern.
 * Either fills the first entry, and Next then fills one more per call until it answers
 * kNoMoreFiles. The fixture's FindAll runs that loop and Names flattens its result into one
 * string, so order and content are compared together. The drive table and listing pulses reach a
 * search without being passed to it, so each test depends on what is mapped or listening.
 */
#include "platform/dos/dos_find.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/listing_pulse.h"
#include "platform/dos/short_name.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosError;
using platform::dos::DosFind;
using platform::dos::FindEntry;
namespace dos = platform::dos;

constexpr std::uint8_t kAll = dos::kAttributeMaskAll;

// Sets a file's modification time to a local calendar moment.
void SetModified(const std::filesystem::path& path, int year, int month, int day, int hour,
                 int minute, int second) {
  // Zeroed first, so that fields not set below hold no garbage when mktime reads them.
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies; a fixed 0 could shift
  // the stored hour by one in summer.
  local.tm_isdst = -1;
  // The first slot is the access time, left as it is by UTIME_OMIT; only the modification time in
  // the second slot changes.
  const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class DosFindTest : public testing::Test {
 protected:
  // The members are built before this body runs, so tree_ already has its directory when the drive
  // is given its root.
  DosFindTest() {
    dos::Drive drive;
    drive.letter = 'D';
    drive.root = tree_.path();
    dos::Drives().Map(drive);
  }

  // Every entry a search delivers, or the error it answers first.
  std::vector<FindEntry> FindAll(std::string_view pattern, std::uint8_t attributes = kAll,
                                 DosError* error = nullptr) {
    // Loops while the result is kNoError, so an entry is stored only after the call that filled it
    // succeeded. A failing First leaves the list empty.
    std::vector<FindEntry> found;
    DosFind find;
    FindEntry entry;
    DosError result = find.First(pattern, attributes, entry);
    if (error != nullptr) *error = result;
    while (result == dos::kNoError) {
      found.push_back(entry);
      result = find.Next(entry);
    }
    // A search must end with kNoMoreFiles. Only a caller that passes an error pointer takes over
    // judging the result, and what it receives is the answer of First, not the one that ended the
    // loop.
    EXPECT_TRUE(result == dos::kNoMoreFiles || error != nullptr) << pattern << ": " << result;
    return found;
  }

  // Each name is followed by one blank, the last included, so expected strings end in a blank and
  // an empty search gives an empty string.
  std::string Names(std::string_view pattern, std::uint8_t attributes = kAll) {
    std::string names;
    for (const FindEntry& entry : FindAll(pattern, attributes)) names += entry.name + " ";
    return names;
  }

  DosError FirstError(std::string_view pattern, std::uint8_t attributes = kAll) {
    DosFind find;
    FindEntry entry;
    return find.First(pattern, attributes, entry);
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::TempDir tree_;
};

// The order follows the bytes of the host names, not the DOS names: '.' sorts before capitals and
// capitals before small letters. So "Sub" comes before "b.txt", although B.TXT would precede SUB.
TEST_F(DosFindTest, DeliversEveryEntryInHostNameOrderWithItsDosName) {
  tree_.WriteFile("b.txt", "bb");
  tree_.WriteFile("A.TXT", "a");
  tree_.WriteFile("readme", "r");
  tree_.WriteFile(".profile", "p");
  tree_.WriteFile("Long File Name.text", "long");
  tree_.WriteFile("Sub/inner.txt", "i");
  EXPECT_EQ(Names("D:\\*.*"), ".profile A.TXT LO22O6~1.TEX SUB B.TXT README ");
  EXPECT_EQ(Names("D:\\SUB\\*.*"), "INNER.TXT ");
  EXPECT_EQ(Names("D:\\sub\\*.*"), "INNER.TXT ");
  EXPECT_EQ(Names("d:/Sub/*.*"), "INNER.TXT ");

  const std::vector<FindEntry> entries = FindAll("D:\\*.*");
  // The indexes below rest on that order: 1 is A.TXT with one byte, 2 is the long name with four,
  // 3 is the directory. The size is asserted first because a shorter vector would be read out of
  // bounds.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[1].size, 1);
  EXPECT_EQ(entries[1].attributes, dos::kAttributeArchive);
  EXPECT_EQ(entries[2].size, 4);
  EXPECT_EQ(entries[3].attributes, dos::kAttributeDirectory);
  EXPECT_EQ(entries[3].size, 0);
}

TEST_F(DosFindTest, PatternsMatchTheLastComponentTheDosWay) {
  for (const char* name : {"A.TXT", "AB.TXT", "b.txt", "readme", "x.doc", "Long File.txt"}) {
    tree_.WriteFile(name, "");
  }
  // "*.*" also takes README, which has no extension, while "*." takes only such names. "?.TXT"
  // takes A.TXT and B.TXT but not AB.TXT, whose stem has two characters. The long name sorts by
  // its host spelling, between AB.TXT and b.txt, yet is matched by its alias.
  const struct {
    std::string_view pattern;
    std::string_view names;
  } cases[] = {
      {"D:\\*.*", "A.TXT AB.TXT LO4AOM~1.TXT B.TXT README X.DOC "},
      {"D:\\*", "A.TXT AB.TXT LO4AOM~1.TXT B.TXT README X.DOC "},
      {"D:\\*.TXT", "A.TXT AB.TXT LO4AOM~1.TXT B.TXT "},
      {"D:\\*.txt", "A.TXT AB.TXT LO4AOM~1.TXT B.TXT "},
      {"D:\\?.TXT", "A.TXT B.TXT "},
      {"D:\\A*.*", "A.TXT AB.TXT "},
      {"D:\\README.*", "README "},
      {"D:\\*.", "README "},
      {"D:\\*.?O?", "X.DOC "},
      {"D:\\LO4AOM~1.TXT", "LO4AOM~1.TXT "},
      {"D:\\x.doc", "X.DOC "},
      {"D:\\Long File.txt", ""},  // searches see DOS names only
      {"D:\\NOTHERE.*", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(c.pattern), c.names) << c.pattern;
}

// The mask adds directories to the files and does not filter the files: FILE.TXT comes back under
// every mask here, and DIR only when the directory bit is set.
TEST_F(DosFindTest, DirectoriesOnlyWhenAskedFor) {
  tree_.WriteFile("file.txt", "");
  std::filesystem::create_directory(tree_.path() / "dir");
  EXPECT_EQ(Names("D:\\*.*", 0), "FILE.TXT ");
  EXPECT_EQ(Names("D:\\*.*", dos::kAttributeHidden | dos::kAttributeSystem), "FILE.TXT ");
  EXPECT_EQ(Names("D:\\*.*", dos::kAttributeDirectory), "DIR FILE.TXT ");
}

// A DOS date packs year minus 1980, month and day; a time packs hours, minutes and two-second
// units. So 2001 is stored as 21 and second 7 as 3. The year 1975 becomes 1 January 1980 at
// midnight, and 2150 becomes 31 December 2107, 23:59:58. Sizes stop at 2147483647, one byte below
// the "over2gb" case.
TEST_F(DosFindTest, SizesSaturateAndDatesAreClampedToWhatDosWordsHold) {
  const struct {
    const char* name;
    std::int64_t size;
    int year;
    std::int32_t dosSize;
    std::uint16_t date;
    std::uint16_t time;
  } cases[] = {
      {"normal", 1234, 2001, 1234, (21 << 9) | (2 << 5) | 3, (4 << 11) | (5 << 5) | 3},
      {"largest", 2147483647LL, 2001, 2147483647, (21 << 9) | (2 << 5) | 3,
       (4 << 11) | (5 << 5) | 3},
      {"over2gb", 2147483648LL, 1975, 2147483647, (1 << 5) | 1, 0},
      {"huge", 5LL << 32, 2150, 2147483647, (127 << 9) | (12 << 5) | 31,
       (23 << 11) | (59 << 5) | 29},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = tree_.WriteFile(c.name, "");
    // Growing the file this way sets its length without writing the data. The time is set
    // afterwards, because resizing would itself change it.
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(c.size));
    SetModified(file, c.year, 2, 3, 4, 5, 7);
  }
  const std::vector<FindEntry> entries = FindAll("D:\\*.*");
  ASSERT_EQ(entries.size(), 4u);
  for (const auto& c : cases) {
    const auto found = std::ranges::find(entries, dos::UpperDos(c.name), &FindEntry::name);
    ASSERT_NE(found, entries.end()) << c.name;
    EXPECT_EQ(found->size, c.dosSize) << c.name;
    EXPECT_EQ(found->date, c.date) << c.name;
    EXPECT_EQ(found->time, c.time) << c.name;
  }
}

// The host fields keep what the DOS words lose: 5 GiB stays whole in hostSize while size stops at
// 2147483647, an odd second is not rounded to an even one, and the 2150 time needs more than 32
// bits. The two-byte UTF-8 letter in the third name becomes the single byte C9 in its DOS name.
TEST_F(DosFindTest, EntriesCarryTheHostsNameTrueSizeAndTimeInSeconds) {
  const struct {
    const char* hostName;
    const char* dosName;
    std::int64_t size;
    std::int64_t modified;  // seconds since 1970, UTC
  } cases[] = {
      {"README.TXT", "README.TXT", 5, 1614834367},
      {"Long File Name.text", "LO22O6~1.TEX", 3, 1},                    // 1970, an odd second
      {"R\xC3\xA9sum\xC3\xA9.txt", "R\xC9SUM\xC9.TXT", 0, 5694582897},  // 2150
      {"sparse.bin", "SPARSE.BIN", std::int64_t{5} << 30, 1614834367},
  };
  for (const auto& c : cases) {
    const std::filesystem::path file = tree_.WriteFile(c.hostName, "");
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(c.size));
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<std::time_t>(c.modified), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  std::filesystem::create_directory(tree_.path() / "Sub Folder");
  const std::vector<FindEntry> entries = FindAll("D:\\*.*");
  ASSERT_EQ(entries.size(), 5u);
  for (const auto& c : cases) {
    const auto found = std::ranges::find(entries, c.hostName, &FindEntry::hostName);
    ASSERT_NE(found, entries.end()) << c.hostName;
    EXPECT_EQ(found->name, c.dosName);
    EXPECT_EQ(found->hostSize, c.size) << c.hostName;
    EXPECT_EQ(found->size, std::min<std::int64_t>(c.size, 2147483647)) << c.hostName;
    EXPECT_EQ(found->hostTime, c.modified) << c.hostName;
  }
  const auto folder = std::ranges::find(entries, "Sub Folder", &FindEntry::hostName);
  ASSERT_NE(folder, entries.end());
  EXPECT_EQ(folder->attributes, dos::kAttributeDirectory);
  EXPECT_EQ(folder->hostSize, 0);
}

// The directory is given by its host path, so its long name needs no alias, but the pattern still
// works on DOS terms. "Inner File.txt" comes first because 'I' sorts before 'b'.
TEST_F(DosFindTest, ASearchInAHostDirectoryNeedsNoDosPath) {
  tree_.WriteFile("Long Folder Name/Inner File.txt", "12345");
  tree_.WriteFile("Long Folder Name/b.txt", "1");
  DosFind find;
  FindEntry entry;
  ASSERT_EQ(find.FirstInDirectory(tree_.path() / "Long Folder Name", "*.TXT", kAll, entry),
            dos::kNoError);
  EXPECT_EQ(entry.hostName, "Inner File.txt");
  EXPECT_EQ(entry.hostSize, 5);
  ASSERT_EQ(find.Next(entry), dos::kNoError);
  EXPECT_EQ(entry.name, "B.TXT");
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
  EXPECT_EQ(find.FirstInDirectory(tree_.path() / "gone", "*.*", kAll, entry), dos::kPathNotFound);
  // The failed start above leaves nothing to continue, so Next reports the end.
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
}

TEST_F(DosFindTest, AListingPulseHearsFromALargeDirectoryBeforeItsFirstEntry) {
  constexpr int kFiles = 3000;
  for (int file = 0; file < kFiles; ++file) {
    tree_.WriteFile("A file with a long name " + std::to_string(file) + ".text", "");
  }
  const auto namesOf = [](const std::vector<FindEntry>& entries) {
    std::vector<std::string> names;
    for (const FindEntry& entry : entries) names.push_back(entry.name + "|" + entry.hostName);
    return names;
  };
  const std::vector<std::string> unheard = namesOf(FindAll("D:\\*.*"));
  ASSERT_EQ(unheard.size(), static_cast<std::size_t>(kFiles));

  int pulses = 0;
  std::vector<FindEntry> heard;
  {
    const dos::ListingPulse pulse([&pulses] { ++pulses; });
    DosFind find;
    FindEntry entry;
    ASSERT_EQ(find.FirstInDirectory(tree_.path(), "*.*", kAll, entry), dos::kNoError);
    // Every entry read, named twice (none is an 8.3 name: each gets an
    // alias) and looked at before the search answers.
    EXPECT_GE(pulses, 4 * kFiles / dos::kListingEntriesPerPulse);
    // The whole listing is prepared before the first entry is answered, so the count must stay at
    // this value while Next hands out the rest.
    const int beforeFirst = pulses;
    // The test comes after the body because FirstInDirectory has already filled the first entry.
    do {
      heard.push_back(entry);
    } while (find.Next(entry) == dos::kNoError);
    EXPECT_EQ(pulses, beforeFirst);
  }
  EXPECT_EQ(namesOf(heard), unheard);

  // The pulse went out of scope with the block above, so a further search must leave the count
  // alone.
  const int whileListening = pulses;
  static_cast<void>(FindAll("D:\\*.*"));
  EXPECT_EQ(pulses, whileListening);
}

TEST_F(DosFindTest, AnInnerListingPulseListensWhileItLives) {
  // Twice the entries of one pulse, so that a listing is long enough to be heard.
  for (int file = 0; file < 2 * dos::kListingEntriesPerPulse; ++file) {
    tree_.WriteFile("f" + std::to_string(file), "");
  }
  int outer = 0;
  int inner = 0;
  const dos::ListingPulse outerPulse([&outer] { ++outer; });
  {
    const dos::ListingPulse innerPulse([&inner] { ++inner; });
    // A pulse without a callback does not take over: the inner one still hears the search although
    // this one was made later. When the block ends, the outer one listens again.
    const dos::ListingPulse silent(nullptr);
    static_cast<void>(FindAll("D:\\*.*"));
  }
  EXPECT_GT(inner, 0);
  EXPECT_EQ(outer, 0);
  static_cast<void>(FindAll("D:\\*.*"));
  EXPECT_GT(outer, 0);
}

// The first search still has two.txt to deliver when the second fails. Next must not hand it out
// as if it belonged to the failed search.
TEST_F(DosFindTest, ASearchThatFailsToStartDeliversNothingOfTheLast) {
  tree_.WriteFile("one.txt", "");
  tree_.WriteFile("two.txt", "");
  DosFind find;
  FindEntry entry;
  ASSERT_EQ(find.First("D:\\*.*", kAll, entry), dos::kNoError);
  EXPECT_EQ(find.First("D:\\GONE\\*.*", kAll, entry), dos::kPathNotFound);
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
}

TEST_F(DosFindTest, OwnerWithoutWriteMakesReadOnly) {
  const std::filesystem::path file = tree_.WriteFile("locked.txt", "");
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  const std::vector<FindEntry> entries = FindAll("D:\\*.*");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].attributes, dos::kAttributeArchive | dos::kAttributeReadOnly);
}

// LINK.TXT shows the 5 bytes of its target, not the length of the link itself. The link to a
// directory and the one without a target are left out, so a walk over subdirectories cannot run in
// circles through a link.
TEST_F(DosFindTest, SymbolicLinksStandForFilesButNeverForDirectories) {
  tree_.WriteFile("target.txt", "12345");
  std::filesystem::create_directory(tree_.path() / "dir");
  std::filesystem::create_symlink("target.txt", tree_.path() / "link.txt");
  std::filesystem::create_directory_symlink("dir", tree_.path() / "loop");
  std::filesystem::create_symlink("missing", tree_.path() / "dangling");
  const std::vector<FindEntry> entries = FindAll("D:\\*.*");
  std::string names;
  for (const FindEntry& entry : entries)
    names += entry.name + "=" + std::to_string(entry.size) + " ";
  EXPECT_EQ(names, "DIR=0 LINK.TXT=5 TARGET.TXT=5 ");
}

// A missing directory, or a file used as one, is a path error, while an existing directory without
// a match simply has no more files. Drive Q is not mapped at all; drive A is mapped, but its root
// does not exist.
TEST_F(DosFindTest, AnswersTheDosErrorOfTheDirectory) {
  tree_.WriteFile("file.txt", "");
  dos::Drive gone;
  gone.letter = 'A';
  gone.root = tree_.path() / "no-medium";
  dos::Drives().Map(gone);
  const struct {
    std::string_view pattern;
    DosError error;
  } cases[] = {
      {"D:\\NODIR\\*.*", dos::kPathNotFound}, {"D:\\FILE.TXT\\*.*", dos::kPathNotFound},
      {"D:\\NOTHERE.TXT", dos::kNoMoreFiles}, {"Q:\\*.*", dos::kInvalidDrive},
      {"A:\\*.*", dos::kDriveNotReady},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstError(c.pattern), c.error) << c.pattern;

  DosFind find;
  FindEntry entry;
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);  // no search begun
  ASSERT_EQ(find.First("D:\\*.*", kAll, entry), dos::kNoError);
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
  EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
}

TEST_F(DosFindTest, DirectoryThatCannotBeReadIsAccessDenied) {
  using std::filesystem::perms;
  tree_.WriteFile("locked/secret.txt", "");
  // The tree must be open to other users, so that the refusal comes from "locked" and not from a
  // directory above it.
  std::filesystem::permissions(tree_.path(), perms::owner_all | perms::group_read |
                                                 perms::group_exec | perms::others_read |
                                                 perms::others_exec);
  std::filesystem::permissions(tree_.path() / "locked", perms::none);
  if (geteuid() != 0) {
    EXPECT_EQ(FirstError("D:\\LOCKED\\*.*"), dos::kAccessDenied);
  } else {
    // The superuser reads everything: look as nobody does.
    constexpr uid_t kNobody = 65534;
    // The switch of user happens in a child process, since it could not be undone here. The group
    // goes first because giving up the user also gives up the right to change groups. The DOS
    // error travels as the exit code, with 255 kept for a failed switch, and _Exit ends the child
    // without running the fixture's destructor.
    EXPECT_EXIT(
        {
          if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(255);
          std::_Exit(FirstError("D:\\LOCKED\\*.*"));
        },
        testing::ExitedWithCode(dos::kAccessDenied), "");
  }
  // Without this, a user other than root could not list the directory to remove its contents.
  std::filesystem::permissions(tree_.path() / "locked", perms::owner_all);
}

// "D:*.*" has no backslash after the colon, so it starts at the current directory of D and not at
// its root.
TEST_F(DosFindTest, RelativePatternsSearchTheCurrentDirectory) {
  tree_.WriteFile("Sub/one.txt", "");
  ASSERT_EQ(dos::SetCurrentDosDirectory("D:\\SUB"), dos::kNoError);
  EXPECT_EQ(Names("*.*"), "ONE.TXT ");
  EXPECT_EQ(Names("D:*.*"), "ONE.TXT ");
  EXPECT_EQ(Names("..\\*.*"), "SUB ");
}

// The inner search starts and ends between two steps of the outer one, so a position shared
// between DosFind objects would cut the walk short.
TEST_F(DosFindTest, SearchesEachKeepTheirOwnPlace) {
  tree_.WriteFile("a/one", "");
  tree_.WriteFile("a/two", "");
  tree_.WriteFile("b/three", "");
  DosFind outer;
  DosFind inner;
  FindEntry entry;
  std::string walk;
  for (DosError error = outer.First("D:\\*.*", kAll, entry); error == dos::kNoError;
       error = outer.Next(entry)) {
    walk += entry.name + ":";
    FindEntry child;
    for (DosError e = inner.First("D:\\" + entry.name + "\\*.*", kAll, child); e == dos::kNoError;
         e = inner.Next(child)) {
      walk += " " + child.name;
    }
    walk += "; ";
  }
  EXPECT_EQ(walk, "A: ONE TWO; B: THREE; ");
}

}  // namespace
