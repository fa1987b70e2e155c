/*
 * Runs the cataloguing of a whole drive against a temporary directory mapped as T:, from the scan
 * to the volume's place in the catalog. The fixture holds one catalog, one set of options and two
 * recording doubles, and these live through a test, so a second Catalogue() call under the same
 * label becomes a recatalogue of the volume the first one inserted. Tests change the disk, the
 * options or the stored volume between calls, then check the result, the catalog and what the
 * doubles were told. One test scans by hand and enters at CatalogueScanVolume, to watch the merge
 * alone.
 */
#include "scan/cataloguing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/volumes/volume_merge.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/drive_table.h"
#include "scan/descriptions.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::kToday;
using ::testing::IsEmpty;

// Stands in for the user: the answers come from confirm and cancel, which a test sets before the
// call, and whatever is reported is kept for checking afterwards.
class RecordingEvents : public CataloguingEvents {
 public:
  void Progress(std::string_view text) override { progress.emplace_back(text); }
  bool ConfirmRecatalog(const Volume& oldVolume, const Volume&,
                        const RecatalogDifferences& shown) override {
    // The ID and the differences are copied, so the checks do not depend on the old volume, which
    // a confirmed recatalogue replaces. The IDs add up over calls, while differences holds the
    // last call's.
    confirmedIds.emplace_back(oldVolume.Id());
    differences = shown;
    return confirm;
  }
  bool CancelRequested() override { return cancel; }
  // Counted apart from Progress, so that a test can tell a pulse without text from a message.
  void StillWorking() override { ++stillWorking; }

  bool confirm = true;
  int stillWorking = 0;
  bool cancel = false;
  std::vector<std::string> progress;
  std::vector<std::string> confirmedIds;
  RecatalogDifferences differences;
};

// Keeps the view notices that the tests check and leaves the rest to NoCatalogViews. The catalog
// pointer must be set before a volume is replaced, because DirectoriesChanged reads through it.
class RecordingViews : public NoCatalogViews {
 public:
  void ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) override {
    shown.push_back({volume.Id().data(), oldIndex, newIndex});
  }
  void FilesPurged() override { ++purged; }
  // Whether the volume was still in the table when the notice came.
  void DirectoriesChanged(Volume& volume) override {
    // Compares addresses, not IDs: the volume that replaces the old one can bear the same ID, and
    // a search by "DATA01" would then take the new volume for the old.
    const bool inTable =
        std::any_of(catalog->volumes.begin(), catalog->volumes.end(),
                    [&volume](const std::unique_ptr<Volume>& v) { return v.get() == &volume; });
    changed.push_back({std::string(volume.Id()), inTable});
  }

  struct Shown {
    std::string id;
    int oldIndex;
    int newIndex;
  };
  std::vector<Shown> shown;
  int purged = 0;
  struct Changed {
    std::string id;
    bool inTable;
    // EXPECT_EQ on a whole vector of these needs the comparison. Shown has none because its fields
    // are checked one by one.
    bool operator==(const Changed&) const = default;
  };
  std::vector<Changed> changed;
  const Catalog* catalog = nullptr;
};

// A disk in drive T: with the label DATA01 holding a few files.
class CataloguingTest : public ::testing::Test {
 protected:
  // Puts three files on the disk, DESCRIPT.ION among them, which is where the file counts of 3 in
  // the tests come from.
  CataloguingTest() {
    Write("README.TXT", "read me");
    Write("DOCS/GUIDE.DOC", "guide text");
    // The first line describes a file beside it. The second names descript.ion itself, and its
    // text goes to the volume.
    Write("DOCS/DESCRIPT.ION", "guide.doc The user guide\r\ndescript.ion Office backup\r\n");
    MapDisk("DATA01");
    views_.catalog = &catalog_;
  }

  // Takes a path relative to the disk's root and makes the directories on the way, so a test can
  // name a deep file in one call.
  void Write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = disk_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    test::WriteHostFile(file, bytes);
  }
  // A test may call this again to give T: another label while the files stay as they are.
  void MapDisk(std::string label) {
    platform::dos::Drive drive;
    drive.letter = 'T';
    drive.root = disk_.path();
    drive.kind = platform::dos::DriveKind::kFixed;
    drive.mediaDescriptor = 0xF8;
    drive.label = std::move(label);
    platform::dos::Drives().Map(drive);
  }
  // Sets the typed ID on every call, so one typed earlier does not carry over. Left empty, the ID
  // comes from the disk's label, here DATA01.
  CatalogueResult Catalogue(std::string id = {}) {
    options_.volumeIdText = std::move(id);
    return CatalogueDrive(catalog_, 'T', options_, events_, views_, 0);
  }
  // Wants the stored form of the name, the base padded to 8 characters and then the extension
  // without a dot: "GUIDE   DOC". It follows the chain of the whole volume, so the first file of
  // that name in any directory is returned, or null when there is none.
  const FileRecord* FindFile(const Volume& volume, std::string_view storedName) {
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      if (file->Name() == storedName) return file;
    }
    return nullptr;
  }

  test::ScopedVoldexHome home_;
  test::FixedClock clock_{kToday};
  test::ScriptedMessageBox boxes_;
  test::TempDir disk_;
  Catalog catalog_;
  CatalogueOptions options_;
  RecordingEvents events_;
  RecordingViews views_;
};

TEST_F(CataloguingTest, NewVolumeTakesTheLabelDescriptionsAndTheGroupSelection) {
  options_.groupSelection.group = "OFFICE";
  const CatalogueResult result = Catalogue();

  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  ASSERT_EQ(catalog_.volumes.size(), 1u);
  const Volume& volume = *catalog_.volumes[0];
  EXPECT_EQ(result.volume, &volume);
  EXPECT_EQ(volume.Id(), "DATA01");
  EXPECT_EQ(volume.Group(), "OFFICE");
  EXPECT_EQ(volume.Location(), "");  // "< all >" gives nothing
  EXPECT_EQ(volume.Description(), "Office backup");
  ASSERT_NE(FindFile(volume, "GUIDE   DOC"), nullptr);
  EXPECT_EQ(FindFile(volume, "GUIDE   DOC")->Description(), "The user guide");
  EXPECT_TRUE(volume.inGroup);
  EXPECT_TRUE(catalog_.modified);
  // README.TXT, GUIDE.DOC and DESCRIPT.ION itself.
  EXPECT_EQ(catalog_.totals.all.files, 3);
  EXPECT_FALSE(result.recatalogued);
  EXPECT_EQ(views_.purged, 0);
  EXPECT_TRUE(views_.changed.empty());
  ASSERT_EQ(views_.shown.size(), 1u);
  // An old index of -1 says that the volume had no place in the list before.
  EXPECT_EQ(views_.shown[0].oldIndex, -1);
  EXPECT_NE(
      std::find(events_.progress.begin(), events_.progress.end(), "Reading DESCRIPT.ION file 1..."),
      events_.progress.end());
}

TEST_F(CataloguingTest, ALongDescriptIonShowsItsTextAgainAsItIsRead) {
  constexpr int kLines = 3000;
  std::string lines;
  // None of these names is on the disk, so the lines take reading time but describe nothing. The
  // real line comes last and shows that the reading got to the end.
  for (int line = 0; line < kLines; ++line) lines += "gone" + std::to_string(line) + ".txt x\r\n";
  Write("DOCS/DESCRIPT.ION", lines + "guide.doc The user guide\r\n");
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(FindFile(*catalog_.volumes[0], "GUIDE   DOC")->Description(), "The user guide");
  // One message as the file is begun and one more for each full kDescriptionStepsPerProgress
  // lines. It is a lower bound, so further repeats do no harm.
  EXPECT_GE(std::count(events_.progress.begin(), events_.progress.end(),
                       "Reading DESCRIPT.ION file 1..."),
            1 + kLines / kDescriptionStepsPerProgress);
}

TEST_F(CataloguingTest, WithoutFourDosDescriptionsAreNotRead) {
  options_.use4Dos = false;
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(catalog_.volumes[0]->Description(), "");
  EXPECT_EQ(FindFile(*catalog_.volumes[0], "GUIDE   DOC")->Description(), "");
}

TEST_F(CataloguingTest, DescriptionsReachFilesBeyondTheSixteenBitView) {
  // Seven directories deep, the file is outside the DOS view but its path is still whole, so its
  // description must be found.
  Write("d1/d2/d3/d4/d5/d6/d7/deep.txt", "deep");
  Write("d1/d2/d3/d4/d5/d6/d7/DESCRIPT.ION", "deep.txt Seven levels down\r\n");
  // Below a path cut to its record, which names no directory of the disk.
  const std::string cut = "abcdefgh.ij1/abcdefgh.ij2/abcdefgh.ij3/abcdefgh.ij4/abcdefgh.ij5/";
  // Five names of 12 characters, each with its separator, make a path of 65 characters.
  Write(cut + "far.txt", "far");
  Write(cut + "DESCRIPT.ION", "far.txt Too far to say\r\n");
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  const Volume& volume = *catalog_.volumes[0];

  const FileRecord* deep = FindFile(volume, "DEEP    TXT");
  ASSERT_NE(deep, nullptr);
  EXPECT_FALSE(deep->inDosView);
  EXPECT_EQ(deep->Description(), "Seven levels down");
  const FileRecord* far = FindFile(volume, "FAR     TXT");
  ASSERT_NE(far, nullptr);
  EXPECT_FALSE(far->inDosView);
  EXPECT_EQ(far->Description(), "");
  // The files read are the one in DOCS and the one in d7. A third message would mean that the one
  // below the cut path had been tried as well.
  EXPECT_NE(
      std::find(events_.progress.begin(), events_.progress.end(), "Reading DESCRIPT.ION file 2..."),
      events_.progress.end());
  EXPECT_EQ(
      std::find(events_.progress.begin(), events_.progress.end(), "Reading DESCRIPT.ION file 3..."),
      events_.progress.end());
}

TEST_F(CataloguingTest, TypedIdKeepsLeadingSpacesAndRefusesInvalidOnes) {
  // Trailing spaces go, the leading one stays and the letters become capitals.
  ASSERT_EQ(Catalogue(" new disk  ").outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(catalog_.volumes[0]->Id(), " NEW DISK");

  // With no label and nothing typed there is no ID to use, so the volume is refused with a message
  // and the catalog keeps its one volume.
  MapDisk("");
  const CatalogueResult result = Catalogue();
  EXPECT_EQ(result.outcome, CatalogueOutcome::kInvalidId);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Invalid volume ID");
  EXPECT_EQ(catalog_.volumes.size(), 1u);
}

TEST_F(CataloguingTest, RecatalogueKeepsWhatTheUserEnteredAndShowsTheDifferences) {
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  Volume& first = *catalog_.volumes[0];
  first.SetGroup("ARCHIVE");
  first.SetOwner("ANNE");
  // FindFile returns a const pointer, but the record belongs to a volume that is not const, so
  // writing through the cast is allowed.
  const_cast<FileRecord*>(FindFile(first, "README  TXT"))->SetDescription("Typed by hand");
  // Cleared so that the check at the end proves the second run set it.
  catalog_.modified = false;

  // One file goes and one comes, so each list of differences has one name and the count of files
  // stays 3.
  std::filesystem::remove(disk_.path() / "DOCS" / "GUIDE.DOC");
  Write("NEW.TXT", "new");
  const CatalogueResult result = Catalogue();

  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  EXPECT_TRUE(result.recatalogued);
  EXPECT_EQ(events_.confirmedIds, std::vector<std::string>{"DATA01"});
  EXPECT_EQ(events_.differences.notCatalogued, std::vector<std::string>{"NEW.TXT"});
  EXPECT_EQ(events_.differences.notOnDisk, std::vector<std::string>{"GUIDE.DOC"});
  ASSERT_EQ(catalog_.volumes.size(), 1u);
  const Volume& again = *catalog_.volumes[0];
  EXPECT_EQ(again.Group(), "ARCHIVE");
  EXPECT_EQ(again.Owner(), "ANNE");
  EXPECT_EQ(FindFile(again, "README  TXT")->Description(), "Typed by hand");
  EXPECT_EQ(views_.purged, 1);
  // The old volume had left the table and was not yet released.
  EXPECT_EQ(views_.changed, (std::vector<RecordingViews::Changed>{{"DATA01", false}}));
  EXPECT_TRUE(catalog_.modified);
  // The old volume's share must have left the totals, or these would be 2 volumes and 6 files.
  EXPECT_EQ(catalog_.totals.all.volumes, 1);
  EXPECT_EQ(catalog_.totals.all.files, 3);
}

TEST_F(CataloguingTest, TheMergeOfALargeRecatalogueTellsThatItGoesOn) {
  constexpr int kFiles = 5000;
  for (int file = 0; file < kFiles; ++file) Write("MANY/F" + std::to_string(file) + ".TXT", "");
  // Keeps DESCRIPT.ION messages out of the progress texts, which must stay empty below.
  options_.use4Dos = false;
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);

  // Scanned here with no callback, so that the pulses counted afterwards come from
  // CatalogueScanVolume and not from reading the disk.
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume('T', scan, 0), 0);
  ASSERT_EQ(ScanDirectories(scan, {}), 0);
  events_.progress.clear();
  // The ID of the volume already in the catalog, which makes this a recatalogue and so brings on
  // the merge.
  options_.volumeIdText = "DATA01";
  ASSERT_EQ(CatalogueScanVolume(catalog_, scan, options_, events_, views_, 0).outcome,
            CatalogueOutcome::kInserted);
  // No text of its own, so none replaces what the window showed before.
  EXPECT_THAT(events_.progress, IsEmpty());
  EXPECT_GE(events_.stillWorking, kFiles / kMergeFilesPerPulse);
}

TEST_F(CataloguingTest, DeclinedRecatalogueChangesNothing) {
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  // The address is kept to show that the same volume object stays in the table, not an equal one
  // put in its place.
  const Volume* first = catalog_.volumes[0].get();
  catalog_.modified = false;
  Write("NEW.TXT", "new");
  events_.confirm = false;

  EXPECT_EQ(Catalogue().outcome, CatalogueOutcome::kNotConfirmed);
  ASSERT_EQ(catalog_.volumes.size(), 1u);
  EXPECT_EQ(catalog_.volumes[0].get(), first);
  EXPECT_EQ(first->FileCount(), 3);
  EXPECT_FALSE(catalog_.modified);
}

TEST_F(CataloguingTest, TagsOfTheWholeCatalogAreClearedAtTheEnd) {
  auto other = test::MakeVolume("OTHER");
  // The tag is on a volume that has nothing to do with T:, so clearing the tags of the new volume
  // alone would not pass.
  test::AddFile(*other, test::FileSpec("TAGGED  TXT")).tagged = true;
  ASSERT_GT(InsertVolume(catalog_, other), 0);

  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  for (const auto& volume : catalog_.volumes) {
    for (const FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      EXPECT_FALSE(file->tagged) << file->Name();
    }
  }
}

TEST_F(CataloguingTest, AFullCatalogRefusesANewVolumeWithItsMessage) {
  // Fills the table to its last place. None of the IDs V0, V1 and so on is DATA01, so the disk
  // counts as a new volume that needs a place of its own.
  for (int i = 0; i < static_cast<int>(kMaxVolumes); ++i) {
    auto volume = test::MakeVolume("V" + std::to_string(i));
    ASSERT_NE(InsertVolume(catalog_, volume), kVolumeTableFull);
  }
  EXPECT_EQ(Catalogue().outcome, CatalogueOutcome::kCatalogFull);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Catalog full");
  EXPECT_EQ(catalog_.volumes.size(), kMaxVolumes);
}

TEST_F(CataloguingTest, AMissingDriveEndsWithItsDosErrorAndNoVolume) {
  // The drive stays mapped while its root directory is gone, so the failure comes from reading it.
  std::filesystem::remove_all(disk_.path());
  // Given before the call, since the box is answered while the cataloguing runs.
  boxes_.Answer(platform::kIdCancel);
  const CatalogueResult result = Catalogue();
  EXPECT_EQ(result.outcome, CatalogueOutcome::kDriveError);
  EXPECT_NE(result.dosError, 0);
  EXPECT_TRUE(catalog_.volumes.empty());
}

}  // namespace
}  // namespace voldex
