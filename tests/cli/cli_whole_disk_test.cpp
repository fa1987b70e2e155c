/*
 * Checks listings of volumes that carry more than a 16-bit catalog record can express: long
 * Unicode names, sizes beyond 32 bits, times outside the DOS range and deep directories. One
 * fixture builds such a volume beside a blank one and calls the listing functions directly; a
 * derived fixture saves the same catalog and runs the commands on it. Each kind of listing is
 * compared in the whole-disk view and the DOS view, as a table and as JSON. Expected times depend
 * on the Central European zone that the fixture sets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/volume_table.h"
#include "cli/cli_app.h"
#include "cli/file_listing.h"
#include "cli/volume_listing.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/python_json.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/test_environment.h"

namespace voldex::cli {
namespace {

// 5 March 1994, 13:07:58 as MS-DOS words; the host's times: 1 March 2150,
// 09:20:31 UTC, the first second of 1970, 1 July 2024, 12:00 UTC.
constexpr std::uint16_t kDate = (14 << 9) | (3 << 5) | 5;
// Hours, minutes and two-second steps: 29 gives 58 seconds.
constexpr std::uint16_t kTime = (13 << 11) | (7 << 5) | 29;
// Beyond both 32-bit seconds and the DOS date, whose seven-bit year ends at 2107.
constexpr std::int64_t kYear2150 = 5'685'412'831;
constexpr std::int64_t kSummer2024 = 1'719'835'200;
// 5 x 1024^3 bytes, more than 32 bits can hold.
constexpr std::int64_t kFiveGiB = 5'368'709'120;
constexpr std::int64_t kTwelveGB = 12'000'000'000;

// The volume "ÉTÉ" as a scan of a host disk leaves it: in the 16-bit view
// a directory under its alias with a 5 GiB film, two files in the root (one
// with a host name and the time 0); outside it a file nine levels down.
std::unique_ptr<Volume> HostDisk() {
  auto volume = test::MakeVolume("\xC9T\xC9", 2'000'000'000, 1'000'000);
  volume->SetMediumCode(0xF7);
  volume->SetCataloguedOn("16-12-26");
  volume->SetGroup("FILMS");
  volume->SetDescription("Summer \"2150\"");
  // The sum, 17,368,709,120, is what the whole-disk listings show as used; the DOS view shows the
  // 1,000,000 passed to MakeVolume above.
  volume->hostUsedBytes = kFiveGiB + kTwelveGB;
  volume->hostFreeBytes = 1'200'000'000'000;
  // These references stay in use while more directories are added, so the directory records must
  // not move.
  DirectoryRecord& root = *volume->firstDirectory;
  DirectoryRecord& photos = test::AddDirectory(*volume, "PHOTOS~1\\", 1);
  test::SetHostDirectory(*volume, photos, root, "Photos 2150 \xE2\x80\x94 Zo\xC3\xAB");
  // The record cannot hold 5 GiB. The DOS view shows 2,147,483,647, the largest signed 32-bit
  // number, while the true size comes from SetHostFile.
  FileRecord& film =
      test::AddFile(*volume, {"MOVIE~1 MKV", 1, kFiveGiB, "Caf\xE9 film", kDate, kTime});
  test::SetHostFile(*volume, film, "Movie \xE2\x80\x94 \xC3\xA9t\xC3\xA9.mkv", kFiveGiB, kYear2150);
  FileRecord& old = test::AddFile(*volume, {"OLD     TXT", 0, 10, "", kDate, kTime});
  // A host size of -1 leaves the record's 10 bytes in force. The time 0 is a real one, the start
  // of 1970, and must not be taken for a missing time.
  test::SetHostFile(*volume, old, "old.txt", -1, 0);
  // This file gets no host details, so the whole-disk view falls back to its DOS name, size and
  // time. The quotes and the backslash test the JSON escaping.
  test::AddFile(*volume, {"README  TXT", 0, 42, "Say \"hi\" \\ bye", kDate, kTime});
  DirectoryRecord* deep = &photos;
  // Each pass goes one level deeper: Photos is level one and h is level nine. With the root that
  // makes ten directories, of which the DOS view counts two.
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    deep = &test::AddHostOnlyDirectory(*volume, *deep, name, "PHOTOS~1\\A\\B\\C\\D\\E\\F\\");
  }
  // The letters c and d are written as \x63 and \x64 because a hex escape takes in every hex digit
  // that follows; a plain c after \xAF would become part of it.
  test::AddHostOnlyFile(*volume, *deep, {"UNICOD~1TXT", 0, kTwelveGB, "", kDate, kTime},
                        "\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 notes.txt", kTwelveGB,
                        kSummer2024);
  return volume;
}

// A volume without files, as a blank diskette gives.
std::unique_ptr<Volume> BlankDiskette() {
  auto volume = test::MakeVolume("BLANK", 1'457'664, 0);
  volume->SetMediumCode(0xF0);
  return volume;
}

// Trailing spaces are kept, so the expected lines also prove that rows end without padding.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class WholeDiskListingTest : public ::testing::Test {
 protected:
  WholeDiskListingTest() {
    catalog_.header = NewCatalogHeader(test::kTodayDosDate);
    std::unique_ptr<Volume> disk = HostDisk();
    std::unique_ptr<Volume> blank = BlankDiskette();
    // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
    // InsertVolume is given named pointers, not temporaries.
    EXPECT_GT(InsertVolume(catalog_, disk), 0);
    EXPECT_GT(InsertVolume(catalog_, blank), 0);
  }

  // BLANK sorts before the accented name although it is inserted second, so index 0 is the
  // diskette and index 1 the disk.
  const Volume* Disk() const { return catalog_.volumes[1].get(); }

  // Lists the volumes and checks the number of files reported. The volume column is asked for only
  // when there is more than one volume, as in the files command.
  std::string FilesOf(std::vector<const Volume*> volumes, ListingStyle style,
                      std::int64_t expectedCount) const {
    std::ostringstream out;
    EXPECT_EQ(ListFiles(volumes, volumes.size() > 1, style, out), expectedCount);
    return out.str();
  }

  // Set before the catalog is built and kept through each listing, as both host times and DOS
  // times are shown in local time.
  test::ScopedTimeZone zone_{test::kCentralEurope};
  Catalog catalog_;
};

// The file outside the DOS view follows the three that are in it. Host times move to local time:
// 09:20:31 UTC becomes 10:20:31 in March and 12:00 becomes 14:00 in July, while the DOS time of
// README.TXT stays as recorded.
TEST_F(WholeDiskListingTest, TheWholeDiskShowsLongPathsTrueSizesAndFullTimes) {
  // The path comes last: a long one pushes no other column aside.
  EXPECT_EQ(Lines(FilesOf({Disk()}, {}, 4)),
            (std::vector<std::string>{
                "    Size  Modified             Description     Path",
                "5,368.7M  01-03-2150 10:20:31  Caf\xC3\xA9 film       Photos 2150 \xE2\x80\x94 "
                "Zo\xC3\xAB/Movie \xE2\x80\x94 \xC3\xA9t\xC3\xA9.mkv",
                "      10  01-01-1970 01:00:00                  old.txt",
                "      42  05-03-1994 13:07:58  Say \"hi\" \\ bye  README.TXT",
                "   12.0G  01-07-2024 14:00:00                  Photos 2150 \xE2\x80\x94 "
                "Zo\xC3\xAB/a/b/c/d/e/f/g/h/\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 notes.txt",
            }));
}

// The host-only file is absent, and OLD.TXT shows its record's date instead of 1970. The capped
// size 2,147,483,647 prints as 2,147.4M, cut and not rounded.
TEST_F(WholeDiskListingTest, TheDosViewIsTheRecordsAlone) {
  EXPECT_EQ(Lines(FilesOf({Disk()}, {.dosView = true}, 3)),
            (std::vector<std::string>{
                "Directory   Name              Size  Date      Time      Description",
                "\\PHOTOS~1\\  MOVIE~1.MKV   2,147.4M  05-03-94  13:07:58  Caf\xC3\xA9 film",
                "\\           OLD.TXT             10  05-03-94  13:07:58",
                "\\           README.TXT          42  05-03-94  13:07:58  Say \"hi\" \\ bye",
            }));
}

// The output is compared after parsing, so values are checked and not how they were escaped. The
// doubled backslashes belong to the quoted form of the result. A file outside the DOS view has an
// empty dos_path, and each time carries the offset valid on its date.
TEST_F(WholeDiskListingTest, JsonLinesHoldTheWholeDiskAndParse) {
  EXPECT_EQ(
      PythonReading(FilesOf({Disk()}, {.json = true}, 4)),
      "volume='\xC3\x89T\xC3\x89' path='Photos 2150 \xE2\x80\x94 Zo\xC3\xAB/Movie \xE2\x80\x94 "
      "\xC3\xA9t\xC3\xA9.mkv' dos_path='PHOTOS~1\\\\MOVIE~1.MKV' size=5368709120 "
      "modified='2150-03-01T10:20:31+01:00' description='Caf\xC3\xA9 film'\n"
      "volume='\xC3\x89T\xC3\x89' path='old.txt' dos_path='OLD.TXT' size=10 "
      "modified='1970-01-01T01:00:00+01:00' description=''\n"
      "volume='\xC3\x89T\xC3\x89' path='README.TXT' dos_path='README.TXT' size=42 "
      "modified='1994-03-05T13:07:58+01:00' description='Say \"hi\" \\\\ bye'\n"
      "volume='\xC3\x89T\xC3\x89' path='Photos 2150 \xE2\x80\x94 "
      "Zo\xC3\xAB/a/b/c/d/e/f/g/h/\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 notes.txt' "
      "dos_path='' size=12000000000 modified='2024-07-01T14:00:00+02:00' description=''\n");
}

// Here path and dos_path are the same, and sizes and times come from the records, so the film has
// its capped size.
TEST_F(WholeDiskListingTest, JsonOfTheDosViewGivesTheRecordsPathsSizesAndTimes) {
  EXPECT_EQ(PythonReading(FilesOf({Disk()}, {.json = true, .dosView = true}, 3)),
            "volume='\xC3\x89T\xC3\x89' path='PHOTOS~1\\\\MOVIE~1.MKV' "
            "dos_path='PHOTOS~1\\\\MOVIE~1.MKV' size=2147483647 "
            "modified='1994-03-05T13:07:58+01:00' description='Caf\xC3\xA9 film'\n"
            "volume='\xC3\x89T\xC3\x89' path='OLD.TXT' dos_path='OLD.TXT' size=10 "
            "modified='1994-03-05T13:07:58+01:00' description=''\n"
            "volume='\xC3\x89T\xC3\x89' path='README.TXT' dos_path='README.TXT' size=42 "
            "modified='1994-03-05T13:07:58+01:00' description='Say \"hi\" \\\\ bye'\n");
}

// Not even a heading is printed, unlike the volumes table, which keeps its heading and totals when
// empty.
TEST_F(WholeDiskListingTest, AVolumeWithoutFilesListsNothing) {
  for (const ListingStyle style :
       {ListingStyle{}, ListingStyle{.json = true}, ListingStyle{.dosView = true}}) {
    EXPECT_EQ(FilesOf({catalog_.volumes[0].get()}, style, 0), "");
  }
}

TEST_F(WholeDiskListingTest, ManyVolumesNameTheirVolumeOnEveryLine) {
  const std::vector<std::string> lines = Lines(FilesOf({catalog_.volumes[0].get(), Disk()}, {}, 4));
  // One heading and four files: the blank volume adds no line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("Volume      Size  ", 0), 0u) << lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The column is as wide as its heading, six characters and a gap of two, so three letters are
    // followed by five spaces although they take five bytes.
    EXPECT_EQ(lines[i].rfind("\xC3\x89T\xC3\x89     ", 0), 0u) << lines[i];
  }
}

// Free bytes total 1,200,000,000,000 + 1,457,664, shown as 1,200,001.4M. In the DOS view they
// total 2,000,000,000 + 1,457,664, shown as 2,001.4M. The blank volume has no host figures, so it
// adds the same to both.
TEST_F(WholeDiskListingTest, VolumesCountTheWholeDiskAndTotalIn64Bits) {
  std::ostringstream whole;
  PrintVolumeTable(catalog_, false, TotalsLine::kWith, whole);
  std::ostringstream dos;
  PrintVolumeTable(catalog_, true, TotalsLine::kWith, dos);

  EXPECT_EQ(
      Lines(whole.str()),
      (std::vector<std::string>{
          "Volume     Medium        Files       Used          Free  Catalogued  Group  "
          "Location  Owner  Description",
          "BLANK      3.5\" 1.44 MB      0          0     1,457,664",
          "\xC3\x89T\xC3\x89        HardDisk          4  17,368.7M  1,200,000.0M  16-12-26    "
          "FILMS                   Summer \"2150\"",
          "2 volumes                    4  17,368.7M  1,200,001.4M",
      }));
  EXPECT_EQ(Lines(dos.str()).back(), "2 volumes                    3  1,000,000   2,001.4M");
}

// Numbers must come back unquoted and unshortened, such as 17368709120 where the table has
// 17,368.7M. A volume without files still counts its root directory.
TEST_F(WholeDiskListingTest, VolumeJsonHasNumbersAsNumbers) {
  std::ostringstream whole;
  PrintVolumeJson(catalog_, false, whole);
  std::ostringstream dos;
  PrintVolumeJson(catalog_, true, dos);

  EXPECT_EQ(PythonReading(whole.str()),
            "id='BLANK' medium='3.5\" 1.44 MB' files=0 directories=1 used=0 free=1457664 "
            "catalogued='' group='' location='' owner='' description=''\n"
            "id='\xC3\x89T\xC3\x89' medium='HardDisk' files=4 directories=10 used=17368709120 "
            "free=1200000000000 catalogued='16-12-26' group='FILMS' location='' owner='' "
            "description='Summer \"2150\"'\n");
  EXPECT_EQ(Lines(PythonReading(dos.str())).back(),
            "id='\xC3\x89T\xC3\x89' medium='HardDisk' files=3 directories=2 used=1000000 "
            "free=2000000000 catalogued='16-12-26' group='FILMS' location='' owner='' "
            "description='Summer \"2150\"'");
}

// The commands on a catalog saved from the same volumes: the file holds the
// 16-bit view, which --dos shows as the listing functions do.
class WholeDiskCommandTest : public WholeDiskListingTest {
 protected:
  // The base class has already filled the catalog, and the members below exist before this body
  // runs, so the save goes into the scoped home.
  WholeDiskCommandTest() {
    std::filesystem::create_directories(home_.DriveC() / "cats");
    catalog_.path = "C:\\CATS\\HOME.CAT";
    EXPECT_EQ(SaveCatalog(catalog_, 0, catalog_.path), 0);
  }

  std::string CatalogHostPath() const { return (home_.DriveC() / "cats" / "home.cat").string(); }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
};

// The in-memory listing is the expected result, so saving and loading must change nothing in the
// DOS view, in either format.
TEST_F(WholeDiskCommandTest, DosListingsOfTheSavedCatalogAreThoseOfItsRecords) {
  for (const ListingStyle style :
       {ListingStyle{.dosView = true}, ListingStyle{.json = true, .dosView = true}}) {
    // Upper-casing touches a to z alone, as the program's does.
    std::vector<std::string> arguments{"files", "--dos", CatalogHostPath(), "\xC3\x89t\xC3\x89"};
    if (style.json) arguments.push_back("--json");
    const CliResult result = RunCommand(arguments);
    ASSERT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(result.out, FilesOf({Disk()}, style, 3));
  }
}

// An empty result counts as a failure with a line on stderr, whether the volume has no files or
// the catalog no volumes. With --json the volumes command prints nothing at all, while its plain
// table would still show zero totals.
TEST_F(WholeDiskCommandTest, ListingNothingExitsWithOne) {
  const CliResult blank = RunCommand({"files", CatalogHostPath(), "blank", "--json"});
  EXPECT_EQ(blank.status, kExitFailed);
  EXPECT_EQ(blank.out, "");
  EXPECT_EQ(blank.err, "voldex-cli: no files to list in C:\\CATS\\HOME.CAT\n");

  ASSERT_EQ(RunCommand({"new", (home_.DriveC() / "cats" / "empty.cat").string()}).status, kExitOk);
  const std::string emptyCatalog = (home_.DriveC() / "cats" / "empty.cat").string();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"files", emptyCatalog},
        std::vector<std::string>{"volumes", emptyCatalog, "--json"}}) {
    const CliResult empty = RunCommand(arguments);
    EXPECT_EQ(empty.status, kExitFailed) << arguments[0];
    EXPECT_EQ(empty.out, "") << arguments[0];
    EXPECT_NE(empty.err, "") << arguments[0];
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(WholeDiskCommandTest, OptionsMayComeAnywhereAndUnknownOnesAreNamed) {
  const CliResult first = RunCommand({"--json", "volumes", CatalogHostPath()});
  EXPECT_EQ(first.status, kExitUsage);  // before the command it is no command

  const std::string expected = RunCommand({"volumes", CatalogHostPath(), "--json"}).out;
  EXPECT_EQ(Lines(PythonReading(expected)).size(), 2u) << expected;
  EXPECT_EQ(RunCommand({"volumes", "--json", CatalogHostPath()}).out, expected);
  // After "--" nothing is read as an option, and the path is still taken as the catalog.
  EXPECT_EQ(RunCommand({"volumes", "--json", "--", CatalogHostPath()}).out, expected);

  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // Options belong to their command, so --replace is unknown to info and --dos to drives. The last
  // case ends before the value that --id needs.
  for (const Case& c : {
           Case{{"files", CatalogHostPath(), "--jsn"}, "voldex-cli: unknown option --jsn\n"},
           Case{{"volumes", "-j", CatalogHostPath()}, "voldex-cli: unknown option -j\n"},
           Case{{"info", CatalogHostPath(), "--replace"}, "voldex-cli: unknown option --replace\n"},
           Case{{"drives", "--dos"}, "voldex-cli: unknown option --dos\n"},
           Case{{"catalog", CatalogHostPath(), "C:", "--id"},
                "voldex-cli: option --id needs a value\n"},
       }) {
    const CliResult result = RunCommand(c.arguments);
    EXPECT_EQ(result.status, kExitUsage) << c.message;
    EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
    // The leading newline proves that the usage text follows the message on a line of its own.
    EXPECT_NE(result.err.find("\nusage: voldex-cli " + c.arguments[0] + " "), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// Without --dos the reloaded catalog still gives four files and the 64-bit sums, so the host
// details must survive the save too. JSON dates are written year first, not in the date order of
// the tables.
TEST_F(WholeDiskCommandTest, InfoAndDrivesTakeJson) {
  const CliResult info = RunCommand({"info", "--json", CatalogHostPath()});
  ASSERT_EQ(info.status, kExitOk) << info.err;
  EXPECT_EQ(PythonReading(info.out),
            "catalog='C:\\\\CATS\\\\HOME.CAT' created='1994-03-05' updated='1994-03-05' "
            "volumes=2 files=4 used=17368709120 free=1200001457664\n");

  const CliResult drives = RunCommand({"drives", "--json"});
  ASSERT_EQ(drives.status, kExitOk) << drives.err;
  // A missing label is an empty text here, where the table prints "-". Only C: is looked for,
  // since the host may list other drives.
  EXPECT_NE(PythonReading(drives.out)
                .find("drive='C:' kind='fixed' medium='HardDisk' label='' path='" +
                      home_.DriveC().string() + "'\n"),
            std::string::npos)
      << drives.out;
}

}  // namespace
}  // namespace voldex::cli
