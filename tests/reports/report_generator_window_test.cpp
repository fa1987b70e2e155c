/*
 * Checks the reports that print what a window shows: the contents of an archive, files found in
 * archives and selected files. Their data comes through a ReportSource holding a caption, ready
 * lines or pointers to matches and files, so the tests fill one and pass it to Run. The expected
 * output is the title, the caption, a blank line, fixed headings, the entries and the closing
 * lines, with no statistics although the default options ask for them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/search/archive_match.h"
#include "reports/generator/report_generator.h"
#include "tests/reports/report_generator_fixture.h"

namespace voldex {
namespace {

using test::FileSpec;
using test::Joined;
using test::kReportEnd;
using test::kTodayDosDate;

// Builds a match from a raw member record: a type byte, the name from byte 1, the date at 15, the
// packed size at 17 and the original size at 21. The packed size comes first in the record, though
// the parameters are in the opposite order.
ArchiveMatch MakeMatch(std::string_view paddedName, std::uint32_t original, std::uint32_t packed,
                       std::string_view archive, std::string_view volume) {
  std::array<std::uint8_t, ArchiveMatch::kMemberRecordSize> record{};
  record[0] = 'F';
  std::copy(paddedName.begin(), paddedName.end(), record.begin() + 1);
  // The low byte goes first: 5 March 1994 is 0x1C65 as a DOS date and is stored as 0x65, 0x1C.
  record[15] = kTodayDosDate & 0xFF;
  record[16] = kTodayDosDate >> 8;
  for (int i = 0; i < 4; ++i) {
    // Least significant byte first, so 567 (0x237) is stored as 0x37, 0x02, 0, 0.
    record[17 + i] = static_cast<std::uint8_t>(packed >> (8 * i));
    record[21 + i] = static_cast<std::uint8_t>(original >> (8 * i));
  }
  ArchiveMatch match;
  match.SetMemberRecord(record.data());
  match.SetArchiveName(archive);
  match.SetVolumeId(volume);
  return match;
}

class WindowReportTest : public test::ReportTest {};

TEST_F(WindowReportTest, ArchiveContentsListsTheLinesTheWindowShows) {
  ReportSource source;
  source.caption = "Contents of archive TOOLS.ZIP";
  // These lines are printed as given, without setting their columns or dates anew.
  source.lines = {"README   TXT        6       6 17-05-20",
                  "SETUP    EXE     3000    1234 17-05-20"};
  EXPECT_EQ(Run(ReportKind::kArchiveContents, &source),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4       Archive Contents  ",
                        "",
                        "",
                        "Contents of archive TOOLS.ZIP",
                        "",
                        "Filename      OrgSize ComSize    Date",
                        "------------  ------- ------- ----------",
                        "README   TXT        6       6 17-05-20",
                        "SETUP    EXE     3000    1234 17-05-20",
                    },
                    kReportEnd}));
}

TEST_F(WindowReportTest, SelectedArchiveFilesPlacesEachFieldInItsColumn) {
  const ArchiveMatch lower = MakeMatch("readme  txt", 1234, 567, "tools   zip", "DISK1");
  const ArchiveMatch large =
      MakeMatch("BIG     DAT", 123'456'789, 12'345'678, "ALL     ARJ", "ELEVENCHARS");
  ReportSource source;
  source.caption = "2 Files in archives matched selection criteria";
  // The null pointer must be passed over without leaving a line. The source holds only addresses,
  // so both matches have to outlive the call to Run.
  source.matches = {&lower, nullptr, &large};
  // Sizes in millions are cut, not rounded: 123,456,789 gives 123.4M. The archive's name gets two
  // blanks after its eighth character, the member's name only one.
  EXPECT_EQ(Run(ReportKind::kSelectedArchiveFiles, &source),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4    Selected Archivefiles",
                        "",
                        "",
                        "2 Files in archives matched selection criteria",
                        "",
                        "Filename     Org.Size  Com.Size  Modified  In Archive     On Volume",
                        "------------ --------  --------  --------  -------------  -----------",
                        // Only the member's name is put in upper case.
                        "README   TXT     1234       567  05-03-94  tools     zip  DISK1",
                        "BIG      DAT   123.4M     12.3M  05-03-94  ALL       ARJ  ELEVENCHARS",
                    },
                    kReportEnd}));
}

// One volume with a file in the root, one in a short directory and one in a directory too long for
// its column, all put into source_ for the tests to choose a view.
class SelectedFilesTest : public test::ReportTest {
 protected:
  SelectedFilesTest() {
    Volume& disk = AddVolume("DISK1");
    test::AddDirectory(disk, "DOS\\UTILS\\", 1);
    // 63 characters, the longest a record holds.
    deep_ = std::string(62, 'D') + "\\";
    test::AddDirectory(disk, deep_, 2);
    // The addresses are kept while more files are added, which relies on a record staying where it
    // is. The records belong to the catalog of the base class.
    root_ = &test::AddFile(disk, FileSpec("README  TXT", 0, 42, "Read me", kTodayDosDate));
    utils_ = &test::AddFile(disk, FileSpec("MAKEFILE", 1, 12'345'678, "", kTodayDosDate));
    deepFile_ = &test::AddFile(disk, FileSpec("A       B", 2, 1, kLongDescription, kTodayDosDate));
    source_.caption = "Files of volume DISK1";
    // The null entry between the files must be skipped in both views.
    source_.files = {root_, nullptr, utils_, deepFile_};
  }

  // 51 characters, the longest a record holds.
  static constexpr std::string_view kLongDescription =
      "A description that goes on past the fiftieth sign!!";

  std::string deep_;
  const FileRecord* root_ = nullptr;
  const FileRecord* utils_ = nullptr;
  const FileRecord* deepFile_ = nullptr;
  ReportSource source_;
};

// Name, size and the blanks after them take 12 + 1 + 8 + 1 = 22 characters, which leaves 50 for
// the description. The 51 characters of kLongDescription thus lose the last one.
TEST_F(SelectedFilesTest, ViewOneShowsDescriptionsCutAtColumnSeventyTwo) {
  ASSERT_EQ(kLongDescription.size(), 51u);
  source_.fileView = 1;
  EXPECT_EQ(Run(ReportKind::kSelectedFiles, &source_),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4         Selected Files  ",
                        "",
                        "",
                        "Files of volume DISK1",
                        "",
                        "Filename       Size   Description",
                        "------------ -------- ---------------------------------",
                        "README   TXT       42 Read me",
                        // Trailing blanks are removed.
                        "MAKEFILE        12.3M",
                        "A        B          1 " + std::string(kLongDescription.substr(0, 50)),
                    },
                    kReportEnd}));
}

// The columns before the directory take 12 + 1 + 8 + 1 + 8 + 1 + 11 + 1 = 43 characters, so 29 of
// the 63 in deep_ fit within 72. A root file's line ends after the volume id, its trailing blanks
// removed.
TEST_F(SelectedFilesTest, ViewTwoShowsDateVolumeAndDirectory) {
  source_.fileView = 2;
  const std::vector<std::string> lines = Run(ReportKind::kSelectedFiles, &source_);
  EXPECT_EQ(lines, Joined({{
                               "Voldex/PRO Disk Catalog V3.4         Selected Files  ",
                               "",
                               "",
                               "Files of volume DISK1",
                               "",
                               "Filename       Size   Date     Volume      Directory",
                               "------------ -------- -------- ----------- ------------",
                               // No directory for a file of the root.
                               "README   TXT       42 05-03-94 DISK1",
                               "MAKEFILE        12.3M 05-03-94 DISK1       DOS\\UTILS\\",
                               "A        B          1 05-03-94 DISK1       " + deep_.substr(0, 29),
                           },
                           kReportEnd}));
  // Holds for the title, headings and closing lines as well as for the files.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 72u) << line;
}

TEST_F(SelectedFilesTest, AnEmptyWindowGivesTheHeadCaptionHeadingsAndEnd) {
  ReportSource empty;
  empty.caption = "No files";
  empty.fileView = 1;
  EXPECT_EQ(Run(ReportKind::kSelectedFiles, &empty),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4         Selected Files  ",
                        "",
                        "",
                        "No files",
                        "",
                        "Filename       Size   Description",
                        "------------ -------- ---------------------------------",
                    },
                    kReportEnd}));
  // Without a source the window is taken as empty, with no caption.
  const std::vector<std::string> none =
      Run(ReportKind::kSelectedArchiveFiles, static_cast<const ReportSource*>(nullptr));
  // 3 title lines, an empty caption with its blank line, 2 headings and 4 closing lines.
  ASSERT_EQ(none.size(), 3u + 2u + 2u + 4u);
  EXPECT_EQ(none[3], "");
}

}  // namespace
}  // namespace voldex
