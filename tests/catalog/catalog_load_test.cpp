/*
 * Feeds catalog images to the loader and checks both its answer and what is left in memory. An
 * image is built with RawCatalog, then the fixture's Load writes it to disk and loads it into the
 * fixture's one catalog_, so a test that loads twice also shows that the second load replaces the
 * first. After a refused load ExpectNothingKept must hold; after an accepted one
 * ExpectConsistentCatalog walks the links and compares them with the counts and totals. The images
 * run from an empty file through cuts at every byte, misplaced records and extreme counts to
 * random bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "platform/bytes/little_endian.h"
#include "platform/dos/dos_error.h"
#include "platform/shell/message_box.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::FileNamesInDirectory;
using test::RawCatalog;
using test::RawVolume;
using test::SumOverTable;
using test::VolumeIds;

// Adds the load step and the two possible end states to the shared fixture. The two Expect methods
// use gtest's void-function style: a failed ASSERT inside them leaves the helper, not the test
// that called it, so a loop in the test goes on to its next round.
class CatalogLoadTest : public test::CatalogFileTest {
 protected:
  LoadResult Load(const std::string& bytes) {
    PutCatalog(bytes);
    return LoadCatalog(catalog_);
  }

  // What a failed load must leave: nothing.
  void ExpectNothingKept() const {
    EXPECT_TRUE(catalog_.volumes.empty());
    EXPECT_EQ(catalog_.currentVolume, nullptr);
    EXPECT_EQ(catalog_.totals.all, VolumeTotals{});
    EXPECT_EQ(catalog_.totals.group, VolumeTotals{});
    // The counts cannot be negative, so a sum of zero means that all three lists are empty.
    EXPECT_EQ(catalog_.groups.count() + catalog_.locations.count() + catalog_.owners.count(), 0u);
  }

  // The links of every loaded volume stay inside it and agree with the counts.
  void ExpectConsistentCatalog() const {
    // The totals kept during the load are compared with a fresh sum over the volume table; the
    // flag selects which of the two totals is summed.
    EXPECT_EQ(catalog_.totals.all, SumOverTable(catalog_, false));
    EXPECT_EQ(catalog_.totals.group, SumOverTable(catalog_, true));
    for (const auto& volume : catalog_.volumes) {
      // This check comes before the walk and leaves the helper on failure, so the loops below do
      // not follow the links of a volume already known to be broken.
      ASSERT_TRUE(CheckVolume(*volume)) << volume->Id();
      std::int64_t chained = 0;
      for (const DirectoryRecord* directory = volume->firstDirectory; directory != nullptr;
           directory = directory->next) {
        ASSERT_EQ(directory->volume, volume.get());
        for (const FileRecord* file = directory->firstFile; file != nullptr;
             file = file->nextInDirectory) {
          ASSERT_EQ(file->volume, volume.get());
          ASSERT_EQ(file->directory, directory);
          // The bound is tested at each step rather than after the loops, so a file chain that
          // runs back into itself ends as a failure and not as an endless loop.
          ASSERT_LE(++chained, volume->FileCount());
        }
      }
      // The bound above only catches too many files. Equality also catches a file that the volume
      // counts but no directory chain reaches.
      EXPECT_EQ(chained, volume->FileCount()) << volume->Id();
    }
  }
};

// Two small volumes; the offsets where each record ends are noted so that a
// test can cut the file anywhere and know what is whole.
struct TwoVolumeFile {
  // A volume counts from the moment its "V" record is whole, so the mark directly after each "V"
  // already has the higher number. The records that follow move the offset but not the number. The
  // five marks therefore carry the volume numbers 0, 1, 1, 2 and 2.
  TwoVolumeFile() {
    raw.S();
    Mark(0);
    raw.V({.id = "FIRST", .freeBytes = 10, .usedBytes = 20, .fileCount = 2, .group = "G1"});
    Mark(1);
    raw.W("first").P("[root]", 0).G({"A", 0, 5}).F({"B", 0, 15, "bee"});
    Mark(1);
    raw.V({.id = "SECOND", .freeBytes = 30, .usedBytes = 40, .fileCount = 1, .group = "G2"});
    Mark(2);
    raw.W("").P("[root]", 0).G({"C", 0, 40});
    Mark(2);
  }
  void Mark(int volumes) { wholeVolumesAfter.emplace_back(raw.size(), volumes); }

  RawCatalog raw;
  // The offsets ascend, because each mark is taken after more bytes were appended. The tests rely
  // on this order, and they also pick marks by index, so a mark added in the middle shifts their
  // cases.
  std::vector<std::pair<std::size_t, int>> wholeVolumesAfter;
};

// No bytes at all is a success, not an error: the answer equals a default LoadResult and the
// catalog counts as open. A file that is missing gives the opposite on both points.
TEST_F(CatalogLoadTest, EmptyFileLoadsAsACatalogWithoutVolumes) {
  EXPECT_EQ(Load(""), LoadResult{});
  ExpectNothingKept();
  EXPECT_TRUE(catalog_.open);
}

TEST_F(CatalogLoadTest, FileCutAnywhereLoadsWhatIsWholeBeforeTheCut) {
  const TwoVolumeFile file;
  // The upper bound is included, so the last round loads the whole file.
  for (std::size_t cut = 0; cut <= file.raw.size(); ++cut) {
    ASSERT_EQ(Load(file.raw.bytes().substr(0, cut)), LoadResult{}) << "cut at " << cut;
    int expectedVolumes = 0;
    for (const auto& [end, volumes] : file.wholeVolumesAfter) {
      // The last mark at or before the cut wins. A cut between the second and the third mark, for
      // example, expects one volume, though some of its files may be lost.
      if (end <= cut) expectedVolumes = volumes;
    }
    ASSERT_EQ(static_cast<int>(catalog_.volumes.size()), expectedVolumes) << "cut at " << cut;
    ExpectConsistentCatalog();
  }
}

// One byte less spoils only the final "G" record, so SECOND stays in the table with no files.
TEST_F(CatalogLoadTest, CutShortLastRecordKeepsTheRecordsBeforeIt) {
  const TwoVolumeFile file;
  ASSERT_EQ(Load(file.raw.bytes().substr(0, file.raw.size() - 1)), LoadResult{});

  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"FIRST", "SECOND"}));
  EXPECT_EQ(catalog_.volumes[0]->FileCount(), 2);
  EXPECT_EQ(catalog_.volumes[0]->firstFile->next->Description(), "bee");
  EXPECT_EQ(catalog_.volumes[1]->FileCount(), 0);
  // The bytes come from the "V" records and the file count from the files really read. Used is 20
  // + 40 = 60 and free is 10 + 30 = 40, although the 40-byte file C is lost; the files are the two
  // of FIRST.
  EXPECT_EQ(catalog_.totals.all, (VolumeTotals{2, 2, 60, 40}));
}

TEST_F(CatalogLoadTest, FileEndingShortOfItsRecordsLoadsAsIncompleteNamingTheVolume) {
  const TwoVolumeFile file;
  const auto& marks = file.wholeVolumesAfter;
  struct Case {
    std::size_t cut;
    bool incomplete;
    const char* volume;
  };
  // A file is incomplete when a record is cut or when a "V" promises more than follows. A cut
  // exactly after a whole volume is not noticed, because nothing before it tells that another
  // volume should come. Inside the header there is no volume to name yet, hence the empty text.
  const std::vector<Case> cases = {
      {marks[0].first - 30, true, ""},        // inside the header
      {marks[1].first, true, "FIRST"},        // after a "V" that counts two files
      {marks[2].first - 10, true, "FIRST"},   // inside a record
      {marks[3].first, true, "SECOND"},       // after the second "V"
      {file.raw.size() - 1, true, "SECOND"},  // inside the last record
      {marks[2].first, false, ""},            // after a whole volume
      {file.raw.size(), false, ""},           // the whole file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cut);
    ASSERT_EQ(Load(file.raw.bytes().substr(0, c.cut)), LoadResult{});
    EXPECT_EQ(catalog_.incomplete, c.incomplete);
    EXPECT_EQ(catalog_.incompleteVolume, c.volume);
    ExpectConsistentCatalog();
  }
}

TEST_F(CatalogLoadTest, IncompleteCatalogIsReportedNamingTheCatalogAndTheVolume) {
  const TwoVolumeFile file;
  ASSERT_EQ(Load(file.raw.bytes()), LoadResult{});
  // A whole catalog must not raise a box, which also makes the count of one further down belong to
  // the second call alone.
  ReportIncompleteCatalog(catalog_, 0x77);
  EXPECT_TRUE(boxes_.shown().empty());

  ASSERT_EQ(Load(file.raw.bytes().substr(0, file.raw.size() - 1)), LoadResult{});
  ReportIncompleteCatalog(catalog_, 0x77);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Catalog TEST.CAT (volume SECOND) is incomplete : its file ends before all of its "
            "records. Saving it keeps the backup (.BCK) as it is.");
  EXPECT_EQ(boxes_.shown()[0].caption, "Catalog incomplete");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
  EXPECT_EQ(boxes_.shown()[0].owner, 0x77);
}

TEST_F(CatalogLoadTest, SavesOfAnIncompleteCatalogKeepTheLastWholeBackup) {
  const TwoVolumeFile file;
  // The backup starts as the whole file, so any save that moved the cut catalog over it would
  // show.
  test::WriteHostFile(HostPath("TEST.BCK"), file.raw.bytes());
  const std::string cut = file.raw.bytes().substr(0, file.raw.size() - 1);
  ASSERT_EQ(Load(cut), LoadResult{});

  // Two saves show that the first one does not lift the protection: if it cleared the incomplete
  // state, the second would replace the backup.
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);

  EXPECT_EQ(BackupBytes(), file.raw.bytes());
  // Only whole records are written back, so the remains of the cut last record are gone and the
  // saved file is shorter than the one that was loaded.
  EXPECT_LT(CatalogBytes().size(), cut.size());
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CatalogLoadTest, RecordsThatDoNotBelongWhereTheyStandFailWith102) {
  RawCatalog first;
  // Directory 9 exists only in this volume. A later case copies this start and lets a file of
  // SECOND name 9, which must fail because directory numbers hold within their own volume only.
  first.V({.id = "FIRST", .directoryCount = 2}).W("").P("[root]", 0).P("SUB\\", 9).G({"A", 9});
  // Each tail follows a good header, so the refusal comes from the tail. The bad kinds fill 75
  // bytes, so they are not mistaken for a record cut off by the end of the file. "File before its
  // directory" shows that a file is linked when it is read: the directory with number 3 comes too
  // late.
  const struct {
    const char* what;
    RawCatalog tail;
  } cases[] = {
      {"unknown kind X", RawCatalog().Bytes(std::string(1, 'X') + std::string(74, ' '))},
      {"zero byte as kind", RawCatalog().Bytes(std::string(75, '\0'))},
      {"lower-case v", RawCatalog().Bytes("v" + std::string(74, '\0'))},
      {"W before any V", RawCatalog().W("lost")},
      {"I before any V", RawCatalog().I(1, "C:\\ICONS.DLL")},
      {"P before any V", RawCatalog().P("[root]", 0)},
      {"F before any V", RawCatalog().F({"A", 0, 1, "text"})},
      {"G before any V", RawCatalog().G({"A"})},
      {"file of an unknown directory",
       RawCatalog().V({.id = "V"}).W("").P("[root]", 0).G({"A", 1})},
      {"file before its directory",
       RawCatalog().V({.id = "V", .directoryCount = 2}).W("").G({"A", 3}).P("[root]", 3)},
      {"file of the previous volume's directory",
       RawCatalog(first).V({.id = "SECOND"}).W("").P("[root]", 0).G({"B", 9})},
      {"X after good volumes", RawCatalog(first).Bytes("X" + std::string(74, '\0'))},
  };
  for (const auto& c : cases) {
    catalog_.modified = true;
    EXPECT_EQ(Load(RawCatalog().S().Bytes(c.tail.bytes()).bytes()),
              LoadResult{LoadOutcome::kUnknownRecordKind})
        << c.what;
    ExpectNothingKept();
  }
}

TEST_F(CatalogLoadTest, FailedLoadReleasesIconsAndThePreviousCatalog) {
  test::RecordingIcons icons;
  // This load gives the failing one something to release; without it only the half-built new
  // catalog would be tested.
  ASSERT_EQ(Load(TwoVolumeFile().raw.bytes()), LoadResult{});
  ASSERT_EQ(catalog_.volumes.size(), 2u);

  RawCatalog damaged;
  // Two icon records stand in one volume, which has room for a single handle. Both handles must be
  // destroyed, the first as well as the one in use when the load fails.
  damaged.S().V({.id = "ICONS"}).W("").I(4, "C:\\A.DLL").I(5, "C:\\B.DLL").P("[root]", 0);
  damaged.Bytes("X" + std::string(74, '\0'));
  EXPECT_EQ(Load(damaged.bytes()), LoadResult{LoadOutcome::kUnknownRecordKind});

  ExpectNothingKept();
  ASSERT_EQ(icons.requests.size(), 2u);
  EXPECT_EQ(icons.requests[1].path, "C:\\B.DLL");
  EXPECT_EQ(icons.requests[1].index, 5);
  // The recorder handed out 1 and 2. Each must appear once: a missing one is a leak, a repeated
  // one a double release.
  EXPECT_EQ(icons.destroyed, (std::vector<platform::IconHandle>{1, 2}));
}

// The former catalog is dropped even though no byte of a new one could be read, and the catalog
// does not count as open.
TEST_F(CatalogLoadTest, MissingFileAnswersItsDosErrorAndKeepsNothing) {
  ASSERT_EQ(Load(TwoVolumeFile().raw.bytes()), LoadResult{});
  catalog_.path = "C:\\MISSING.CAT";

  EXPECT_EQ(LoadCatalog(catalog_), LoadResult::FromDosError(platform::dos::kFileNotFound));
  ExpectNothingKept();
  EXPECT_FALSE(catalog_.open);
}

// The memory of this process that is in use now.
std::int64_t ResidentBytes() {
  // On Linux the first two numbers of this file are the total and the resident size of the
  // process, both in pages.
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

RawCatalog CatalogOfVolumes(int count) {
  RawCatalog raw;
  raw.S();
  for (int i = 0; i < count; ++i) {
    // Starting at 10000 keeps the ids distinct, equally long and ascending. One free byte per
    // volume makes the total of free bytes equal to the number of volumes.
    raw.V({.id = "V" + std::to_string(10000 + i), .freeBytes = 1, .directoryCount = 0}).W("");
  }
  return raw;
}

// The limit is 1000 volumes. Volume 1001 makes the whole load fail, so the thousand good ones
// before it are not kept either.
TEST_F(CatalogLoadTest, ThousandVolumesLoadAndOneMoreFailsWith103KeepingNothing) {
  ASSERT_EQ(Load(CatalogOfVolumes(1000).bytes()), LoadResult{});
  EXPECT_EQ(catalog_.volumes.size(), 1000u);
  EXPECT_EQ(catalog_.totals.all.freeBytes, 1000);

  EXPECT_EQ(Load(CatalogOfVolumes(1001).bytes()), LoadResult{LoadOutcome::kTooManyVolumes});
  ExpectNothingKept();
}

TEST_F(CatalogLoadTest, CountsThatPromiseMoreThanTheFileHoldsCostNothing) {
  RawCatalog raw;
  raw.S();
  for (int i = 0; i < 1000; ++i) {
    // Each "V" promises 32767 files and as many directories but is followed by one of each. A
    // loader that reserved room by these counts would fail the memory check below.
    raw.V({.id = "V" + std::to_string(10000 + i), .fileCount = 32767, .directoryCount = 32767})
        .W("")
        .P("[root]", 0)
        .G({"ONE"});
  }

  // Taken after the image is built, so the bytes of the image are not charged to the load.
  const std::int64_t residentBefore = ResidentBytes();

  ASSERT_EQ(Load(raw.bytes()), LoadResult{});

  // Room for 32 million promised records would take gigabytes.
  EXPECT_LT(ResidentBytes() - residentBefore, 256 << 20);
  EXPECT_EQ(catalog_.volumes.size(), 1000u);
  // One file per volume was read, so the total is 1000 and not the promised 32'767'000.
  EXPECT_EQ(catalog_.totals.all.files, 1000);
  ExpectConsistentCatalog();
}

TEST_F(CatalogLoadTest, RealCountsBeyondTheSixteenBitFieldsAreCountedExactly) {
  constexpr int kFiles = 40'000;
  RawCatalog raw;
  raw.S().V({.id = "HUGE",
             .freeBytes = 2'147'483'647,
             .usedBytes = 2'147'483'647,
             .fileCount = 32767,
             .directoryCount = 2});
  raw.W("").P("[root]", 0, 2'147'483'647, 32767).P("BIG\\", 65535);
  // Six-digit numbers keep the 40'000 names equally long and in ascending order, F100000 to
  // F139999.
  for (int i = 0; i < kFiles; ++i) raw.G({"F" + std::to_string(100000 + i), 0, 100'000});
  raw.V({.id = "MORE", .freeBytes = 2'147'483'647, .usedBytes = 5, .fileCount = 1}).W("");
  raw.P("[root]", 0).G({"ONE"});

  ASSERT_EQ(Load(raw.bytes()), LoadResult{});

  ASSERT_EQ(catalog_.volumes.size(), 2u);
  const Volume& huge = *catalog_.volumes[0];
  EXPECT_EQ(huge.FileCount(), kFiles);
  // The 16-bit count in the record keeps its stored value of 32767 while FileCount answers the
  // 40'000 files found.
  EXPECT_EQ(platform::ReadI16(huge.record.data() + 21), 32767);
  // Used is 2'147'483'647 + 5 and free is twice 2'147'483'647. Both exceed a signed 32-bit number,
  // so the totals need wider ones.
  EXPECT_EQ(catalog_.totals.all, (VolumeTotals{2, kFiles + 1, 2'147'483'652, 4'294'967'294}));
  EXPECT_EQ(catalog_.totals.group, catalog_.totals.all);
  ExpectConsistentCatalog();

  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  // Saving must not rewrite the saturated counts or reorder records: the file comes back byte for
  // byte.
  EXPECT_EQ(CatalogBytes(), raw.bytes());
}

TEST_F(CatalogLoadTest, DirectoryNumbersUpTo65535Work) {
  RawCatalog raw;
  raw.S().V({.id = "DEEP", .fileCount = 4, .directoryCount = 4}).W("");
  // Numbers above 32767 would turn negative if read as signed, and the numbers are deliberately
  // out of order to show that the chain follows the file and not the numbers.
  raw.P("[root]", 0).P("A\\", 65535).P("B\\", 3001).P("C\\", 40000);
  raw.G({"ONE", 3001}).G({"THREE", 65535}).G({"TWO", 40000}).G({"ZERO", 65535});

  ASSERT_EQ(Load(raw.bytes()), LoadResult{});

  const DirectoryRecord* root = catalog_.volumes[0]->firstDirectory;
  const DirectoryRecord* a = root->next;
  const DirectoryRecord* b = a->next;
  const DirectoryRecord* c = b->next;
  EXPECT_TRUE(FileNamesInDirectory(*root).empty());
  EXPECT_EQ(FileNamesInDirectory(*a), (std::vector<std::string>{"THREE", "ZERO"}));
  EXPECT_EQ(FileNamesInDirectory(*b), (std::vector<std::string>{"ONE"}));
  EXPECT_EQ(FileNamesInDirectory(*c), (std::vector<std::string>{"TWO"}));
  ExpectConsistentCatalog();
}

TEST_F(CatalogLoadTest, DirectoryNumberUsedTwiceChainsLaterFilesToTheLaterDirectory) {
  RawCatalog raw;
  raw.S().V({.id = "TWICE", .fileCount = 2, .directoryCount = 2}).W("");
  // When A is read, only the root has number 0. AGAIN then takes the number over, so B goes there
  // while A stays where it was.
  raw.P("[root]", 0).G({"A", 0}).P("AGAIN\\", 0).G({"B", 0});

  ASSERT_EQ(Load(raw.bytes()), LoadResult{});

  const DirectoryRecord* root = catalog_.volumes[0]->firstDirectory;
  EXPECT_EQ(FileNamesInDirectory(*root), (std::vector<std::string>{"A"}));
  EXPECT_EQ(FileNamesInDirectory(*root->next), (std::vector<std::string>{"B"}));
  ExpectConsistentCatalog();
}

// Random records: kind letters mostly from the catalog's own, directory
// numbers small enough to meet the directories, lengths of whole and cut
// records. Whatever comes, the load answers cleanly and keeps only sound
// volumes.
std::string GarbageCatalog(std::mt19937& random) {
  static constexpr char kKinds[] = "SVWIPPPFFFGGGGGGGGGGGGGGGGGGGGGX\xFF";
  std::uniform_int_distribution<int> byte(0, 255);
  // The bounds are inclusive and sizeof counts the terminating zero, so the last index is size
  // minus two. How often a letter is repeated sets how likely it is.
  std::uniform_int_distribution<int> kind(0, sizeof(kKinds) - 2);
  std::uniform_int_distribution<int> records(0, 40);
  std::uniform_int_distribution<int> number(0, 1);
  std::string bytes;
  // Three images in four begin with a good volume and root. Without that start most file records
  // would be refused at once and few rounds would load.
  if (random() % 4 != 0) bytes = RawCatalog().S().V({.id = "START"}).W("").P("[root]", 0).bytes();
  for (int r = records(random); r > 0; --r) {
    std::string record(75, '\0');
    // About two bytes in three stay zero, so that texts end and numbers stay small more often than
    // with pure noise.
    for (char& c : record) c = static_cast<char>(random() % 3 == 0 ? byte(random) : 0);
    record[0] = kKinds[kind(random)];
    record[13] = static_cast<char>(number(random));  // a file's directory number
    record[14] = 0;
    record[71] = static_cast<char>(number(random));  // a directory's number
    record[72] = 0;
    // One record in ten gets a length from 0 to 74, which also puts the records after it out of
    // step. The others have their proper length, 24 bytes for "G" and 75 for the rest.
    const std::size_t length = random() % 10 == 0 ? random() % 75 : record[0] == 'G' ? 24 : 75;
    bytes += record.substr(0, length);
  }
  return bytes;
}

TEST_F(CatalogLoadTest, GarbageLoadsCleanlyOrFailsWith102) {
  // The fixed seed makes a failing round repeatable with the same standard library. The
  // distributions may give other numbers with another library, so the limits at the end are loose.
  std::mt19937 random(19940305);
  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    const LoadResult result = Load(GarbageCatalog(random));
    if (result.ok()) {
      ++loaded;
      ExpectConsistentCatalog();
    } else {
      ++refused;
      // This is the only refusal possible here, since at most 40 short records cannot hold more
      // than 1000 volumes.
      ASSERT_EQ(result.outcome, LoadOutcome::kUnknownRecordKind) << "round " << round;
      ExpectNothingKept();
    }
  }
  // Both ways out were taken.
  EXPECT_GT(loaded, 10);
  EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace voldex
