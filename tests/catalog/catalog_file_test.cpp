/*
 * Exercises catalog files on a DOS drive that is backed by host files: creating, recognising,
 * loading, saving, backing up and reopening them. Expected contents are built record by record
 * with RawCatalog and compared with the host file, so the tests pin down the format as well as the
 * behaviour. The tests share the fixture's catalog_, whose path is C:\TEST.CAT, and boxes_, which
 * collects the message boxes shown. LoadThreeVolumes has to run before a test uses original_, as
 * it fills that string, writes it as the catalog file and loads it. The tests of failed saves look
 * at the files left on the drive as well as at the returned error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalog/file/catalog_check.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/file_size_limit.h"

namespace voldex {
namespace {

using test::AddDirectory;
using test::AddFile;
using test::FileNames;
using test::FileNamesInDirectory;
using test::FileSpec;
using test::kTodayDosDate;
using test::MakeVolume;
using test::RawCatalog;
using test::RawVolume;
using test::VolumeIds;

constexpr platform::Hwnd kOwner = 0x5A5A;
// 1 January 1990.
constexpr std::uint16_t kOldDosDate = (10 << 9) | (1 << 5) | 1;

const char* const kSaveFailedText =
    "A disk-error occured while saving the catalog ! The saved catalog may be corrupt or "
    "incomplete. Please save it again.";

// Needs at least kRecordSize bytes; whatever follows the first record is ignored.
RecordBytes ToRecord(const std::string& bytes) {
  RecordBytes record{};
  std::copy_n(bytes.begin(), kRecordSize, record.begin());
  return record;
}

// A header as an older release could have left it: another version text and
// reserved bytes that are not zero.
std::string UnusualHeader() {
  // The second date is 9 February 1990. A DOS date holds the day in its low five bits and the
  // month in the next four, so month and day give 33 + 40 = 73 = 2 * 32 + 9.
  std::string header = RawCatalog().S(kOldDosDate, kOldDosDate + 40).bytes();
  // Seven characters replace seven, so the offsets behind them stay valid. The loop then fills
  // bytes 45 to 74 with 0xCD to 0xEA, none of them zero.
  header.replace(10, 7, "V 3.3.9");
  for (std::size_t i = 45; i < 75; ++i) header[i] = static_cast<char>(0xA0 + i);
  return header;
}

// Three volumes in table order, with the things a save must carry byte for
// byte: bytes behind text terminators, an icon record, a reserved byte, the
// same file name in two directories, directory numbers out of order.
std::string ThreeVolumeCatalog() {
  RawCatalog raw;
  raw.Bytes(UnusualHeader());
  // The strings with an embedded zero need their explicit lengths, 9 and 6, or the bytes behind
  // the terminator would be lost. Each P entry gives a directory's number and the bytes and count
  // of its files: the root has 1500 and 2, from BBB.ZIP with 1000 and DDD with 500. Files name
  // their directory by number, here 0, 7 or 3.
  raw.V({.id = "ALPHA",
         .freeBytes = 1'000'000,
         .usedBytes = 2'000'000,
         .fileCount = 5,
         .directoryCount = 3,
         .group = "GAMES",
         .listingName = "F0000001",
         .owner = "ME",
         .location = "SHELF",
         .reserved71 = 0x5A})
      .W(std::string("Tape\0junk", 9))
      .I(2, "C:\\ICONS.DLL")
      .P("[root]", 0, 1500, 2)
      .P("UTIL\\", 7, 300, 2)
      .P("UTIL\\OLD\\", 3, 1000, 1)
      .G({"AAA", 7, 100, "", 0x1C65, 0x6000})
      .F({"BBB     ZIP", 0, 1000, std::string("zip\0zz", 6), 0x1C66, 0x6001})
      .G({"BBB     ZIP", 3, 1000})
      .F({"CCC", 7, 200, "c"})
      .G({"DDD", 0, 500});
  raw.V({.id = "BETA", .freeBytes = 5, .usedBytes = 7, .group = "WORK", .location = "SHELF"})
      .W("")
      .P("[root]", 0);
  // The free space is the largest signed 32-bit value, so adding the other volumes' free space to
  // it only works in a wider type.
  raw.V({.id = "GAMMA",
         .freeBytes = 2'147'483'647,
         .usedBytes = 9,
         .fileCount = 1,
         .group = "GAMES",
         .owner = "YOU",
         .location = "DRAWER"})
      .W("Backup")
      .P("[root]", 0, 1, 1)
      .G({"ONLY", 0, 1});
  return raw.bytes();
}

class CatalogSaveTest : public test::CatalogFileTest {
 protected:
  // ASSERT macros return without a value, so this helper and Insert must be void. A failure in
  // them ends the helper, not the test that called it.
  void LoadThreeVolumes() {
    original_ = ThreeVolumeCatalog();
    PutCatalog(original_);
    ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  }
  void Insert(std::unique_ptr<Volume> volume) { ASSERT_GT(InsertVolume(catalog_, volume), 0); }

  std::string original_;
};

TEST_F(CatalogSaveTest, NewCatalogFileIsOneHeaderOfTodayAndLoadsEmpty) {
  ASSERT_TRUE(CreateCatalogFile("C:\\NEW.CAT"));

  const std::string bytes = test::ReadHostFile(HostPath("NEW.CAT"));
  ASSERT_EQ(bytes.size(), 75u);
  EXPECT_EQ(bytes, RawCatalog().S(kTodayDosDate, kTodayDosDate).bytes());
  // The creator text fills bytes 19 to 38 of the header.
  EXPECT_EQ(bytes.substr(19, 20), "Created by catalogue");

  catalog_.path = "C:\\NEW.CAT";
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  EXPECT_TRUE(catalog_.volumes.empty());
  EXPECT_EQ(catalog_.totals.all, VolumeTotals{});
  EXPECT_EQ(catalog_.totals.group, VolumeTotals{});
  EXPECT_EQ(catalog_.header, ToRecord(bytes));
  EXPECT_TRUE(catalog_.open);
  EXPECT_EQ(catalog_.fileSize, 75);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CatalogSaveTest, ANewCatalogNeverTakesThePlaceOfAFileAlreadyThere) {
  test::WriteHostFile(HostPath("NEW.CAT"), std::string(500, 'x'));
  std::filesystem::create_directory(HostPath("DIR.CAT"));

  // WriteNewCatalogFile only returns its error, while CreateCatalogFile also shows it, so the four
  // calls leave a single box. DOS names ignore letter case, which makes new.cat the same file, and
  // a directory of the wanted name counts as existing too.
  EXPECT_EQ(WriteNewCatalogFile("C:\\NEW.CAT"), platform::dos::kFileExists);
  EXPECT_EQ(WriteNewCatalogFile("C:\\new.cat"), platform::dos::kFileExists);
  EXPECT_EQ(WriteNewCatalogFile("C:\\DIR.CAT"), platform::dos::kFileExists);
  EXPECT_FALSE(CreateCatalogFile("C:\\NEW.CAT", kOwner));

  EXPECT_EQ(test::ReadHostFile(HostPath("NEW.CAT")), std::string(500, 'x'));
  EXPECT_TRUE(std::filesystem::is_directory(HostPath("DIR.CAT")));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Voldex cannot open this catalog ; I/O error 80 returned by DOS  ");
}

TEST_F(CatalogSaveTest, ACatalogThatIsNoRegularFileIsRefusedAtOnce) {
  // Opening a named pipe for reading normally blocks until a writer appears. Check and load must
  // therefore turn it down without waiting, or this test would hang.
  ASSERT_EQ(mkfifo(HostPath("TEST.CAT").c_str(), 0600), 0);

  const CatalogFileCheck check = CheckCatalogFile("C:\\TEST.CAT");
  EXPECT_EQ(check.kind, CatalogFileKind::kCannotOpen);
  EXPECT_EQ(check.dosError, platform::dos::kAccessDenied);
  EXPECT_EQ(LoadCatalog(catalog_), LoadResult::FromDosError(platform::dos::kAccessDenied));
  EXPECT_FALSE(catalog_.open);
}

TEST_F(CatalogSaveTest, CatalogFileThatCannotBeCreatedShowsTheDosError) {
  // The missing part is the directory, not the file, so the message carries error 3, path not
  // found.
  EXPECT_FALSE(CreateCatalogFile("C:\\NODIR\\NEW.CAT", kOwner));

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Voldex cannot open this catalog ; I/O error 3 returned by DOS  ");
  EXPECT_EQ(boxes_.shown()[0].caption, "Unable to open catalog");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconStop);
  EXPECT_EQ(boxes_.shown()[0].owner, kOwner);
}

TEST_F(CatalogSaveTest, SavedVolumesMatchTheirRecordLayoutsByteForByte) {
  catalog_.header = ToRecord(UnusualHeader());
  auto disk1 = MakeVolume("DISK1", 1000, 350);
  // The expected record for DISK1 does not mention the date, drive letter or medium code, so the
  // values set here have to agree with what RawVolume fills in by itself.
  disk1->SetCataloguedOn("05-03-94");
  disk1->SetGroup("GAMES");
  disk1->SetListingName("F9179757");
  disk1->SetOwner("ME");
  disk1->SetLocation("SHELF");
  disk1->SetDriveLetter('A');
  disk1->SetMediumCode(0xF0);
  disk1->SetDescription("Holiday photos");
  AddDirectory(*disk1, "DOS\\", 1);
  // The files are added in reverse order of name, and the expected records list them sorted. Their
  // sizes, 50 + 200 + 100, make up the 350 used bytes given above.
  AddFile(*disk1, {"README  TXT", 1, 50});
  AddFile(*disk1, {"COMMAND COM", 0, 200, "the shell", 0x1C65, 0x6000});
  AddFile(*disk1, {"AUTOEXECBAT", 0, 100, "", 0x1C64, 0x5FFF});
  auto disk2 = MakeVolume("DISK2", 2'147'483'647, 0);
  disk2->SetCataloguedOn("06-03-94");
  disk2->SetDriveLetter('C');
  disk2->SetMediumCode(0xF8);
  disk2->SetIconIndex(0);
  disk2->SetIconPath("C:\\WINDOWS\\MORICONS.DLL");
  // DISK2 goes in first, yet DISK1 has to come first in the file, because insertion keeps the
  // volumes sorted by id.
  Insert(std::move(disk2));
  Insert(std::move(disk1));

  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);

  RawCatalog expected;
  expected.Bytes(UnusualHeader());
  expected
      .V({.id = "DISK1",
          .freeBytes = 1000,
          .usedBytes = 350,
          .fileCount = 3,
          .directoryCount = 2,
          .group = "GAMES",
          .listingName = "F9179757",
          .owner = "ME",
          .location = "SHELF"})
      .W("Holiday photos")
      .P("[root]", 0, 300, 2)
      .P("DOS\\", 1, 50, 1)
      .G({"AUTOEXECBAT", 0, 100, "", 0x1C64, 0x5FFF})
      .F({"COMMAND COM", 0, 200, "the shell", 0x1C65, 0x6000})
      .G({"README  TXT", 1, 50});
  expected
      .V({.id = "DISK2",
          .freeBytes = 2'147'483'647,
          .cataloguedOn = "06-03-94",
          .driveLetter = 'C',
          .mediumCode = 0xF8})
      .W("")
      .I(0, "C:\\WINDOWS\\MORICONS.DLL")
      .P("[root]", 0);
  EXPECT_EQ(CatalogBytes(), expected.bytes());
  EXPECT_EQ(expected.size(), 75u * 10 + 24 * 2);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_TRUE(catalog_.open);
}

TEST_F(CatalogSaveTest, LoadThenSaveGivesBackEveryByte) {
  test::RecordingIcons icons;
  LoadThreeVolumes();

  // Saving to another name comes first, as it leaves TEST.CAT alone. The save in place then moves
  // the original bytes into the backup.
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, "C:\\COPY.CAT"), 0);
  EXPECT_EQ(test::ReadHostFile(HostPath("COPY.CAT")), original_);
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);
  EXPECT_EQ(CatalogBytes(), original_);
  EXPECT_EQ(BackupBytes(), original_);
}

TEST_F(CatalogSaveTest, LoadedCatalogHasItsListsChainsCountsAndTotals) {
  test::RecordingIcons icons;
  // Set beforehand so that the check below shows the load clearing it.
  catalog_.modified = true;
  LoadThreeVolumes();

  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  EXPECT_EQ(catalog_.header, ToRecord(UnusualHeader()));
  EXPECT_EQ(catalog_.groups.values(), (std::vector<std::string>{"GAMES", "WORK"}));
  // Values are kept in the order of first appearance, not sorted, or DRAWER would lead. Repeated
  // ones are listed once, and BETA, which names no owner, adds nothing to the owners.
  EXPECT_EQ(catalog_.locations.values(), (std::vector<std::string>{"SHELF", "DRAWER"}));
  EXPECT_EQ(catalog_.owners.values(), (std::vector<std::string>{"ME", "YOU"}));
  EXPECT_FALSE(catalog_.modified);
  EXPECT_TRUE(catalog_.open);
  EXPECT_EQ(catalog_.fileSize, static_cast<std::int64_t>(original_.size()));

  // The fields are volumes, files, used bytes and free bytes. Used is 2,000,000 + 7 + 9, taken
  // from the volume records and not from file sizes; free is 1,000,000 + 5 + 2,147,483,647, which
  // is more than a signed 32-bit number can hold.
  const VolumeTotals expectedTotals{3, 6, 2'000'016, 2'148'483'652};
  EXPECT_EQ(catalog_.totals.all, expectedTotals);
  EXPECT_EQ(catalog_.totals.group, expectedTotals);

  const Volume& alpha = *catalog_.volumes[0];
  EXPECT_EQ(alpha.FileCount(), 5);
  EXPECT_EQ(alpha.DirectoryCount(), 3);
  EXPECT_EQ(alpha.Description(), "Tape");
  EXPECT_EQ(alpha.IconIndex(), 2);
  ASSERT_EQ(icons.requests.size(), 1u);
  EXPECT_EQ(icons.requests[0].path, "C:\\ICONS.DLL");
  EXPECT_EQ(icons.requests[0].index, 2);
  EXPECT_EQ(alpha.iconHandle, 1);
  EXPECT_EQ(FileNames(alpha),
            (std::vector<std::string>{"AAA", "BBB     ZIP", "BBB     ZIP", "CCC", "DDD"}));

  const DirectoryRecord* root = alpha.firstDirectory;
  ASSERT_NE(root, nullptr);
  // The directory chain follows the order of the records, so number 7 comes before number 3.
  const DirectoryRecord* util = root->next;
  ASSERT_NE(util, nullptr);
  const DirectoryRecord* old = util->next;
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->next, nullptr);
  EXPECT_EQ(old->Path(), "UTIL\\OLD\\");
  EXPECT_EQ(FileNamesInDirectory(*root), (std::vector<std::string>{"BBB     ZIP", "DDD"}));
  EXPECT_EQ(FileNamesInDirectory(*util), (std::vector<std::string>{"AAA", "CCC"}));
  EXPECT_EQ(FileNamesInDirectory(*old), (std::vector<std::string>{"BBB     ZIP"}));
  for (const FileRecord* file = alpha.firstFile; file != nullptr; file = file->next) {
    // Each file must point back to its own volume and to the directory with its number. The two
    // files named BBB.ZIP can only be told apart this way.
    EXPECT_EQ(file->volume, &alpha);
    ASSERT_NE(file->directory, nullptr);
    EXPECT_EQ(file->directory->Number(), file->DirectoryNumber());
    EXPECT_EQ(file->directory->volume, &alpha);
  }
  // The text reads up to the terminator, although the bytes behind it are kept for the next save.
  EXPECT_EQ(alpha.firstFile->next->Description(), "zip");
  EXPECT_EQ(alpha.firstFile->next->next->Description(), "");

  for (const auto& volume : catalog_.volumes) {
    EXPECT_TRUE(volume->inGroup) << volume->Id();
    EXPECT_FALSE(volume->rememberedDescription);
    EXPECT_TRUE(CheckVolume(*volume));
    for (const FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      EXPECT_FALSE(file->tagged);
      EXPECT_FALSE(file->listed);
    }
  }
  EXPECT_EQ(catalog_.volumes[1]->IconIndex(), -1);
  EXPECT_EQ(catalog_.volumes[1]->iconHandle, 0);
  EXPECT_EQ(catalog_.volumes[1]->firstFile, nullptr);
}

TEST_F(CatalogSaveTest, SavingTwiceKeepsThePreviousVersionAsBackup) {
  LoadThreeVolumes();
  Insert(MakeVolume("DELTA", 1, 1));
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);
  const std::string firstSave = CatalogBytes();
  EXPECT_EQ(BackupBytes(), original_);
  // A new volume without files or icon adds three full records: V, W and P.
  EXPECT_EQ(firstSave.size(), original_.size() + 3 * 75);

  Insert(MakeVolume("EPSILON", 1, 1));
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);

  // The backup is replaced at each save, so it now holds the first save and no longer the
  // original.
  EXPECT_EQ(BackupBytes(), firstSave);
  EXPECT_EQ(CatalogBytes().size(), firstSave.size() + 3 * 75);
  EXPECT_TRUE(catalog_.open);
  EXPECT_EQ(catalog_.fileSize, static_cast<std::int64_t>(CatalogBytes().size()));
}

TEST_F(CatalogSaveTest, BackupNameReplacesTheExtensionOfTheFileNameOnly) {
  std::filesystem::create_directory(HostPath("CATS.D"));
  test::WriteHostFile(HostPath("CATS.D/MINE"), RawCatalog().S().bytes());
  // The only dot in this path is in the directory name. The backup must become MINE.BCK inside
  // CATS.D, and not a name cut off at that dot.
  catalog_.path = "C:\\CATS.D\\MINE";
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  Insert(MakeVolume("ONE"));

  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);

  EXPECT_EQ(test::ReadHostFile(HostPath("CATS.D/MINE.BCK")), RawCatalog().S().bytes());
  EXPECT_EQ(test::ReadHostFile(HostPath("CATS.D/MINE")).size(), 4u * 75);
}

TEST_F(CatalogSaveTest, SaveAsWritesTheTargetOnlyAndKeepsTheOpenCatalog) {
  LoadThreeVolumes();
  Insert(MakeVolume("DELTA", 1, 1));
  MarkCatalogModified(catalog_);

  // A save under another name is a copy: path, modified flag and file size go on describing
  // TEST.CAT, and neither file gets a backup.
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, "C:\\OTHER.CAT"), 0);

  EXPECT_EQ(test::ReadHostFile(HostPath("OTHER.CAT")).size(), original_.size() + 3 * 75);
  EXPECT_EQ(CatalogBytes(), original_);
  EXPECT_FALSE(std::filesystem::exists(HostPath("TEST.BCK")));
  EXPECT_FALSE(std::filesystem::exists(HostPath("OTHER.BCK")));
  EXPECT_EQ(catalog_.path, "C:\\TEST.CAT");
  EXPECT_TRUE(catalog_.modified);
  EXPECT_TRUE(catalog_.open);
  EXPECT_EQ(catalog_.fileSize, static_cast<std::int64_t>(original_.size()));

  Catalog other;
  other.path = "C:\\OTHER.CAT";
  ASSERT_EQ(LoadCatalog(other), LoadResult{});
  EXPECT_EQ(VolumeIds(other), (std::vector<std::string>{"ALPHA", "BETA", "DELTA", "GAMMA"}));
}

TEST_F(CatalogSaveTest, GroupSaveWritesOnlyVolumesOfTheGroup) {
  LoadThreeVolumes();
  // Takes BETA out of the group. The flag on the volume has an effect on the save because
  // groupOnly is set as well.
  catalog_.volumes[1]->inGroup = false;
  catalog_.groupOnly = true;
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, "C:\\GROUP.CAT"), 0);

  // With no volume left in the group the save still succeeds and writes the header alone.
  for (const auto& volume : catalog_.volumes) volume->inGroup = false;
  ASSERT_EQ(SaveCatalog(catalog_, kOwner, "C:\\NONE.CAT"), 0);

  Catalog group;
  group.path = "C:\\GROUP.CAT";
  ASSERT_EQ(LoadCatalog(group), LoadResult{});
  EXPECT_EQ(VolumeIds(group), (std::vector<std::string>{"ALPHA", "GAMMA"}));
  EXPECT_EQ(test::ReadHostFile(HostPath("NONE.CAT")), UnusualHeader());
}

TEST_F(CatalogSaveTest, InconsistentVolumeIsLeftOutWithoutAMessage) {
  LoadThreeVolumes();
  catalog_.volumes[0]->SetFileCount(6);  // one more than its list holds

  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);

  EXPECT_TRUE(boxes_.shown().empty());
  // Loading again replaces the volumes in memory, so the list below shows what the file holds.
  // ALPHA is missing because its count of 6 disagrees with its list of 5.
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"BETA", "GAMMA"}));
}

TEST_F(CatalogSaveTest, TargetThatCannotBeCreatedShowsTheSaveMessage) {
  LoadThreeVolumes();
  EXPECT_EQ(SaveCatalog(catalog_, kOwner, "C:\\NODIR\\X.CAT"), platform::dos::kPathNotFound);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kSaveFailedText);
  EXPECT_TRUE(catalog_.open);
  EXPECT_EQ(CatalogBytes(), original_);
}

// A volume of 400 files with descriptions: about 30 KB.
std::string BigCatalog() {
  RawCatalog raw;
  raw.S().V({.id = "BIG", .fileCount = 400}).W("").P("[root]", 0);
  // Numbers from 1000 to 1399 have equal length, so the records are already in name order. The
  // total is 300 bytes for header, V, W and P plus 400 * 75, or 30,300.
  for (int i = 0; i < 400; ++i) {
    raw.F({"FILE" + std::to_string(1000 + i), 0, i, "a description that makes it 75 bytes"});
  }
  return raw.bytes();
}

// Changes ASCII letters only; other bytes pass through as they are.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The names in drive C's root, to see that no temporary file stays behind.
std::set<std::string> NamesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST_F(CatalogSaveTest, FailedWriteLeavesTheCatalogWholeTheBackupAsItWasAndNoTemporaryFile) {
  const std::string big = BigCatalog();
  // Makes sure that the limit of 8192 bytes set below is reached in the middle of writing, not at
  // the very end.
  ASSERT_GT(big.size(), 3u * 8192);
  PutCatalog(big);
  // The older backup is a bare header, so it cannot be mistaken for a fresh copy of the catalog if
  // the failing save touches it.
  test::WriteHostFile(HostPath("TEST.BCK"), RawCatalog().S().bytes());
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  MarkCatalogModified(catalog_);
  const std::set<std::string> namesBefore = NamesIn(HostPath(""));

  std::uint16_t error = 0;
  {
    // The inner block ends the limit before the checks run, so that it applies to the save alone.
    test::FileSizeLimit limit(8192);
    error = SaveCatalog(catalog_, kOwner, "");
  }

  EXPECT_EQ(error, platform::dos::kDiskFull);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kSaveFailedText);
  EXPECT_EQ(boxes_.shown()[0].caption, "Unable to save catalog");
  EXPECT_EQ(boxes_.shown()[0].flags, 16u);
  EXPECT_EQ(boxes_.shown()[0].owner, kOwner);
  EXPECT_TRUE(catalog_.modified);
  EXPECT_EQ(CatalogBytes(), big);
  EXPECT_EQ(BackupBytes(), RawCatalog().S().bytes());
  EXPECT_EQ(NamesIn(HostPath("")), namesBefore);
  EXPECT_TRUE(catalog_.open);
  // The recorded size must still be that of the old file, since the new one never took its place.
  EXPECT_EQ(catalog_.fileSize, static_cast<std::int64_t>(big.size()));
}

TEST_F(CatalogSaveTest, FailedSaveAsLeavesAnExistingTargetWhole) {
  PutCatalog(BigCatalog());
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  const std::string oldCopy = ThreeVolumeCatalog();
  // The existing target has other contents than the catalog being saved, so a partial overwrite
  // would be noticed.
  test::WriteHostFile(HostPath("COPY.CAT"), oldCopy);
  const std::set<std::string> namesBefore = NamesIn(HostPath(""));

  std::uint16_t error = 0;
  {
    test::FileSizeLimit limit(8192);
    error = SaveCatalog(catalog_, kOwner, "C:\\COPY.CAT");
  }

  EXPECT_EQ(error, platform::dos::kDiskFull);
  EXPECT_EQ(test::ReadHostFile(HostPath("COPY.CAT")), oldCopy);
  EXPECT_EQ(NamesIn(HostPath("")), namesBefore);
}

TEST_F(CatalogSaveTest, BackupThatCannotBeRemovedFailsTheSaveAndLeavesTheCatalogAsItWas) {
  LoadThreeVolumes();
  Insert(MakeVolume("DELTA", 1, 1));
  // A directory that is not empty stands where the backup belongs, so it can be neither deleted as
  // a file nor replaced by one.
  std::filesystem::create_directories(HostPath("TEST.BCK/IN USE"));
  const std::set<std::string> namesBefore = NamesIn(HostPath(""));

  EXPECT_EQ(SaveCatalog(catalog_, kOwner, ""), platform::dos::kAccessDenied);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kSaveFailedText);
  EXPECT_EQ(CatalogBytes(), original_);
  EXPECT_TRUE(std::filesystem::is_directory(HostPath("TEST.BCK/IN USE")));
  EXPECT_EQ(NamesIn(HostPath("")), namesBefore);
}

// The host names a save keeps: the catalog's own, and its backup's in the
// letter case of the catalog's extension.
TEST_F(CatalogSaveTest, SaveKeepsTheHostNameOfTheCatalogAndSpellsItsBackupAlike) {
  struct Case {
    const char* catalogName;
    const char* backupName;
  };
  const std::vector<Case> cases = {
      {"mycat.cat", "mycat.bck"}, {"photo archive.cat", "photo archive.bck"},
      {"Mixed.Cat", "Mixed.BCK"}, {"UPPER.CAT", "UPPER.BCK"},
      {"notes", "notes.bck"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogName);
    // Each case has a directory of its own, so the listing below contains the files of that case
    // only.
    const std::filesystem::path directory = HostPath("DIR" + std::to_string(++number));
    std::filesystem::create_directory(directory);
    const std::filesystem::path hostFile = directory / c.catalogName;
    test::WriteHostFile(hostFile, ThreeVolumeCatalog());
    // The DOS path as the command line finds it (an alias for a long name),
    // upper-cased as the program shows it.
    const std::optional<std::string> dosPath = platform::dos::HostToDosPath(hostFile);
    ASSERT_TRUE(dosPath);
    Catalog catalog;
    // The path no longer has the host's letter case, so the save has to find the host file's real
    // name instead of building it from this path.
    catalog.path = UpperCase(*dosPath);
    ASSERT_EQ(LoadCatalog(catalog), LoadResult{});
    std::unique_ptr<Volume> volume = MakeVolume("DELTA", 1, 1);
    ASSERT_GT(InsertVolume(catalog, volume), 0);

    ASSERT_EQ(SaveCatalog(catalog, kOwner, ""), 0);
    // The first save creates the backup and the second has to replace it under the same spelling.
    // As nothing changes in between, backup and catalog end up identical, both with the three
    // records of DELTA.
    ASSERT_EQ(SaveCatalog(catalog, kOwner, ""), 0);

    EXPECT_EQ(NamesIn(directory), (std::set<std::string>{c.catalogName, c.backupName}));
    EXPECT_EQ(test::ReadHostFile(directory / c.backupName), test::ReadHostFile(hostFile));
    EXPECT_EQ(test::ReadHostFile(hostFile).size(), ThreeVolumeCatalog().size() + 3 * 75);
    EXPECT_TRUE(catalog.open);
    CloseCatalogFile(catalog);
  }
}

TEST_F(CatalogSaveTest, ACatalogThatIsASymbolicLinkStaysALinkToItsSavedTarget) {
  std::filesystem::create_directory(HostPath("STORE"));
  test::WriteHostFile(HostPath("STORE/REAL.CAT"), ThreeVolumeCatalog());
  // The link target is relative, so it is resolved from the directory that holds the link.
  std::filesystem::create_symlink("STORE/REAL.CAT", HostPath("TEST.CAT"));
  ASSERT_EQ(LoadCatalog(catalog_), LoadResult{});
  Insert(MakeVolume("DELTA", 1, 1));

  ASSERT_EQ(SaveCatalog(catalog_, kOwner, ""), 0);

  // Replacing TEST.CAT itself would turn the link into a regular file. The save has to write to
  // the file behind it, and the backup goes next to that file under its name.
  EXPECT_TRUE(std::filesystem::is_symlink(HostPath("TEST.CAT")));
  EXPECT_EQ(std::filesystem::read_symlink(HostPath("TEST.CAT")), "STORE/REAL.CAT");
  EXPECT_EQ(test::ReadHostFile(HostPath("STORE/REAL.CAT")).size(),
            ThreeVolumeCatalog().size() + 3 * 75);
  EXPECT_EQ(test::ReadHostFile(HostPath("STORE/REAL.BCK")), ThreeVolumeCatalog());
  EXPECT_EQ(NamesIn(HostPath("STORE")), (std::set<std::string>{"REAL.BCK", "REAL.CAT"}));
}

TEST_F(CatalogSaveTest, ReopenAndCloseFollowTheFileAndLeaveTheModifiedFlag) {
  catalog_.modified = true;
  // No catalog file exists yet, so reopening fails and leaves the catalog closed.
  EXPECT_EQ(ReopenCatalogFile(catalog_), platform::dos::kFileNotFound);
  EXPECT_FALSE(catalog_.open);

  LoadThreeVolumes();
  catalog_.modified = true;
  CloseCatalogFile(catalog_);
  EXPECT_FALSE(catalog_.open);
  // Closing lets go of the file only; the volumes stay in memory.
  EXPECT_EQ(catalog_.volumes.size(), 3u);

  // The file grows by five bytes while closed. Reopening takes over the new size without loading
  // the records again, which would have cleared the modified flag.
  PutCatalog(original_ + "extra");
  EXPECT_EQ(ReopenCatalogFile(catalog_), 0);
  EXPECT_TRUE(catalog_.open);
  EXPECT_TRUE(catalog_.modified);
  EXPECT_EQ(catalog_.fileSize, static_cast<std::int64_t>(original_.size() + 5));
}

TEST_F(CatalogSaveTest, MarkCatalogModifiedDatesTheHeaderToday) {
  catalog_.header = ToRecord(UnusualHeader());
  MarkCatalogModified(catalog_);

  RecordBytes expected = ToRecord(UnusualHeader());
  // The date of the last update is stored low byte first at offsets 41 and 42. No other header
  // byte may change, so the creation date stays.
  expected[41] = kTodayDosDate & 0xFF;
  expected[42] = kTodayDosDate >> 8;
  EXPECT_EQ(catalog_.header, expected);
  EXPECT_TRUE(catalog_.modified);
  EXPECT_EQ(HeaderCreatedDate(catalog_.header), kOldDosDate);
  EXPECT_EQ(HeaderUpdatedDate(catalog_.header), kTodayDosDate);
}

TEST_F(CatalogSaveTest, CheckCatalogFileTellsCatalogsFromOtherFiles) {
  // A version 2 header has the program name at offset 0 and the version text at 11. In the current
  // layout they start at 1 and 10, so the replacement further down alters the name and nothing
  // else.
  std::string version2(75, '\0');
  version2.replace(0, 6, "VOLDEX");
  version2.replace(11, 3, "V 2");
  std::string otherProgram = RawCatalog().S().bytes();
  otherProgram.replace(1, 6, "Foldex");
  const struct {
    const char* name;
    std::string bytes;
    CatalogFileKind kind;
  } cases[] = {
      {"NEW.CAT", RawCatalog().S().bytes(), CatalogFileKind::kCatalog},
      {"FULL.CAT", ThreeVolumeCatalog(), CatalogFileKind::kCatalog},
      {"OLD.CAT", version2, CatalogFileKind::kVersion2},
      {"OTHER.CAT", otherProgram, CatalogFileKind::kNotACatalog},
      {"SHORT.CAT", RawCatalog().S().bytes().substr(0, 74), CatalogFileKind::kNotACatalog},
      {"EMPTY.CAT", "", CatalogFileKind::kNotACatalog},
  };
  // The two short cases matter as well: 74 bytes are one less than a header, and an empty file
  // opens without error but is no catalog.
  for (const auto& c : cases) {
    test::WriteHostFile(HostPath(c.name), c.bytes);
    const CatalogFileCheck check = CheckCatalogFile(std::string("C:\\") + c.name);
    EXPECT_EQ(check.kind, c.kind) << c.name;
  }

  // A missing file and a missing directory are both reported as impossible to open; only the DOS
  // error tells them apart.
  const CatalogFileCheck missing = CheckCatalogFile("C:\\MISSING.CAT");
  EXPECT_EQ(missing.kind, CatalogFileKind::kCannotOpen);
  EXPECT_EQ(missing.dosError, platform::dos::kFileNotFound);
  EXPECT_EQ(CheckCatalogFile("C:\\NODIR\\X.CAT").dosError, platform::dos::kPathNotFound);
}

// File records in a mix of 24 and 75 bytes, as many as it takes to pass the
// 15000-byte window twice.
RawCatalog MixedSizeCatalog(int fullEvery, std::set<char>& straddlingKinds) {
  RawCatalog raw;
  // Header, V, W and P take 300 bytes, so the file records start at that offset.
  raw.S().V({.id = "MIXED", .fileCount = 1000}).W("").P("[root]", 0);
  for (int i = 0; i < 1000; ++i) {
    const std::size_t start = raw.size();
    const FileSpec file("F" + std::to_string(10000 + i), 0, i,
                        i % fullEvery == 0 ? "text " + std::to_string(i) : "");
    if (file.description.empty()) {
      raw.G(file);
    } else {
      raw.F(file);
    }
    // Remembers the kind letter of a record that begins before byte 15000 and ends after it. With
    // every second file in full form, an F record runs from 14,952 to 15,027. A record that ends
    // exactly at 15000 does not count.
    if (start < 15000 && raw.size() > 15000) straddlingKinds.insert(raw.bytes()[start]);
  }
  return raw;
}

TEST_F(CatalogSaveTest, RecordsAcrossTheReadWindowLoadCompletely) {
  std::set<char> straddlingKinds;
  // The spacings decide which kind of record crosses the window's end. Of these four only 5 puts a
  // G record there, from 14,982 to 15,006; the others put an F record there. Dropping 5 would make
  // the last check of this test fail.
  for (int fullEvery : {2, 3, 5, 7}) {
    const RawCatalog raw = MixedSizeCatalog(fullEvery, straddlingKinds);
    PutCatalog(raw.bytes());
    // The sparsest mix, one full record in seven, still comes to 31,593 bytes: 300 + 143 * 75 +
    // 857 * 24.
    ASSERT_GT(raw.size(), 30000u);

    ASSERT_EQ(LoadCatalog(catalog_), LoadResult{}) << fullEvery;
    ASSERT_EQ(catalog_.volumes.size(), 1u);
    const Volume& volume = *catalog_.volumes[0];
    ASSERT_EQ(volume.FileCount(), 1000);
    int i = 0;
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next, ++i) {
      ASSERT_EQ(file->Name(), "F" + std::to_string(10000 + i)) << fullEvery;
      ASSERT_EQ(file->Size(), i);
      ASSERT_EQ(file->Description(), i % fullEvery == 0 ? "text " + std::to_string(i) : "");
    }
    ASSERT_EQ(SaveCatalog(catalog_, kOwner, "C:\\COPY.CAT"), 0);
    EXPECT_EQ(test::ReadHostFile(HostPath("COPY.CAT")), raw.bytes()) << fullEvery;
  }
  EXPECT_EQ(straddlingKinds, (std::set<char>{'F', 'G'}));
}

TEST_F(CatalogSaveTest, MeterMovesAtMostOneStepOfFivePerRecord) {
  std::vector<int> values;
  const LoadMeter meter = [&](int value) { values.push_back(value); };

  // There is no P record here, so the volume has to state zero directories to be consistent.
  PutCatalog(RawCatalog().S().V({.id = "TINY", .directoryCount = 0}).W("").bytes());
  ASSERT_EQ(LoadCatalog(catalog_, meter), LoadResult{});
  // Each of the three records is a third of the file, yet the meter goes up by five at a time and
  // stops at 15 instead of jumping ahead.
  EXPECT_EQ(values, (std::vector<int>{0, 5, 10, 15}));

  RawCatalog large;
  large.S().V({.id = "LARGE", .fileCount = 400}).W("").P("[root]", 0);
  for (int i = 0; i < 400; ++i) large.G({"F" + std::to_string(1000 + i)});
  PutCatalog(large.bytes());
  // The meter appends to the same vector, so the values of the first load have to go.
  values.clear();
  ASSERT_EQ(LoadCatalog(catalog_, meter), LoadResult{});
  std::vector<int> expected;
  // With 404 records in 9900 bytes the meter has room for all its steps. Each value appears once,
  // and the load itself stops at 95 without reporting 100.
  for (int step = 0; step <= 95; step += 5) expected.push_back(step);
  EXPECT_EQ(values, expected);
}

}  // namespace
}  // namespace voldex
