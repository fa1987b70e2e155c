/*
 * Checks the renaming of a volume, from cleaning the typed ID to its effects on the catalog, the
 * windows and the archive contents file on disk. RenameVolumeTest sets up three volumes, a mapped
 * drive, a fixed date, a scripted message box and RecordingViews, which logs the calls made to the
 * windows. A successful rename must update all of these together; a refused one must show a
 * message and leave everything else as it was, which ExpectUnchanged verifies.
 */
#include "catalog/volumes/volume_rename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/file/catalog_header.h"
#include "catalog/volumes/archive_contents.h"
#include "catalog/volumes/volume_id.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/drive_table.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::MakeVolume;
using test::VolumeIds;

constexpr platform::Hwnd kOwner = 0x77;
// 1 January 1990 in packed form: 10 years after 1980, month 1, day 1. It differs from the fixed
// clock's date, so a new header stamp is noticeable.
constexpr std::uint16_t kOldDosDate = (10 << 9) | (1 << 5) | 1;

TEST(ValidateVolumeIdTest, CleansValidIdsAndRefusesTheRest) {
  // Trailing spaces go before the length is checked, so 11 letters and 3 spaces pass. Leading
  // spaces stay. Only a to z become capitals: the byte FC in "m\xFCller" is left alone. The
  // backslash is allowed.
  const std::vector<std::pair<std::string, std::string>> valid = {
      {"disk 2  ", "DISK 2"},
      {"backup", "BACKUP"},
      {"ABCDEFGHIJK", "ABCDEFGHIJK"},
      {"abcdefghijk   ", "ABCDEFGHIJK"},
      {"X", "X"},
      {"  LEAD", "  LEAD"},
      {"m\xFCller", "M\xFCLLER"},
      {"\xE9t\xE9 \xC4", "\xE9T\xE9 \xC4"},
      {"DISK-1_#!", "DISK-1_#!"},
      {"A\\B", "A\\B"},
  };
  for (const auto& [text, cleaned] : valid) {
    std::string id = "untouched";
    EXPECT_TRUE(ValidateVolumeId(text, id)) << '"' << text << '"';
    EXPECT_EQ(id, cleaned);
  }

  // "abcdefghijkl " still has 12 characters after trimming. The string with a zero byte needs its
  // explicit length of 4, or it would end after "AB" and be valid.
  std::vector<std::string> invalid = {"", "   ", "ABCDEFGHIJKL", "abcdefghijkl ",
                                      std::string("AB\0C", 4)};
  // Each character is tried between two letters and on its own.
  for (char forbidden : std::string("*?/|.;:=[]()&^<>\"")) {
    invalid.push_back(std::string("A") + forbidden + "B");
    invalid.push_back(std::string(1, forbidden));
  }
  // 5 texts plus two for each of the 17 forbidden characters, 39 in all, so a character lost from
  // the list is noticed.
  ASSERT_EQ(invalid.size(), 5u + 2 * 17);
  for (const std::string& text : invalid) {
    // The preset value shows that a refusal does not write to the output argument.
    std::string id = "untouched";
    EXPECT_FALSE(ValidateVolumeId(text, id)) << '"' << text << '"';
    EXPECT_EQ(id, "untouched");
  }
}

TEST(ArchiveContentsPathTest, JoinsDirectoryAndListingNameWithOneBackslash) {
  EXPECT_EQ(ArchiveContentsPath("C:\\VOLDEX\\ARCHIVES", "F9179757"),
            "C:\\VOLDEX\\ARCHIVES\\F9179757.ACT");
  EXPECT_EQ(ArchiveContentsPath("C:\\VOLDEX\\ARCHIVES\\", "F9179757"),
            "C:\\VOLDEX\\ARCHIVES\\F9179757.ACT");
  // An empty directory still gets its backslash, which makes the path relative to the root.
  EXPECT_EQ(ArchiveContentsPath("", "F1"), "\\F1.ACT");
}

// Records what the rename asks of the windows.
class RecordingViews : public CatalogViews {
 public:
  // One call to ShowVolumeInList. The indexes count from 0 over the listed volumes, not over the
  // whole table, and the volume is not owned.
  struct Move {
    Volume* volume;
    int oldIndex;
    int newIndex;
  };

  int CurrentVolumeListIndex() const override { return currentIndex; }
  int FindListIndex(std::string_view) const override { return -1; }
  void ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) override {
    moves.push_back({&volume, oldIndex, newIndex});
  }
  void SelectVolumeListIndex(int) override {}
  void DirectoriesChanged(Volume& volume) override { changed.push_back(&volume); }
  void FilesPurged() override { ++filesPurged; }

  int currentIndex = 0;
  std::vector<Move> moves;
  std::vector<Volume*> changed;
  int filesPurged = 0;
};

// The first records of an archive contents file: the volume record with
// bytes behind the ID's terminator, then an archive and a member record.
std::string ContentsFile(std::string_view volumeName) {
  // A 25-byte record: the type letter, 12 bytes for the ID with its terminator, and 12 further
  // bytes.
  std::string volumeRecord(25, '\0');
  volumeRecord[0] = 'V';
  // BETA, a zero byte and seven leftover letters fill the 12 bytes. The explicit length keeps the
  // copy from stopping at the zero.
  volumeRecord.replace(1, 12, "BETA\0OLDJUNK", 12);
  volumeRecord.replace(1, volumeName.size(), volumeName);
  // Every byte behind the ID gets a different value, 0x4D to 0x58, so a write that runs past the
  // ID field or shifts the record is detected.
  for (int i = 13; i < 25; ++i) volumeRecord[i] = static_cast<char>(0x40 + i);
  std::string archive = "A" + std::string("GAMES   ZIP\0", 12) + std::string(12, '\x11');
  std::string member = "F" + std::string("README  TXT\0", 12) + std::string(12, '\x22');
  return volumeRecord + archive + member;
}

class RenameVolumeTest : public ::testing::Test {
 protected:
  RenameVolumeTest() {
    std::filesystem::create_directory(archives_.path() / "ARC");
    platform::dos::Drive drive;
    drive.letter = 'T';
    drive.root = archives_.path();
    // With T: mapped to the temporary directory, the DOS path T:\ARC used by Rename and the host
    // path from ContentsPath lead to the same file.
    platform::dos::Drives().Map(drive);
    catalog_.header = NewCatalogHeader(kOldDosDate);
    for (const char* id : {"ALPHA", "BETA", "CHARLIE"}) {
      auto volume = MakeVolume(id, 10, 20);
      volume->SetFileCount(3);
      InsertVolume(catalog_, volume);
    }
    // Changed directly after insertion, so the group totals no longer fit until RecomputeTotals
    // runs.
    catalog_.volumes[0]->inGroup = false;
    RecomputeTotals(catalog_);
    // The table holds owning pointers, so this address stays good when sorting moves BETA to
    // another position.
    beta_ = catalog_.volumes[1].get();
    // Gives the contents file its name, F0000001.ACT, as in ContentsPath.
    beta_->SetListingName("F0000001");
    views_.currentIndex = 0;  // BETA is the first item: ALPHA is not listed
  }

  std::filesystem::path ContentsPath() const { return archives_.path() / "ARC" / "F0000001.ACT"; }
  bool Rename(std::string_view text) {
    return RenameVolume(catalog_, *beta_, text, "T:\\ARC", views_, kOwner);
  }
  void ExpectUnchanged() const {
    EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"ALPHA", "BETA", "CHARLIE"}));
    EXPECT_TRUE(views_.moves.empty());
    EXPECT_TRUE(views_.changed.empty());
    EXPECT_EQ(views_.filesPurged, 0);
    EXPECT_FALSE(catalog_.modified);
    EXPECT_EQ(HeaderUpdatedDate(catalog_.header), kOldDosDate);
  }

  test::ScopedVoldexHome home_;
  test::TempDir archives_;
  // Fixes today's date, so the header stamp can be compared with kTodayDosDate.
  test::FixedClock clock_{test::kToday};
  test::ScriptedMessageBox boxes_;
  Catalog catalog_;
  Volume* beta_ = nullptr;
  RecordingViews views_;
};

TEST_F(RenameVolumeTest, TypedTextIsStoredCleanedAndTheTableResorted) {
  test::WriteHostFile(ContentsPath(), ContentsFile("BETA"));
  const CatalogTotals before = catalog_.totals;

  EXPECT_TRUE(Rename("disk 2  "));

  EXPECT_EQ(beta_->Id(), "DISK 2");
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"ALPHA", "CHARLIE", "DISK 2"}));
  ASSERT_EQ(views_.moves.size(), 1u);
  EXPECT_EQ(views_.moves[0].volume, beta_);
  // ALPHA is not listed, so BETA stood at 0 with CHARLIE at 1. As DISK 2 it sorts behind CHARLIE
  // and moves to 1, although its table position goes from 1 to 2.
  EXPECT_EQ(views_.moves[0].oldIndex, 0);
  EXPECT_EQ(views_.moves[0].newIndex, 1);
  EXPECT_EQ(views_.changed, (std::vector<Volume*>{beta_}));
  EXPECT_EQ(views_.filesPurged, 1);
  EXPECT_TRUE(catalog_.modified);
  EXPECT_EQ(HeaderUpdatedDate(catalog_.header), test::kTodayDosDate);
  EXPECT_EQ(HeaderCreatedDate(catalog_.header), kOldDosDate);
  // The ID takes no part in the sums, so removing and reinserting the volume must come out even.
  EXPECT_EQ(catalog_.totals.all, before.all);
  EXPECT_EQ(catalog_.totals.group, before.group);
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(boxes_.beeps(), 0);
}

TEST_F(RenameVolumeTest, ArchiveContentsFileGetsTheNewIdInItsVolumeRecordOnly) {
  const std::string before = ContentsFile("BETA");
  test::WriteHostFile(ContentsPath(), before);

  ASSERT_TRUE(Rename("abcdefghijk"));

  std::string expected = before;
  // 11 letters and the terminator fill the field completely. All other bytes of the three records
  // must be unchanged.
  expected.replace(1, 12, std::string("ABCDEFGHIJK\0", 12));
  EXPECT_EQ(test::ReadHostFile(ContentsPath()), expected);

  ASSERT_TRUE(Rename("x"));
  // A shorter ID is padded with zeros to the end of the field, so nothing of the longer one
  // remains.
  expected.replace(1, 12, std::string("X\0\0\0\0\0\0\0\0\0\0\0", 12));
  EXPECT_EQ(test::ReadHostFile(ContentsPath()), expected);
}

TEST_F(RenameVolumeTest, MissingOrForeignArchiveContentsFileIsLeftAloneSilently) {
  // There is no contents file yet. The rename still succeeds and must not create one.
  EXPECT_TRUE(Rename("DISK 2"));
  EXPECT_EQ(beta_->Id(), "DISK 2");
  EXPECT_FALSE(std::filesystem::exists(ContentsPath()));
  EXPECT_TRUE(boxes_.shown().empty());

  std::string foreign = ContentsFile("DISK 2");
  // Without the leading V the first record is not a volume record, so the file is not written to.
  foreign[0] = 'A';
  test::WriteHostFile(ContentsPath(), foreign);
  EXPECT_TRUE(Rename("DISK 3"));
  EXPECT_EQ(test::ReadHostFile(ContentsPath()), foreign);

  // Begins with V but has 7 bytes, fewer than a whole volume record.
  test::WriteHostFile(ContentsPath(), "V SHORT");
  EXPECT_TRUE(Rename("DISK 4"));
  EXPECT_EQ(test::ReadHostFile(ContentsPath()), "V SHORT");
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(RenameVolumeTest, InvalidIdBeepsShowsMessage1200AndChangesNothing) {
  test::WriteHostFile(ContentsPath(), ContentsFile("BETA"));
  for (const char* text : {"A.B", "", "   ", "ABCDEFGHIJKL", "WHAT?"}) {
    EXPECT_FALSE(Rename(text)) << text;
  }

  ASSERT_EQ(boxes_.shown().size(), 5u);
  for (const test::ShownMessage& box : boxes_.shown()) {
    EXPECT_EQ(box.text,
              "Enter a 1 to 11 character Volume ID ; do not use one of these characters : * ? / "
              "| . ; : = [ ] ( ) && ^ < > ");
    EXPECT_EQ(box.caption, "Invalid volume ID");
    EXPECT_EQ(box.flags, platform::kMbIconExclamation);
    EXPECT_EQ(box.owner, kOwner);
  }
  // One beep for each of the five refusals, in addition to the box.
  EXPECT_EQ(boxes_.beeps(), 5);
  ExpectUnchanged();
  EXPECT_EQ(test::ReadHostFile(ContentsPath()), ContentsFile("BETA"));
}

TEST_F(RenameVolumeTest, IdOfAnotherVolumeIsRefusedWithTheIdAsCaption) {
  // The text is cleaned before the lookup: "charlie " becomes CHARLIE, which is taken, and the
  // caption shows the cleaned form.
  EXPECT_FALSE(Rename("charlie "));

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "This volume-ID already exists!");
  EXPECT_EQ(boxes_.shown()[0].caption, "CHARLIE");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
  EXPECT_EQ(boxes_.shown()[0].owner, kOwner);
  ExpectUnchanged();
}

}  // namespace
}  // namespace voldex
