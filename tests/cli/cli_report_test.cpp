/*
 * Runs the report command of voldex-cli on a small catalog and checks the printed text, the report
 * file and the exit code. The fixture saves the catalog through SaveCatalog, so each command reads
 * a real file from the scratch drive C. A report is UTF-8 with plain line feeds on standard
 * output, but Windows-1252 with CR LF in a file unless --long is given. AsReportFile turns the
 * first form into the second, so a file can be checked against a terminal run of the same report.
 * Other tests cover option defaults and the refusals that must leave existing files untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/volume_table.h"
#include "cli/cli_app.h"
#include "platform/text/codepage.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/test_environment.h"

namespace voldex::cli {
namespace {

namespace fs = std::filesystem;

// The lines a terminal gets turned into the bytes the program writes to its
// report file.
std::string AsReportFile(const std::string& terminalText) {
  std::string bytes;
  // The conversion comes first, then each line feed gets its carriage return. A dash of three
  // bytes followed by a line feed, E2 80 93 0A, comes out as 96 0D 0A.
  for (const char c : platform::Utf8ToCp1252(terminalText)) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return bytes;
}

// C:\CATS\HOME.CAT with DISK1 (a long-named file of the host's, a
// description in Windows-1252) and DISK2, both holding README.TXT.
class CliReportTest : public ::testing::Test {
 protected:
  CliReportTest() {
    fs::create_directories(home_.DriveC() / "cats");
    // The second argument is the free space and the third the used space. DISK2 is given no used
    // space, so the listing shows 1,000,000 used in total. The free space adds up to 123,456,789 +
    // 5,000,000 = 128,456,789, printed as 128.4M: millions of 1,000,000, with the further digits
    // cut off rather than rounded.
    auto disk1 = test::MakeVolume("DISK1", 123'456'789, 1'000'000);
    disk1->SetGroup("WORK");
    test::AddFile(*disk1, {"README  TXT", 0, 42, "Utils \x96 readme", test::kTodayDosDate});
    FileRecord& report = test::AddFile(*disk1, {"ANNUAL~1ODS", 0, 9000, "", test::kTodayDosDate});
    // The host gives this file a long name but no time, so even the --long listing shows the date
    // of the record, 05-03-94.
    test::SetHostFile(*disk1, report, "Annual report 2026.ods", 9000, kNoHostTime);
    auto disk2 = test::MakeVolume("DISK2", 5'000'000);
    test::AddFile(*disk2, {"README  TXT", 0, 7, "", test::kTodayDosDate});
    Catalog catalog;
    catalog.header = NewCatalogHeader(test::kTodayDosDate);
    // InsertVolume reports success with a number above 0, SaveCatalog with 0 itself, so the two
    // checks are not interchangeable.
    EXPECT_GT(InsertVolume(catalog, disk1), 0);
    EXPECT_GT(InsertVolume(catalog, disk2), 0);
    catalog.path = "C:\\CATS\\HOME.CAT";
    EXPECT_EQ(SaveCatalog(catalog, 0, catalog.path), 0);
  }

  // Lower case, while the saved file is HOME.CAT on the host. The command has to find it all the
  // same, and the listing still names it C:\CATS\HOME.CAT.
  std::string CatalogPath() const { return (home_.DriveC() / "cats" / "home.cat").string(); }
  fs::path Target() const { return out_.path() / "VOLDEX.LST"; }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir out_;
};

TEST_F(CliReportTest, TheReportGoesToStandardOutputInUtf8) {
  const CliResult result = RunCommand({"report", CatalogPath(), "files"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(
      result.out,
      "Voldex/PRO Disk Catalog V3.4 Files Sorted By Filename\n\n\nList created on     : "
      "05-03-94\nCatalog name        : C:\\CATS\\HOME.CAT\nNr. of volumes      : 2\nNr. of files   "
      "     : 3\nTotal used space    : 1,000,000\nTotal free space    : 128.4M\n\nFilename      "
      "Size      Date      Description                           \n------------  --------  "
      "--------  ------------------------------------  \nANNUAL~1 ODS      9000  05-03-94  "
      "\nREADME   TXT        42  05-03-94  Utils \xE2\x80\x93 readme\nREADME   TXT         7  "
      "05-03-94  \n\nVoldex/PRO Disk Catalog V3.4      ---- End of list ----\n\n\n");
}

TEST_F(CliReportTest, KindsByNameAndByNumberAreTheSameReports) {
  // The numbers are not consecutive: 5 and 7 are refused as kinds, which WrongArgumentsExitWithTwo
  // checks.
  for (const auto& [name, number] :
       std::vector<std::pair<std::string, std::string>>{{"summary", "1"},
                                                        {"contents", "2"},
                                                        {"files", "3"},
                                                        {"duplicates", "4"},
                                                        {"archives", "8"}}) {
    const CliResult byName = RunCommand({"report", CatalogPath(), name});
    const CliResult byNumber = RunCommand({"report", CatalogPath(), number});
    EXPECT_EQ(byName.status, kExitOk) << name;
    EXPECT_EQ(byName.out, byNumber.out) << name;
  }
  // README.TXT is on both disks with different sizes, 42 and 7 bytes, so the name alone makes a
  // duplicate. The ODS file is on one disk only and must not appear.
  const CliResult duplicates = RunCommand({"report", CatalogPath(), "duplicates"});
  EXPECT_NE(duplicates.out.find("Duplicate Files\n"), std::string::npos);
  EXPECT_NE(duplicates.out.find("README   TXT        42"), std::string::npos);
  EXPECT_EQ(duplicates.out.find("ANNUAL"), std::string::npos);
}

TEST_F(CliReportTest, TheOutputFileHoldsTheProgramsOwnBytes) {
  const CliResult terminal = RunCommand({"report", CatalogPath(), "contents"});
  // The option stands before the catalog here and after the kind in other tests; both orders are
  // accepted.
  const CliResult file = RunCommand({"report", "-o", Target().string(), CatalogPath(), "contents"});
  ASSERT_EQ(file.status, kExitOk) << file.err;
  EXPECT_EQ(file.out, "");
  const std::string bytes = test::ReadHostFile(Target());
  EXPECT_EQ(bytes, AsReportFile(terminal.out));
  EXPECT_NE(bytes.find("Utils \x96 readme\r\n"), std::string::npos);
  // Nothing else was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(out_.path()), fs::directory_iterator()), 1);
}

TEST_F(CliReportTest, AnExistingFileIsReplacedOnlyWithForce) {
  test::WriteHostFile(Target(), "keep me");
  const CliResult refused =
      RunCommand({"report", CatalogPath(), "summary", "-o", Target().string()});
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_NE(refused.err.find("already exists"), std::string::npos) << refused.err;
  EXPECT_EQ(test::ReadHostFile(Target()), "keep me");

  const CliResult forced =
      RunCommand({"report", CatalogPath(), "summary", "-o", Target().string(), "--force"});
  ASSERT_EQ(forced.status, kExitOk) << forced.err;
  // The same report is run again without -o to get the expected text. The fixed clock keeps the
  // creation date in its heading the same for both runs.
  EXPECT_EQ(test::ReadHostFile(Target()),
            AsReportFile(RunCommand({"report", CatalogPath(), "summary"}).out));
  // One entry means that the replacement left neither a temporary file nor a copy of the old
  // report behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(out_.path()), fs::directory_iterator()), 1);
}

TEST_F(CliReportTest, NotEvenForceLetsTheReportReplaceTheCatalog) {
  // The file the catalog store saved, as the host spells it.
  const fs::path saved = home_.DriveC() / "cats" / "HOME.CAT";
  const std::string before = test::ReadHostFile(saved);
  // With an empty reading, the comparison at the end would hold even if nothing had been saved.
  ASSERT_FALSE(before.empty());
  const CliResult result =
      RunCommand({"report", saved.string(), "summary", "--force", "-o", saved.string()});
  EXPECT_EQ(result.status, kExitFailed);
  EXPECT_NE(result.err.find("is the catalog itself"), std::string::npos) << result.err;
  EXPECT_EQ(test::ReadHostFile(saved), before);
}

TEST_F(CliReportTest, AFileThatCannotBeWrittenFailsAndLeavesNothing) {
  // Several levels of the path are missing. The command must not create any of them, which the
  // check for an empty directory at the end would notice.
  const fs::path nowhere = out_.path() / "no" / "such" / "directory" / "VOLDEX.LST";
  const CliResult result = RunCommand({"report", CatalogPath(), "summary", "-o", nowhere.string()});
  EXPECT_EQ(result.status, kExitFailed);
  EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_empty(out_.path()));
}

TEST_F(CliReportTest, OptionsTakeTwelveOrThirteenPositions) {
  // With every option off, the summary keeps just the volume names, without the block of totals
  // above them.
  const std::string onlyIds = "Volume       \n-----------  \nDISK1        \nDISK2        \n";
  // Twelve letters stand for the options alone. Thirteen begin with one more character, X or a
  // dash here, which switches nothing on. Lower case counts as well.
  for (const std::string options : {"NNNNNNNNNNNN", "XNNNNNNNNNNNN", "-nnnnnnnnnnnn"}) {
    const CliResult result = RunCommand({"report", CatalogPath(), "summary", "--options", options});
    ASSERT_EQ(result.status, kExitOk) << options << result.err;
    EXPECT_EQ(result.out, "Voldex/PRO Disk Catalog V3.4   Volume Summary Listing\n\n\n" + onlyIds +
                              "\nVoldex/PRO Disk Catalog V3.4      ---- End of list ----\n\n\n")
        << options;
  }
  // Refused are three letters, thirteen with a Q in the last place, fourteen, and an empty value.
  // An empty value does not fall back to the default.
  for (const std::string options : {"YYY", "XYYNNYYYYYNNQ", "XYYNNYYYYYNNYY", ""}) {
    const CliResult result = RunCommand({"report", CatalogPath(), "summary", "--options", options});
    EXPECT_EQ(result.status, kExitUsage) << options;
    EXPECT_NE(result.err.find("--options"), std::string::npos) << result.err;
  }
}

TEST_F(CliReportTest, TheSettingsFileGivesTheDefaultOptions) {
  test::WriteHostFile(home_.WindowsDir() / "VOLDEX.INI",
                      "[Options]\r\nReport_Options=XNNNNYNNNNNNN\r\n");
  const CliResult result = RunCommand({"report", CatalogPath(), "summary"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  // The only Y is the fifth letter after the X. It adds the free space, and the 123,456,789 bytes
  // of DISK1 are shown as 123M. The line break in front ties the match to the start of a line.
  EXPECT_NE(result.out.find("\nDISK1         123M  \n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("List created on"), std::string::npos);
}

TEST_F(CliReportTest, LongShowsTheHostsNamesInAWiderColumn) {
  const CliResult result = RunCommand({"report", CatalogPath(), "files", "--long"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  // 22 characters of the longest name, then the sizes in full.
  EXPECT_NE(result.out.find("Filename" + std::string(16, ' ') + "Size" + std::string(6, ' ') +
                            "Date      Description"),
            std::string::npos)
      << result.out;
  // The name takes 22 columns, then come two spaces, eight columns for the size and two more
  // spaces, so the date starts at column 34 counted from 0. The heading keeps to this: 8 + 16 + 4
  // + 6 = 34.
  EXPECT_NE(result.out.find("Annual report 2026.ods      9000  05-03-94  \n"), std::string::npos)
      << result.out;
  EXPECT_NE(
      result.out.find("README.TXT                    42  05-03-94  Utils \xE2\x80\x93 readme"),
      std::string::npos)
      << result.out;

  // The file with --long is UTF-8 too, with CR LF.
  const CliResult file =
      RunCommand({"report", CatalogPath(), "files", "--long", "-o", Target().string()});
  ASSERT_EQ(file.status, kExitOk) << file.err;
  // AsReportFile does not fit here, because it would also turn the text into Windows-1252. Only
  // the line ends differ from the terminal's.
  std::string expected;
  for (const char c : result.out) {
    if (c == '\n') expected.push_back('\r');
    expected.push_back(c);
  }
  EXPECT_EQ(test::ReadHostFile(Target()), expected);
}

TEST_F(CliReportTest, WrongArgumentsExitWithTwo) {
  const std::string catalog = CatalogPath();
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"report"},
           {"report", catalog},
           {"report", catalog, "files", "extra"},
           {"report", catalog, "selected"},
           {"report", catalog, "7"},
           {"report", catalog, "5"},
           {"report", catalog, "files", "--dos"},
           {"report", catalog, "files", "-o"},
       }) {
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << arguments.size() << " " << arguments.back();
    EXPECT_NE(result.err.find("usage: voldex-cli report CATALOG KIND"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CliReportTest, ACatalogThatCannotBeReadExitsWithOne) {
  const CliResult missing =
      RunCommand({"report", (home_.DriveC() / "cats" / "GONE.CAT").string(), "summary"});
  EXPECT_EQ(missing.status, kExitFailed);
  EXPECT_EQ(missing.out, "");
  test::WriteHostFile(home_.DriveC() / "cats" / "NOTE.CAT", "not a catalog");
  const CliResult note = RunCommand({"report", (home_.DriveC() / "cats" / "NOTE.CAT").string(),
                                     "summary", "-o", Target().string()});
  EXPECT_EQ(note.status, kExitFailed);
  EXPECT_FALSE(fs::exists(Target()));
  // Each of the two failed loads showed one message box. The ASSERT_ guards the index below it,
  // which takes the second box, the one for NOTE.CAT.
  ASSERT_EQ(boxes_.shown().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins and leaves the rest open.
  EXPECT_EQ(boxes_.shown()[1].text.rfind("File NOTE.CAT is not a valid Voldex catalog !", 0), 0u);
}

}  // namespace
}  // namespace voldex::cli
