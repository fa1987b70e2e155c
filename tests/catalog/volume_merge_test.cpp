/*
 * Checks MergeOldVolume, which carries what is worth keeping from a volume's old catalog entry
 * into a fresh scan of the same disk. Files are paired by name and directory path; a pair passes
 * on its description, and an archive whose size and date are unchanged is tagged as well. The
 * volume's own texts, group flag and icon move over, while the scan's findings stay. Most tests
 * build an old and a new volume, merge them, and read the new file list back through Descriptions
 * and Marks.
 */
#include "catalog/volumes/volume_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::AddDirectory;
using test::AddFile;
using test::FileSpec;
using test::MakeVolume;

std::vector<std::string> Descriptions(const Volume& volume) {
  std::vector<std::string> descriptions;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    descriptions.emplace_back(file->Description());
  }
  return descriptions;
}

// The marks come in list order, so they line up index by index with Descriptions for the same
// volume.
std::vector<bool> Marks(const Volume& volume) {
  std::vector<bool> marks;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    marks.push_back(file->tagged);
  }
  return marks;
}

TEST(MergeOldVolumeTest, FilesGetTheDescriptionsOfTheirOldNamesakes) {
  auto oldVolume = MakeVolume("DISK");
  AddFile(*oldVolume, {"ONE     TXT", 0, 1, "first"});
  AddFile(*oldVolume, {"THREE   TXT", 0, 3, "third"});
  auto newVolume = MakeVolume("DISK");
  AddFile(*newVolume, {"ONE     TXT", 0, 1});
  AddFile(*newVolume, {"TWO     TXT", 0, 2});
  AddFile(*newVolume, {"THREE   TXT", 0, 3});

  MergeOldVolume(*newVolume, *oldVolume);

  // The files were added as ONE, TWO, THREE, but the list is kept by name, so THREE stands before
  // TWO and the descriptions are expected in that order.
  EXPECT_EQ(test::FileNames(*newVolume),
            (std::vector<std::string>{"ONE     TXT", "THREE   TXT", "TWO     TXT"}));
  EXPECT_EQ(Descriptions(*newVolume), (std::vector<std::string>{"first", "third", ""}));
}

TEST(MergeOldVolumeTest, WalkSkipsOldFilesThatAreGoneAndNewOnesThatSortBefore) {
  auto oldVolume = MakeVolume("DISK");
  for (const char* name : {"B", "C", "D", "F", "G"}) {
    AddFile(*oldVolume, {name, 0, 1, std::string("old ") + name});
  }
  auto newVolume = MakeVolume("DISK");
  for (const char* name : {"A", "B", "BB", "E", "F", "H"}) AddFile(*newVolume, {name});

  // A sorts before the old B and is passed over; B pairs; BB sorts before C and is passed over; E
  // makes the walk skip the old C and D; F pairs; H skips G and the old list ends. A walk that
  // moved the wrong side once would lose F.
  MergeOldVolume(*newVolume, *oldVolume);

  EXPECT_EQ(Descriptions(*newVolume), (std::vector<std::string>{"", "old B", "", "", "old F", ""}));
  EXPECT_EQ(Marks(*newVolume), std::vector<bool>(6, false));
}

TEST(MergeOldVolumeTest, UnchangedArchivesAreMarkedBySizeAndDateAlone) {
  // The old file of each case: 1000 bytes, 5 March 1994, 12:00:00.
  constexpr std::uint16_t kDate = 0x1C65;
  // The time 0x6000 is 12 << 11, noon. The row with 0x7123 is 14:09:06 on the same day.
  constexpr std::uint16_t kTime = 0x6000;
  const struct {
    const char* name;
    std::int64_t size;
    std::uint16_t date;
    std::uint16_t time;
    bool marked;
  } cases[] = {
      {"GAMES   ZIP", 1000, kDate, kTime, true},
      {"GAMES   ZIP", 1000, kDate, 0x7123, true},  // only the time changed
      {"GAMES   ZIP", 1001, kDate, kTime, false},
      {"GAMES   ZIP", 1000, kDate + 1, kTime, false},
      {"BACKUP  A07", 1000, kDate, kTime, true},
      {"README  TXT", 1000, kDate, kTime, false},
      {"MAKEFILE", 1000, kDate, kTime, false},
  };
  for (const auto& c : cases) {
    auto oldVolume = MakeVolume("DISK");
    AddFile(*oldVolume, {c.name, 0, 1000, "kept", kDate, kTime});
    auto newVolume = MakeVolume("DISK");
    // A new file without an old partner goes in front, so a mark set on the wrong record, such as
    // the first of the list, is noticed.
    AddFile(*newVolume, {"AAA"});
    FileRecord& file = AddFile(*newVolume, {c.name, 0, c.size, "", c.date, c.time});

    MergeOldVolume(*newVolume, *oldVolume);

    const auto what = testing::Message()
                      << c.name << " " << c.size << " " << c.date << " " << c.time;
    // Size and date decide the mark alone. The description is kept in each row, even where the
    // file changed, because the pairing goes by name and directory.
    EXPECT_EQ(file.tagged, c.marked) << what;
    EXPECT_EQ(file.Description(), "kept") << what;
    EXPECT_FALSE(newVolume->firstFile->tagged) << what;
  }
}

// Regression: the first old file of a name served every new file of that
// name, so descriptions went to namesakes in other directories and a
// changed second archive was taken as unchanged.
TEST(MergeOldVolumeTest, NamesakesInOtherDirectoriesAreMatchedByDirectoryPath) {
  constexpr std::uint16_t kDate = 0x1C65;
  // The old disk: SAME.ZIP in D1 and D2. The new one gained D0 before them,
  // so every directory number moved.
  const struct {
    const char* what;
    std::int64_t newD2Size;  // 0: D2\SAME.ZIP is gone
    std::vector<std::string> descriptions;
    std::vector<bool> marks;
  } cases[] = {
      {"both unchanged", 2000, {"", "first", "second"}, {false, true, true}},
      // Old listings go by name alone: with one of two changed, none is copied.
      {"second changed", 2001, {"", "first", "second"}, {false, false, false}},
      {"second gone", 0, {"", "first"}, {false, false}},
  };
  for (const auto& c : cases) {
    auto oldVolume = MakeVolume("DISK");
    AddDirectory(*oldVolume, "D1\\", 1);
    AddDirectory(*oldVolume, "D2\\", 2);
    AddFile(*oldVolume, {"SAME    ZIP", 1, 1000, "first", kDate});
    AddFile(*oldVolume, {"SAME    ZIP", 2, 2000, "second", kDate});
    auto newVolume = MakeVolume("DISK");
    // D0 takes number 1, which was D1's on the old disk. Pairing by number would give D0's archive
    // the description "first", and its size and date would fit too.
    AddDirectory(*newVolume, "D0\\", 1);
    AddDirectory(*newVolume, "D1\\", 2);
    AddDirectory(*newVolume, "D2\\", 3);
    AddFile(*newVolume, {"SAME    ZIP", 1, 1000, "", kDate});
    AddFile(*newVolume, {"SAME    ZIP", 2, 1000, "", kDate});
    if (c.newD2Size != 0) AddFile(*newVolume, {"SAME    ZIP", 3, c.newD2Size, "", kDate});

    MergeOldVolume(*newVolume, *oldVolume);

    EXPECT_EQ(Descriptions(*newVolume), c.descriptions) << c.what;
    // In the first row D0's archive has no old partner, and that does not keep the other two from
    // being marked. An old namesake that changed or went does, as the other rows show.
    EXPECT_EQ(Marks(*newVolume), c.marks) << c.what;
  }
}

TEST(MergeOldVolumeTest, AFileInAnotherDirectoryIsAnotherFile) {
  auto oldVolume = MakeVolume("DISK");
  AddDirectory(*oldVolume, "OLD\\", 1);
  AddFile(*oldVolume, {"GAMES   ZIP", 1, 1000, "games", 0x1C65});
  AddFile(*oldVolume, {"NOTES   TXT", 0, 10, "notes"});
  auto newVolume = MakeVolume("DISK");
  AddDirectory(*newVolume, "NEW\\", 1);
  AddFile(*newVolume, {"GAMES   ZIP", 1, 1000, "", 0x1C65});
  AddFile(*newVolume, {"NOTES   TXT", 1, 10});

  MergeOldVolume(*newVolume, *oldVolume);

  EXPECT_EQ(Descriptions(*newVolume), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Marks(*newVolume), (std::vector<bool>{false, false}));
}

// A web site: one name in very many directories, numbered the other way
// round on the old disk. Pairing by a look at every old namesake per new
// file would take half a billion steps here.
TEST(MergeOldVolumeTest, ANameInManyDirectoriesIsPairedByPath) {
  constexpr int kDirectories = 30000;
  const auto build = [](bool reversed) {
    // Linked here at the tails: the builder's walk to the end of each list
    // would be quadratic itself.
    auto volume = MakeVolume("DISK");
    // Each of these points at the link to be filled next, starting behind the root for directories
    // and at the head for files. All files share one name, so appending keeps the list in name
    // order.
    DirectoryRecord** directoryLink = &volume->firstDirectory->next;
    FileRecord** fileLink = &volume->firstFile;
    for (int i = 0; i < kDirectories; ++i) {
      // On the old disk directory D29999 comes first and D0 last, so position and number disagree
      // between the two volumes for nearly every path.
      const int n = reversed ? kDirectories - 1 - i : i;
      DirectoryRecord* directory = volume->NewDirectory();
      directory->SetPath("D" + std::to_string(n) + "\\");
      // Numbers start at 1 because 0 is the root, and 30000 still fits the 16-bit field.
      directory->SetNumber(static_cast<std::uint16_t>(i + 1));
      *directoryLink = directory;
      directoryLink = &directory->next;
      FileRecord* file = volume->NewFile();
      file->SetName("INDEX   HTM");
      file->SetDirectoryNumber(directory->Number());
      // The size repeats the number in the path. The check at the end uses it to tell which page's
      // description a file should have received.
      file->SetSize(n);
      file->SetDescription(reversed ? "page " + std::to_string(n) : "");
      // The directory is set as a pointer as well as by number, since these records are linked by
      // hand.
      file->directory = directory;
      *fileLink = file;
      fileLink = &file->next;
    }
    volume->SetDirectoryCount(kDirectories + 1);
    volume->SetFileCount(kDirectories);
    return volume;
  };
  auto oldVolume = build(true);
  auto newVolume = build(false);

  MergeOldVolume(*newVolume, *oldVolume);

  int right = 0;
  for (const FileRecord* file = newVolume->firstFile; file != nullptr; file = file->next) {
    right += file->Description() == "page " + std::to_string(file->Size()) ? 1 : 0;
  }
  EXPECT_EQ(right, kDirectories);
}

TEST(MergeOldVolumeTest, WhatTheUserEnteredIsCarriedOverAndTheScanIsKept) {
  // Declared before the volumes so that it outlives them and still sees the handle destroyed when
  // they go.
  test::RecordingIcons icons;
  auto oldVolume = MakeVolume("DISK", 1, 2);
  oldVolume->SetGroup("GAMES");
  oldVolume->SetLocation("SHELF");
  oldVolume->SetOwner("ME");
  oldVolume->SetListingName("F9179757");
  oldVolume->record[71] = 0x5A;
  oldVolume->SetDescription("Holiday photos");
  oldVolume->inGroup = false;
  oldVolume->SetIconIndex(3);
  oldVolume->SetIconPath("C:\\WINDOWS\\MORICONS.DLL");
  oldVolume->iconRecord[70] = 0x77;  // reserved, but the whole record moves
  oldVolume->iconHandle = 42;
  auto newVolume = MakeVolume("DISK", 100, 200);
  newVolume->SetCataloguedOn("06-03-94");
  newVolume->SetDriveLetter('B');
  newVolume->SetMediumCode(0xF9);
  AddFile(*newVolume, {"NEWFILE", 0, 9});
  // Kept so that the test can show the icon record really changed; if both volumes had started
  // with equal records, the equality check alone would prove nothing.
  const RecordBytes scannedIconRecord = newVolume->iconRecord;

  MergeOldVolume(*newVolume, *oldVolume);

  EXPECT_EQ(newVolume->Group(), "GAMES");
  EXPECT_EQ(newVolume->Location(), "SHELF");
  EXPECT_EQ(newVolume->Owner(), "ME");
  EXPECT_EQ(newVolume->ListingName(), "F9179757");
  EXPECT_EQ(newVolume->record[71], 0x5A);
  EXPECT_EQ(newVolume->Description(), "Holiday photos");
  EXPECT_FALSE(newVolume->inGroup);
  EXPECT_EQ(newVolume->iconRecord, oldVolume->iconRecord);
  EXPECT_NE(newVolume->iconRecord, scannedIconRecord);
  // The handle has one owner at a time: the new volume takes 42 and the old one is left with 0.
  // Were it copied, dropping both volumes would destroy it twice.
  EXPECT_EQ(newVolume->iconHandle, 42);
  EXPECT_EQ(oldVolume->iconHandle, 0);
  // The scan's own findings stay.
  EXPECT_EQ(newVolume->Id(), "DISK");
  EXPECT_EQ(newVolume->FreeBytes(), 100);
  EXPECT_EQ(newVolume->UsedBytes(), 200);
  EXPECT_EQ(newVolume->CataloguedOn(), "06-03-94");
  EXPECT_EQ(newVolume->DriveLetter(), 'B');
  EXPECT_EQ(newVolume->MediumCode(), 0xF9);
  EXPECT_EQ(newVolume->FileCount(), 1);
  EXPECT_EQ(Descriptions(*newVolume), (std::vector<std::string>{""}));

  // The old volume goes first and must destroy nothing; the new one then destroys 42 exactly once.
  oldVolume.reset();
  EXPECT_TRUE(icons.destroyed.empty());
  newVolume.reset();
  EXPECT_EQ(icons.destroyed, (std::vector<platform::IconHandle>{42}));
}

TEST(MergeOldVolumeTest, AVolumeOfManyFilesCallsBackAsItIsMerged) {
  constexpr int kFiles = 10000;
  auto oldVolume = MakeVolume("DISK");
  auto newVolume = MakeVolume("DISK");
  std::vector<std::string> expected;
  for (int number = 0; number < kFiles; ++number) {
    // Counting from 100000 keeps each number at six digits, so the names sort in the order made.
    // "F100000 TXT" is a base of seven letters padded to eight, then the extension.
    const std::string name = "F" + std::to_string(100000 + number) + " TXT";
    // Described by the host: found again by their host paths.
    AddFile(*oldVolume, {name, 0, 1, "file " + std::to_string(number)}).hostTime = number;
    AddFile(*newVolume, {name, 0, 1}).hostTime = number;
    expected.push_back("file " + std::to_string(number));
  }
  // The other tests leave the callback out. Here the calls are counted against a minimum, so a
  // merge may call back more often than that.
  int pulses = 0;
  MergeOldVolume(*newVolume, *oldVolume, [&pulses] { ++pulses; });
  EXPECT_EQ(Descriptions(*newVolume), expected);
  // The walk of both lists, and the look for host paths through each.
  EXPECT_GE(pulses, 3 * kFiles / kMergeFilesPerPulse);
}

TEST(MergeOldVolumeTest, NothingToMatchWhenEitherSideHasNoFiles) {
  auto oldVolume = MakeVolume("DISK");
  // The volume's own entries must come over even though there are no old files to walk.
  oldVolume->SetGroup("KEPT");
  auto newVolume = MakeVolume("DISK");
  AddFile(*newVolume, {"GAMES   ZIP", 0, 0});
  MergeOldVolume(*newVolume, *oldVolume);
  EXPECT_EQ(newVolume->Group(), "KEPT");
  EXPECT_EQ(Descriptions(*newVolume), (std::vector<std::string>{""}));
  EXPECT_EQ(Marks(*newVolume), (std::vector<bool>{false}));

  auto oldWithFiles = MakeVolume("DISK");
  AddFile(*oldWithFiles, {"GAMES   ZIP", 0, 0, "games"});
  // The other way round, an empty scan stays empty: old files lend their descriptions and are not
  // themselves brought back.
  auto emptyScan = MakeVolume("DISK");
  MergeOldVolume(*emptyScan, *oldWithFiles);
  EXPECT_EQ(emptyScan->firstFile, nullptr);
  EXPECT_EQ(emptyScan->FileCount(), 0);
}

}  // namespace
}  // namespace voldex
