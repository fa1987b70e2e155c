/*
 * Runs the volumes, files and drives commands in-process and compares their tables, exit status
 * and error text with fixed expectations. The listing tests build volumes in memory, save them as
 * C:\CATS\HOME.CAT in a scoped home and hand the command the host path of that file, so a listing
 * passes through saving, loading and formatting. The drive tests set up the drive table or the
 * host's directories instead. Small parsers split a listing into lines or cells where column
 * widths are not under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/volume_table.h"
#include "cli/cli_app.h"
#include "cli/drive_listing.h"
#include "platform/dos/drive_table.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex::cli {
namespace {

// The final newline adds no empty line: "a\nb\n" gives two lines and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The cells of a listing line: texts two or more spaces apart.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (start < line.size()) {
    // A single space stays inside a cell, so a medium such as 3.5" 1.44 MB is one cell. A blank
    // column leaves no cell of its own, because its padding merges into the gap.
    const std::size_t gap = line.find("  ", start);
    // Without a further gap the length is huge, and substr cuts it down to the rest of the line.
    cells.push_back(line.substr(start, gap - start));
    if (gap == std::string::npos) break;
    // On a line that ends in padding this is npos, which ends the loop without an empty last cell.
    start = line.find_first_not_of(' ', gap);
  }
  return cells;
}

// The cells of the line of that drive ("R:"), empty when it is not listed.
std::vector<std::string> DriveLine(const std::string& listing, const std::string& drive) {
  for (const std::string& line : Lines(listing)) {
    // The heading starts with "Drive", so it never matches a letter and colon. The first matching
    // line wins.
    if (line.starts_with(drive + " ")) return Cells(line);
  }
  return {};
}

// 1 January 2000 and 13:07:58 as MS-DOS words.
constexpr std::uint16_t kNewYear2000 = (20 << 9) | (1 << 5) | 1;
// The date word counts years from 1980, so 2000 is 20. The time word holds seconds in steps of
// two: 29 means 58, and an odd second cannot be expressed.
constexpr std::uint16_t kOneSevenFiftyEight = (13 << 11) | (7 << 5) | 29;

// A catalog C:\CATS\HOME.CAT written by the catalog store, as the desktop
// program leaves it.
class CliListingTest : public ::testing::Test {
 protected:
  // The directory has to exist before Save writes to C:\CATS. It is lower case on the host, so the
  // tests also depend on DOS paths being matched without regard to case.
  CliListingTest() { std::filesystem::create_directories(home_.DriveC() / "cats"); }

  // Commands are given this host path, while their messages are expected to show C:\CATS\HOME.CAT.
  std::string CatalogHostPath() const { return (home_.DriveC() / "cats" / "home.cat").string(); }

  // ASSERT in a helper leaves only the helper: after a failure here the calling test still goes on
  // and fails later on its own checks.
  void Save(std::vector<std::unique_ptr<Volume>> volumes) {
    Catalog catalog;
    catalog.header = NewCatalogHeader(test::kTodayDosDate);
    // A result above zero means the volume was taken into the table. Its place there does not
    // follow the order of insertion.
    for (auto& volume : volumes) ASSERT_GT(InsertVolume(catalog, volume), 0);
    catalog.path = "C:\\CATS\\HOME.CAT";
    ASSERT_EQ(SaveCatalog(catalog, 0, catalog.path), 0);
  }

  // DISK1: files in the root, DOS\ and DOS\UTILS\; DISK2: one file.
  void SaveTwoDisks() {
    auto disk1 = test::MakeVolume("DISK1");
    test::AddDirectory(*disk1, "DOS\\", 1);
    test::AddDirectory(*disk1, "DOS\\UTILS\\", 2);
    test::AddFile(*disk1,
                  {"README  TXT", 0, 42, "Read me", test::kTodayDosDate, kOneSevenFiftyEight});
    test::AddFile(*disk1, {"COMMAND COM", 1, 54645, "", kNewYear2000, 0});
    // The same name as in the root, so the listings must keep both files apart by directory. Byte
    // 0x96 is the Windows-1252 en dash, and the size is large enough to be shortened to 12.3M.
    test::AddFile(*disk1, {"README  TXT", 2, 12345678, "Utils \x96 readme", test::kTodayDosDate,
                           kOneSevenFiftyEight});
    // Names are stored in 8.3 form without the dot: eight padded characters, then the extension.
    // This one is shown as A.B.
    test::AddFile(*disk1, {"A       B", 2, 1, "", test::kTodayDosDate, kOneSevenFiftyEight});
    auto disk2 = test::MakeVolume("DISK2");
    test::AddFile(*disk2, {"ZZ", 0, 7, "", kNewYear2000, 0});
    std::vector<std::unique_ptr<Volume>> volumes;
    // DISK2 goes in first, so a listing that starts with DISK1 shows the table's order and not
    // that of insertion.
    volumes.push_back(std::move(disk2));
    volumes.push_back(std::move(disk1));
    Save(std::move(volumes));
  }

  // Members are destroyed in reverse order, so the home outlasts the message box and the clock.
  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
};

// ZIP100 is inserted first but listed second. The used total is 12,345,678 + 1,200 = 12,346,878,
// shown as 12.3M, and the file total is 3 + 0.
TEST_F(CliListingTest, VolumesListsEveryFieldInTableOrderWithTotals) {
  // The numbers are free bytes, then used bytes, the reverse of the column order in the table.
  auto zip = test::MakeVolume("ZIP100", 5000, 12345678);
  zip->SetMediumCode(0xF7);
  zip->SetCataloguedOn("05-03-94");
  zip->SetGroup("WORK");
  zip->SetLocation("OFFICE");
  zip->SetOwner("ANN");
  zip->SetDescription("Nightly backup");
  for (const char* name : {"A", "B", "C"}) test::AddFile(*zip, {name});
  // C9 is one byte here but two in UTF-8. Padding by bytes would move the rest of this row one
  // column to the left.
  auto cafe = test::MakeVolume("CAF\xC9", 0, 1200);
  cafe->SetMediumCode(0xF0);
  cafe->SetCataloguedOn("16-12-26");
  cafe->SetLocation("KITCHEN");
  cafe->SetOwner("BOB");
  cafe->SetDescription("Men\xFC");
  std::vector<std::unique_ptr<Volume>> volumes;
  volumes.push_back(std::move(zip));
  volumes.push_back(std::move(cafe));
  Save(std::move(volumes));

  const CliResult result = RunCommand({"volumes", CatalogHostPath()});

  ASSERT_EQ(result.status, kExitOk) << result.err;
  // Windows-1252 texts come out as UTF-8 and line up by characters.
  EXPECT_EQ(result.out,
            "Volume     Medium        Files   Used   Free  Catalogued  Group  Location  Owner  "
            "Description\n"
            "CAF\xC3\x89       3.5\" 1.44 MB      0  1,200      0  16-12-26           KITCHEN   "
            "BOB    Men\xC3\xBC\n"
            "ZIP100     HardDisk          3  12.3M  5,000  05-03-94    WORK   OFFICE    ANN    "
            "Nightly backup\n"
            "2 volumes                    3  12.3M  5,000\n");
  EXPECT_TRUE(result.err.empty());
  EXPECT_TRUE(boxes_.shown().empty());
}

// The heading and the totals line still go to stdout; only the status and the line on stderr tell
// that there was nothing to list.
TEST_F(CliListingTest, VolumesOfAnEmptyCatalogShowsZeroTotalsAndExitsWithOne) {
  Save({});
  const CliResult result = RunCommand({"volumes", CatalogHostPath()});
  EXPECT_EQ(result.status, kExitFailed);
  EXPECT_EQ(result.err, "voldex-cli: no volumes in C:\\CATS\\HOME.CAT\n");
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{"Volume     Medium  Files  Used  Free  Catalogued  Group  "
                                      "Location  Owner  Description",
                                      "0 volumes              0     0     0"}));
}

TEST_F(CliListingTest, FilesOfOneVolumeComeInFileListOrderWithTheProgramsFormatting) {
  SaveTwoDisks();
  // The ID is found as the program finds it: upper-cased first.
  const CliResult result = RunCommand({"files", CatalogHostPath(), "disk1", "--dos"});

  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(
      Lines(result.out),
      (std::vector<std::string>{
          "Directory    Name              Size  Date      Time      Description",
          "\\DOS\\UTILS\\  A.B                  1  05-03-94  13:07:58",
          "\\DOS\\        COMMAND.COM      54645  01-01-00  00:00:00",
          "\\            README.TXT          42  05-03-94  13:07:58  Read me",
          "\\DOS\\UTILS\\  README.TXT       12.3M  05-03-94  13:07:58  Utils \xE2\x80\x93 readme",
      }));
}

TEST_F(CliListingTest, FilesOfAllVolumesNameTheVolumeAndFollowTheTableOrder) {
  SaveTwoDisks();
  const CliResult result = RunCommand({"files", "--dos", CatalogHostPath()});

  ASSERT_EQ(result.status, kExitOk) << result.err;
  std::vector<std::pair<std::string, std::string>> volumeAndName;
  for (const std::string& line : Lines(result.out)) {
    // Splitting at white space works because none of the first three columns is blank or holds a
    // space; the root directory prints as a backslash.
    std::istringstream fields(line);
    std::string volume, directory, name;
    fields >> volume >> directory >> name;
    volumeAndName.emplace_back(volume, name);
  }
  EXPECT_EQ(volumeAndName, (std::vector<std::pair<std::string, std::string>>{
                               {"Volume", "Name"},
                               {"DISK1", "A.B"},
                               {"DISK1", "COMMAND.COM"},
                               {"DISK1", "README.TXT"},
                               {"DISK1", "README.TXT"},
                               {"DISK2", "ZZ"},
                           }));
}

// The message repeats the ID as it was typed, in lower case, although the search upper-cases it.
TEST_F(CliListingTest, FilesOfAnUnknownVolumeIsOneLineOnStderr) {
  SaveTwoDisks();
  const CliResult result = RunCommand({"files", CatalogHostPath(), "disk9"});
  EXPECT_EQ(result.status, kExitFailed);
  EXPECT_TRUE(result.out.empty());
  EXPECT_EQ(result.err, "voldex-cli: no volume disk9 in C:\\CATS\\HOME.CAT\n");
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CliListingTest, ListingsRefuseWhatIsNotACatalogWithTheProgramsMessage) {
  test::WriteHostFile(home_.DriveC() / "cats" / "NOTE.CAT", "not a catalog");
  const std::string path = (home_.DriveC() / "cats" / "NOTE.CAT").string();
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"volumes", path}, {"files", path}, {"files", path, "DISK1"}}) {
    // A fresh box for each turn makes the count of one apply to this command alone.
    test::ScriptedMessageBox boxes;
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitFailed) << arguments.size();
    ASSERT_EQ(boxes.shown().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the message open.
    EXPECT_EQ(boxes.shown()[0].text.rfind("File NOTE.CAT is not a valid Voldex catalog !", 0), 0u);
  }
}

// No A.CAT is created here: the number of arguments alone must decide, before a catalog is opened.
TEST_F(CliListingTest, ListingUsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"volumes"},
                                             {"volumes", "A.CAT", "B"},
                                             {"files"},
                                             {"files", "A.CAT", "X", "Y"},
                                             {"drives", "C:"}}) {
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << arguments[0] << " " << arguments.size();
    EXPECT_EQ(result.err.rfind("usage: voldex-cli " + arguments[0], 0), 0u) << result.err;
  }
}

// The table is printed directly, not through the drives command, which would rebuild it and drop
// the drives mapped here.
TEST(DriveListingTest, ShowsKindMediumLabelAndHostPathOfEachDrive) {
  test::ScopedVoldexHome home;
  const std::filesystem::path fixture = home.home() / "fixture";
  std::filesystem::create_directories(fixture);
  platform::dos::Drive diskette;
  diskette.letter = 'R';
  diskette.root = fixture;
  diskette.kind = platform::dos::DriveKind::kRemovable;
  diskette.mediaDescriptor = 0xF0;
  diskette.label = "BACKUP19940";
  platform::dos::Drives().Map(diskette);
  platform::dos::Drive share;
  share.letter = 'Q';
  // This directory is never created, which makes the drive one without a medium.
  share.root = home.home() / "gone";
  share.kind = platform::dos::DriveKind::kRemote;
  platform::dos::Drives().Map(share);

  std::ostringstream out;
  PrintDriveTable(out);

  EXPECT_EQ(Lines(out.str()).front(), "Drive  Kind       Medium        Label        Host path");
  // Missing values print as "-", so every row keeps five cells and can be compared cell by cell.
  EXPECT_EQ(DriveLine(out.str(), "R:"),
            (std::vector<std::string>{"R:", "removable", "3.5\" 1.44 MB", "BACKUP19940",
                                      fixture.string()}));
  // A drive whose directory is gone has no medium ready.
  EXPECT_EQ(DriveLine(out.str(), "Q:"),
            (std::vector<std::string>{"Q:", "remote", "-", "-", share.root.string()}));
  EXPECT_EQ(DriveLine(out.str(), "C:"),
            (std::vector<std::string>{"C:", "fixed", "HardDisk", "-", home.DriveC().string()}));
}

// The command takes its drives from the host: the link dosdevices/p: appears as P: with the
// directory it points to, and a drive that is only in the table disappears.
TEST(DriveListingTest, DrivesCommandListsTheTableAsTheHostHasItNow) {
  test::ScopedVoldexHome home;
  const std::filesystem::path fixture = home.home() / "fixture";
  std::filesystem::create_directories(fixture);
  std::filesystem::create_directories(home.home() / "dosdevices");
  std::filesystem::create_directory_symlink(fixture, home.home() / "dosdevices" / "p:");
  platform::dos::Drive stale;
  // Y: shares its root with P:, so if it survived the run the count below would be two.
  stale.letter = 'Y';
  stale.root = fixture;
  platform::dos::Drives().Map(stale);

  const CliResult result = RunCommand({"drives"});

  ASSERT_EQ(result.status, kExitOk) << result.err;
  // A pinned directory is a fixed drive without a label of its own.
  EXPECT_EQ(DriveLine(result.out, "P:"),
            (std::vector<std::string>{"P:", "fixed", "HardDisk", "-", fixture.string()}));
  // The letter mapped before the run is not the host's.
  const std::vector<std::string> lines = Lines(result.out);
  // The host path is the last cell. back() needs at least one cell, so this relies on a listing
  // without blank lines.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return Cells(line).back() == fixture; }),
            1)
      << result.out;
}

}  // namespace
}  // namespace voldex::cli
