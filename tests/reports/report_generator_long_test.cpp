/*
 * Checks the reports in their long-name form, where names, sizes and paths come from the host's
 * view of a disk instead of the DOS-style records. The fixture fills the base class's catalog with
 * HOSTDISK and PLAIN; each test may alter them, runs a report kind and compares the collected
 * lines with literal text. Column widths follow from the data, so changing a name or size in the
 * fixture shifts headings and blanks in several tests. An option string given to Run stays in
 * context_ for later calls in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/ascii_case.h"
#include "reports/generator/report_generator.h"
#include "tests/reports/report_generator_fixture.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::FileSpec;
using test::Joined;
using test::kReportEnd;

// These 51 characters with "Documents 2024/" in front make a path of 66, well past the 36 dashes
// of the usual directory column.
constexpr std::string_view kLongDirectory = "A directory with a name far too long for any record";
// Larger than the 2,147,483,647 that goes into the file's record, so a report showing this number
// must have taken it from the host's size.
constexpr std::int64_t kFiveGiB = 5'368'709'120;

std::string Blanks(std::size_t count) {
  return std::string(count, ' ');
}

// HOSTDISK as a scan of a Linux disk leaves it: a long-named file of 5 GiB,
// a directory with a long name, and a file only the host's view holds;
// PLAIN with three lower-case names. Long names, sizes and paths are shown
// under --long.
class LongNamesReportTest : public test::ReportTest {
 protected:
  // HOSTDISK has to be added first, because a test reaches it as volumes[0]. Its record figures
  // differ from its host figures on purpose: the expected text then tells which of the two a
  // report has read.
  LongNamesReportTest() {
    context_.longNames = true;
    Volume& host = AddVolume("HOSTDISK", 2'147'483'647, 2'147'483'647);
    host.hostFreeBytes = 20'000'000'000'000;
    host.hostUsedBytes = 6'000'000'000;
    DirectoryRecord& root = *host.firstDirectory;
    DirectoryRecord& documents = test::AddDirectory(host, "DOCUME~1\\", 1);
    test::SetHostDirectory(host, documents, root, "Documents 2024");
    FileRecord& readMe =
        test::AddFile(host, FileSpec("README~1TXT", 0, 2'147'483'647, "Caf\xE9 notes"));
    test::SetHostFile(host, readMe, "Read me first.txt", kFiveGiB, kNoHostTime);
    // Gets no host name, so the long form has to be made from the record: "ZETA    DAT" is listed
    // as "ZETA.DAT".
    test::AddFile(host, FileSpec("ZETA    DAT", 1, 3, "Plain"));
    DirectoryRecord& deep =
        test::AddHostOnlyDirectory(host, documents, kLongDirectory, "DOCUME~1\\ADIREC~1\\");
    test::AddHostOnlyFile(host, deep, FileSpec("BERSIC~1ODS", 0, 10), "\u00DCbersicht.ods", 10,
                          kNoHostTime);
    Volume& plain = AddVolume("PLAIN");
    for (const std::string_view name : {"cherry.txt", "apple.txt", "Banana.txt"}) {
      // Builds the 11-character record name: "cherry.txt" is cut at the point, padded to "cherry
      // ", put in upper case and given TXT, which makes "CHERRY  TXT".
      std::string stored(name.substr(0, name.find('.')));
      stored.resize(8, ' ');
      FileRecord& file =
          test::AddFile(plain, FileSpec(platform::ToUpperAscii(stored) + "TXT", 0, 1));
      test::SetHostFile(plain, file, name, 1, kNoHostTime);
    }
    // Long paths are joined with a slash and have none at the end, unlike the record paths such as
    // "DOCUME~1\", which end in a backslash.
    longPath_ = "Documents 2024/" + std::string(kLongDirectory);
  }

  std::string longPath_;
};

TEST_F(LongNamesReportTest, FilesSortedShowLongNamesTrueSizesAndLongPathsInWiderColumns) {
  // 17 characters of "Read me first.txt", 10 digits of 5 GiB, the long path and two blanks.
  const std::size_t pathWidth = longPath_.size() + 2;
  ASSERT_GT(pathWidth, 38u);
  // Positions 8, 11 and 12 turn on Size, Directory and Description. Padding counts characters, not
  // bytes: the name beginning with U+00DC has 13 characters in 14 bytes and gets 6 blanks to reach
  // 17 + 2. Files of the root have no directory column at all, so their description follows the
  // size directly.
  EXPECT_EQ(Run(ReportKind::kAllFilesSorted, "XNNNNNNNYNNYY"),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4 Files Sorted By Filename",
                        "",
                        "",
                        "Filename" + Blanks(11) + "Size" + Blanks(8) + "Directory" +
                            Blanks(pathWidth - 9) + "Description" + Blanks(27),
                        std::string(17, '-') + "  " + std::string(10, '-') + "  " +
                            std::string(pathWidth - 2, '-') + "  " + std::string(36, '-') + "  ",
                        // a to z folded, so that Banana comes between apple and cherry.
                        "apple.txt" + Blanks(10) + Blanks(9) + "1  ",
                        "Banana.txt" + Blanks(9) + Blanks(9) + "1  ",
                        "cherry.txt" + Blanks(9) + Blanks(9) + "1  ",
                        // The description in UTF-8, as the long names are.
                        "Read me first.txt  5368709120  Caf\xC3\xA9 notes",
                        "ZETA.DAT" + Blanks(11) + Blanks(9) + "3  " + "Documents 2024" +
                            Blanks(pathWidth - 14) + "Plain",
                        // The file only the host's view holds, last in byte order.
                        "\u00DCbersicht.ods" + Blanks(6) + Blanks(8) + "10  " + longPath_ + "  ",
                    },
                    kReportEnd}));
}

TEST_F(LongNamesReportTest, VolumeLinesShowTheTrueFreeSpaceAndFileCount) {
  Volume& host = *catalog_.volumes[0];
  // A count past what five digits hold widens the column.
  host.SetHostOnlyCounts(123'456, host.HostOnlyDirectoryCount());
  // The 2 files with records and the 123,456 set above give 123,458; PLAIN's 3 bring the total to
  // 123,461. The free space of 20,000,000,000,000 bytes is 20T in its five-character column but is
  // written out in millions in the statistics.
  const std::vector<std::string> lines = Run(ReportKind::kVolumeSummary, "XYNNNYYNNNNNN");
  EXPECT_EQ(lines, Joined({{
                               "Voldex/PRO Disk Catalog V3.4   Volume Summary Listing",
                               "",
                               "",
                               "List created on     : 05-03-94",
                               "Catalog name        : C:\\TEST.CAT",
                               "Nr. of volumes      : 2",
                               "Nr. of files        : 123,461",
                               "Total used space    : 6,000.0M",
                               "Total free space    : 20,000,000.0M",
                               "",
                               "Volume       Free   Files   ",
                               "-----------  -----  ------  ",
                               "HOSTDISK       20T  123458  ",
                               "PLAIN            0       3  ",
                           },
                           kReportEnd}));
  // The 16-bit view of the same volume.
  context_.longNames = false;
  // Run without options keeps those of the call above, so the line has Volume, Free and Files.
  // Index 12 is the first volume: 3 title lines, 7 of statistics and 2 of headings come before it.
  EXPECT_EQ(Run(ReportKind::kVolumeSummary)[12], "HOSTDISK     2147M      2  ");
}

TEST_F(LongNamesReportTest, VolumeContentsListsEveryFileOfEachVolume) {
  // The name column is 17 wide in both volumes, though PLAIN's longest name has 10 characters: the
  // width is shared by the whole report, not set for each volume.
  const std::vector<std::string> lines = Run(ReportKind::kVolumeContents, "XNNNNNNNNNNNN");
  EXPECT_EQ(lines, Joined({{
                               "Voldex/PRO Disk Catalog V3.4  Volume Contents Listing",
                               "",
                               "",
                               "Volume       ",
                               "-----------  ",
                               "HOSTDISK     ",
                               "",
                               "Read me first.txt  ",
                               "ZETA.DAT" + Blanks(11),
                               "\u00DCbersicht.ods" + Blanks(6),
                               "",
                               "",
                               "Volume       ",
                               "-----------  ",
                               "PLAIN        ",
                               "",
                               // The volume's own order, by stored name.
                               "apple.txt" + Blanks(10),
                               "Banana.txt" + Blanks(9),
                               "cherry.txt" + Blanks(9),
                               "",
                               "",
                           },
                           kReportEnd}));
}

// The three files share the record name "APPLE   TXT", so it is the long name that decides here.
// "Apple.txt" on THIRD differs in case and is left out, although sorting by name folds case.
TEST_F(LongNamesReportTest, DuplicatesAreExactlyEqualLongNames) {
  for (const std::string_view id : {"SECOND", "THIRD"}) {
    Volume& volume = AddVolume(id);
    FileRecord& file = test::AddFile(volume, FileSpec("APPLE   TXT", 0, 1));
    test::SetHostFile(volume, file, id == "SECOND" ? "apple.txt" : "Apple.txt", 1, kNoHostTime);
  }
  const std::vector<std::string> lines = Run(ReportKind::kDuplicateFiles, "XNNNNNNNNNYNN");
  // The name column is back to 12 characters, as "Read me first.txt" is no duplicate and is not
  // listed.
  EXPECT_EQ(lines, Joined({{
                               "Voldex/PRO Disk Catalog V3.4          Duplicate Files",
                               "",
                               "",
                               "Filename      Volume       ",
                               "------------  -----------  ",
                               "apple.txt     PLAIN        ",
                               "apple.txt     SECOND       ",
                           },
                           kReportEnd}));
}

}  // namespace
}  // namespace voldex
