/*
 * Saves and loads real files to check how a catalog and its companion go together. Host data, such
 * as long names and sizes beyond the record fields, goes into an .LFN file beside the catalog, and
 * the former versions of the two are kept as .BCK and .LFB. Most tests fill a catalog with the
 * photo and music volumes, save it, and compare files byte for byte or load it again and compare
 * descriptions. The failure tests check that backups and directory contents stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/dos_error.h"
#include "tests/catalog/companion_test_volumes.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/file_size_limit.h"

namespace voldex {
namespace {

using test::Describe;
using test::kGiB;
using test::MusicVolume;
using test::PhotoVolume;

// A set has a fixed order whatever order the directory is read in, and it includes files nobody
// expected, so comparing two sets also reveals leftovers.
std::set<std::string> NamesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class CompanionFileTest : public test::CatalogFileTest {
 protected:
  // Other catalogs in these tests copy this header, so that files compared byte for byte cannot
  // differ there.
  CompanionFileTest() { catalog_.header = NewCatalogHeader(test::kTodayDosDate); }

  static void Insert(Catalog& catalog, std::unique_ptr<Volume> volume) {
    ASSERT_NE(InsertVolume(catalog, volume), kVolumeTableFull);
  }
  // A catalog of the photo and music volumes, with or without host data.
  static void Fill(Catalog& catalog, bool withHostData) {
    Insert(catalog, PhotoVolume(withHostData));
    Insert(catalog, MusicVolume(withHostData));
  }
  // Loads the catalog file at the DOS path into a catalog of its own.
  static void Load(Catalog& catalog, std::string_view dosPath) {
    catalog.path = std::string(dosPath);
    ASSERT_EQ(LoadCatalog(catalog), LoadResult{});
    // A successful load leaves the file open. These catalogs are local to a test and are only
    // looked at afterwards, so the file is closed here.
    CloseCatalogFile(catalog);
  }
  static std::vector<std::vector<std::string>> DescribeAll(const Catalog& catalog) {
    std::vector<std::vector<std::string>> all;
    for (const auto& volume : catalog.volumes) all.push_back(Describe(*volume));
    return all;
  }
  std::string Bytes(std::string_view name) const { return test::ReadHostFile(HostPath(name)); }
};

TEST_F(CompanionFileTest, RoundTripKeepsTheCatalogBytesOfThe16BitViewAndGivesBackTheHost) {
  Fill(catalog_, true);
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  Catalog plain;
  plain.header = catalog_.header;
  // The same volumes without host data. Equal catalog files then prove that host data changes
  // nothing in the catalog itself.
  Fill(plain, false);
  plain.path = "C:\\PLAIN.CAT";
  ASSERT_EQ(SaveCatalog(plain, 0, ""), 0);
  CloseCatalogFile(plain);

  EXPECT_EQ(CatalogBytes(), Bytes("PLAIN.CAT"));
  EXPECT_EQ(NamesIn(HostPath("")).count("PLAIN.LFN"), 0u);
  ASSERT_TRUE(std::filesystem::exists(HostPath("TEST.LFN")));
  // The long names of every file take less room than the records do.
  EXPECT_LE(Bytes("TEST.LFN").size(), CatalogBytes().size());

  Catalog loaded;
  Load(loaded, "C:\\TEST.CAT");
  EXPECT_EQ(DescribeAll(loaded), DescribeAll(catalog_));
  EXPECT_FALSE(loaded.modified);
  EXPECT_EQ(loaded.totals.all.files, 5 + 2 + 1);
  // Seven TiB do not fit the 32-bit fields of the records, so this total can only be right if the
  // companion was applied before the sums were made.
  EXPECT_EQ(loaded.totals.all.usedBytes, 7 * 1024 * kGiB + 6000);
  EXPECT_EQ(loaded.totals.all.freeBytes, 3 * 1024 * kGiB + 900 * kGiB);
}

// A companion written in several pieces reads back whole.
TEST_F(CompanionFileTest, ACompanionOfManyMegabytesComesBackWhole) {
  for (const char* id : {"ONE", "TWO", "THREE", "FOUR", "FIVE"}) {
    // Five volumes of 15000 files each make 75'000 host-only files.
    Insert(catalog_, test::ManyHostOnlyFilesVolume(15000, id));
  }
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  // Guards the purpose of the test: below 1'572'864 bytes the companion might not need several
  // pieces.
  ASSERT_GT(Bytes("TEST.LFN").size(), 3u << 19);

  Catalog loaded;
  Load(loaded, "C:\\TEST.CAT");

  EXPECT_EQ(DescribeAll(loaded), DescribeAll(catalog_));
}

TEST_F(CompanionFileTest, AnOrderByFreeSpaceFollowsTheHostsFreeSpace) {
  Fill(catalog_, true);
  Insert(catalog_, test::MakeVolume("EMPTY", 1'000'000'000, 1));
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);

  Catalog loaded;
  // The order is set before the load, so the loader itself has to place the volumes. Photos and
  // music together have almost 4 TiB free, far beyond a 32-bit field, so their places must follow
  // the host's numbers.
  loaded.order = VolumeOrder::kByFreeAscending;
  Load(loaded, "C:\\TEST.CAT");

  EXPECT_EQ(test::VolumeIds(loaded), (std::vector<std::string>{"EMPTY", "MUSIC", "PHOTOS"}));
}

TEST_F(CompanionFileTest, NoHostDataWritesNoCompanionAndLeavesOneAlreadyThere) {
  // A file of that name that this catalog did not write must be neither replaced nor removed when
  // there is nothing to store.
  test::WriteHostFile(HostPath("TEST.LFN"), "left alone");
  Fill(catalog_, false);

  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  ASSERT_EQ(SaveCatalog(catalog_, 0, "C:\\COPY.CAT"), 0);

  EXPECT_EQ(Bytes("TEST.LFN"), "left alone");
  EXPECT_EQ(NamesIn(HostPath("")).count("COPY.LFN"), 0u);
}

// The companion and its backup are spelled like the catalog's backup.
TEST_F(CompanionFileTest, SavesKeepThePreviousCompanionAsBackupInTheCatalogsLetterCase) {
  struct Case {
    const char* catalogName;
    std::set<std::string> names;
  };
  const std::vector<Case> cases = {
      {"photos.cat", {"photos.cat", "photos.bck", "photos.lfn", "photos.lfb"}},
      {"PHOTOS.CAT", {"PHOTOS.CAT", "PHOTOS.BCK", "PHOTOS.LFN", "PHOTOS.LFB"}},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogName);
    // Each case gets its own directory, so that the full list of names can be compared without
    // files from the other case.
    const std::filesystem::path directory = HostPath("DIR" + std::to_string(++number));
    std::filesystem::create_directory(directory);
    Catalog catalog;
    catalog.header = catalog_.header;
    Insert(catalog, PhotoVolume(true));
    // The host path is given directly, so the letter case comes from the name on disk and not from
    // a DOS path in capitals.
    catalog.hostPath = directory / c.catalogName;
    ASSERT_EQ(SaveCatalog(catalog, 0, ""), 0);
    // The set is sorted, and of the endings bck, cat, lfb and lfn the last is lfn, so this reads
    // the companion.
    const std::string firstCompanion = test::ReadHostFile(directory / *c.names.rbegin());
    // The added volume makes the second companion differ from the first. Otherwise the comparison
    // could not tell the new file from the backup.
    Insert(catalog, MusicVolume(true));
    ASSERT_EQ(SaveCatalog(catalog, 0, ""), 0);
    CloseCatalogFile(catalog);

    EXPECT_EQ(NamesIn(directory), c.names);
    const std::string lfn = c.catalogName[0] == 'p' ? "photos.lfn" : "PHOTOS.LFN";
    const std::string lfb = c.catalogName[0] == 'p' ? "photos.lfb" : "PHOTOS.LFB";
    EXPECT_NE(test::ReadHostFile(directory / lfn), firstCompanion);
    EXPECT_EQ(test::ReadHostFile(directory / lfb), firstCompanion);
  }
}

TEST_F(CompanionFileTest, AnIncompleteCatalogKeepsBothBackups) {
  Fill(catalog_, true);
  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
  // Marker texts take the place of the backups, so any save that touched one of them would show.
  test::WriteHostFile(HostPath("TEST.BCK"), "whole catalog");
  test::WriteHostFile(HostPath("TEST.LFB"), "its companion");
  catalog_.incomplete = true;

  ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);

  EXPECT_EQ(Bytes("TEST.BCK"), "whole catalog");
  EXPECT_EQ(Bytes("TEST.LFB"), "its companion");
}

TEST_F(CompanionFileTest, AGroupSaveWritesTheSectionsOfTheGroupOnly) {
  Fill(catalog_, true);
  for (const auto& volume : catalog_.volumes) volume->inGroup = volume->Group() == "AUDIO";
  catalog_.groupOnly = true;
  ASSERT_EQ(SaveCatalog(catalog_, 0, "C:\\GROUP.CAT"), 0);
  catalog_.groupOnly = false;
  Catalog music;
  music.header = catalog_.header;
  Insert(music, MusicVolume(true));
  ASSERT_EQ(SaveCatalog(music, 0, "C:\\MUSIC.CAT"), 0);

  // The two files are equal only if a section depends on its own volume alone and nothing of the
  // photo volume is written.
  EXPECT_EQ(Bytes("GROUP.LFN"), Bytes("MUSIC.LFN"));
  Catalog loaded;
  Load(loaded, "C:\\GROUP.CAT");
  ASSERT_EQ(loaded.volumes.size(), 1u);
  EXPECT_EQ(Describe(*loaded.volumes[0]), Describe(*MusicVolume(true)));
}

// A full disk while either file is written: the catalog, its companion and
// their backups stay byte for byte as they were, and no temporary file
// stays behind.
TEST_F(CompanionFileTest, AFailedSaveLeavesTheCatalogTheCompanionAndTheirBackupsAsTheyWere) {
  struct Case {
    const char* name;
    bool bigCatalog;
  };
  for (const Case& c : {Case{"the catalog file fails", true}, Case{"the companion fails", false}}) {
    SCOPED_TRACE(c.name);
    Catalog catalog;
    catalog.header = catalog_.header;
    catalog.path = "C:\\TEST.CAT";
    catalog.fileName = "TEST.CAT";
    // Only the file named in the case may outgrow the limit. Many described files swell the
    // catalog, while host-only files swell the companion and leave the catalog small.
    if (c.bigCatalog) {
      std::unique_ptr<Volume> big = test::MakeVolume("BIG");
      for (int i = 0; i < 400; ++i) {
        test::AddFile(*big, {"FILE" + std::to_string(1000 + i), 0, i, "a long description"});
      }
      Insert(catalog, std::move(big));
    } else {
      Insert(catalog, test::ManyHostOnlyFilesVolume(2000));
    }
    Insert(catalog, PhotoVolume(true));
    // The first save creates the catalog and the companion, and the second turns them into
    // backups, so all four files exist before the failing save.
    ASSERT_EQ(SaveCatalog(catalog, 0, ""), 0);
    Insert(catalog, MusicVolume(true));
    ASSERT_EQ(SaveCatalog(catalog, 0, ""), 0);
    // These two checks make sure that the intended file fails: it is more than three times the
    // limit of 8192 bytes, while the other one fits below it.
    ASSERT_GT(Bytes(c.bigCatalog ? "TEST.CAT" : "TEST.LFN").size(), 3u * 8192);
    ASSERT_LT(Bytes(c.bigCatalog ? "TEST.LFN" : "TEST.CAT").size(), 8192u);
    const std::set<std::string> namesBefore = NamesIn(HostPath(""));
    std::vector<std::string> before;
    for (const char* name : {"TEST.CAT", "TEST.LFN", "TEST.BCK", "TEST.LFB"})
      before.push_back(Bytes(name));
    // A changed value makes the new companion differ from the old one, so a save that got through
    // would be noticed.
    catalog.volumes.back()->hostFreeBytes = 12345;

    std::uint16_t error = 0;
    {
      // The limit lives only in this block, so the checks that follow run without it.
      test::FileSizeLimit limit(8192);
      error = SaveCatalog(catalog, 0, "");
    }

    EXPECT_EQ(error, platform::dos::kDiskFull);
    std::vector<std::string> after;
    for (const char* name : {"TEST.CAT", "TEST.LFN", "TEST.BCK", "TEST.LFB"})
      after.push_back(Bytes(name));
    EXPECT_EQ(after, before);
    // The same names as before mean that no temporary file was left and none of the four files has
    // vanished.
    EXPECT_EQ(NamesIn(HostPath("")), namesBefore);
    CloseCatalogFile(catalog);
  }
}

}  // namespace
}  // namespace voldex
