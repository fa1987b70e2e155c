/*
 * Checks the reports drawn from the whole catalog, with names and sizes as the records hold them.
 * The fixture sets up three volumes, one of them outside the group, and the tests compare the
 * output of Run with literal lines. Position 1 of the option string turns on the statistics, 2 to
 * 7 the volume columns and 8 to 12 the file columns; the volume id and file name are always
 * written. Many tests index into the lines, counting 3 title lines, 7 of statistics if they are
 * on, and 2 of headings.
 */
#include "reports/generator/report_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/report_generator_fixture.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::FileSpec;
using test::Joined;
using test::kReportEnd;
using test::kTodayDosDate;

// 1 January 2000.
constexpr std::uint16_t kNewYear2000 = (20 << 9) | (1 << 5) | 1;

// The statistics of a catalog of DISK1 and PHOTOS in the group.
const std::vector<std::string> kStatistics = {
    "List created on     : 05-03-94",
    "Catalog name        : C:\\TEST.CAT",
    "Nr. of volumes      : 2",
    "Nr. of files        : 3",
    "Total used space    : 21.0M",
    "Total free space    : 128.4M",
    "",
};

// DISK1 and PHOTOS in the group, OLD outside it.
class CatalogReportTest : public test::ReportTest {
 protected:
  // The expected totals come from these figures: used space is 1,000,000 + 20,000,000 = 21.0M, and
  // free space is 123,456,789 + 5,000,000 = 128,456,789, cut to 128.4M and not rounded to 128.5M.
  // OLD adds nothing to them, nor to the counts of 2 volumes and 3 files.
  CatalogReportTest() {
    Volume& disk1 = AddVolume("DISK1", 123'456'789, 1'000'000);
    disk1.SetGroup("WORK");
    disk1.SetDescription("Backup of work");
    // Becomes directory 1, after the root as 0; the second argument of FileSpec refers to these
    // numbers.
    test::AddDirectory(disk1, "DOS\\", 1);
    test::AddFile(disk1, FileSpec("README  TXT", 0, 42, "Read me first", kTodayDosDate));
    test::AddFile(disk1, FileSpec("COMMAND COM", 1, 54'645, "", kNewYear2000));
    Volume& photos = AddVolume("PHOTOS", 5'000'000, 20'000'000);
    test::AddFile(photos, FileSpec("README  TXT", 0, 12'345'678, "Photos", kNewYear2000));
    Volume& old = AddVolume("OLD", 999);
    test::AddFile(old, FileSpec("README  TXT", 0, 1, "Old"));
    // Its README would otherwise turn up in the sorted list and among the duplicates.
    old.inGroup = false;
  }
};

TEST_F(CatalogReportTest, VolumeSummaryWithTheDefaultOptions) {
  // PHOTOS has no group, so that column stays blank to keep the later ones in place. The missing
  // description is last on the line and is not padded.
  EXPECT_EQ(Run(ReportKind::kVolumeSummary),
            Joined({{"Voldex/PRO Disk Catalog V3.4   Volume Summary Listing", "", ""},
                    kStatistics,
                    test::kDefaultVolumeHeading,
                    {
                        "DISK1        WORK       123M      2  Backup of work",
                        "PHOTOS                  5000      1  ",
                    },
                    kReportEnd}));
}

TEST_F(CatalogReportTest, VolumeSummaryWithEveryColumn) {
  Volume& disk1 = *catalog_.volumes[0];
  disk1.SetLocation("SHELF 2");
  disk1.SetOwner("ANNA");
  // Positions 2 to 7 are Group, Location, Owner, Free, Files and Description. With position 1 off
  // the headings follow the title lines directly.
  const std::vector<std::string> lines = Run(ReportKind::kVolumeSummary, "XNYYYYYYNNNNN");
  EXPECT_EQ(lines,
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4   Volume Summary Listing",
                        "",
                        "",
                        "Volume       Group     Location  Owner     Free   Files  Description",
                        "-----------  --------  --------  --------  -----  -----  "
                        "----------------------------------------",
                        "DISK1        WORK      SHELF 2   ANNA       123M      2  Backup of work",
                        "PHOTOS                                      5000      1  ",
                    },
                    kReportEnd}));
}

TEST_F(CatalogReportTest, EveryPositionOffLeavesTheIdAndTheName) {
  const std::string allOff = "XNNNNNNNNNNNN";
  const std::vector<std::string> summary = Run(ReportKind::kVolumeSummary, allOff);
  // 3 title lines, then 2 headings with 2 volumes, then the 4 closing lines.
  ASSERT_EQ(summary.size(), 3u + 4u + 4u);
  EXPECT_EQ(summary[3], "Volume       ");
  EXPECT_EQ(summary[4], "-----------  ");
  EXPECT_EQ(summary[5], "DISK1        ");
  EXPECT_EQ(summary[6], "PHOTOS       ");

  const std::vector<std::string> files = Run(ReportKind::kAllFilesSorted, allOff);
  EXPECT_EQ(files, Joined({{
                               "Voldex/PRO Disk Catalog V3.4 Files Sorted By Filename",
                               "",
                               "",
                               "Filename      ",
                               "------------  ",
                               "COMMAND  COM  ",
                               "README   TXT  ",
                               "README   TXT  ",
                           },
                           kReportEnd}));
}

// The free bytes of a volume and the five characters, aligned to the right, that its Free column
// must show.
struct FreeSpaceCase {
  std::int64_t freeBytes;
  std::string column;
};

// Below 10,000,000 the column counts thousands, from there on millions with an M. Both are cut,
// not rounded: 9,999,999 gives 9999 and 10,000,000 gives 10M. Negative values are cut towards
// zero, so -1 shows as 0 and -5,000,000 as -5000.
TEST_F(CatalogReportTest, FreeSpaceInThousandsThenMillions) {
  const std::vector<FreeSpaceCase> cases = {
      {123'456'789, " 123M"}, {5'000'000, " 5000"},  {999, "    0"},
      {9'999'999, " 9999"},   {10'000'000, "  10M"}, {2'147'483'647, "2147M"},
      {0, "    0"},           {-1, "    0"},         {-5'000'000, "-5000"},
  };
  for (const FreeSpaceCase& c : cases) {
    catalog_.volumes[0]->SetFreeBytes(c.freeBytes);
    // Position 5 alone leaves Volume and Free, and without statistics the first volume is at index
    // 5.
    const std::vector<std::string> lines = Run(ReportKind::kVolumeSummary, "XNNNNYNNNNNNN");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5], "DISK1        " + c.column + "  ") << c.freeBytes;
  }
}

TEST_F(CatalogReportTest, AllFilesSortedWithTheDefaultOptions) {
  // Files of all volumes in the group are sorted together; the two equal names stand in the order
  // of their volumes. A size of 54,645 is written out, while 12,345,678 becomes 12.3M.
  EXPECT_EQ(Run(ReportKind::kAllFilesSorted),
            Joined({{"Voldex/PRO Disk Catalog V3.4 Files Sorted By Filename", "", ""},
                    kStatistics,
                    test::kDefaultFileHeading,
                    {
                        "COMMAND  COM     54645  01-01-00  ",
                        "README   TXT        42  05-03-94  Read me first",
                        "README   TXT     12.3M  01-01-00  Photos",
                    },
                    kReportEnd}));
}

TEST_F(CatalogReportTest, FileLinesWithEveryColumn) {
  // Position 7 belongs to the volume columns, so turning it on changes nothing in a list of files.
  const std::vector<std::string> lines = Run(ReportKind::kAllFilesSorted, "XNNNNNNYYYYYY");
  ASSERT_EQ(lines.size(), 3u + 2u + 3u + 4u);
  EXPECT_EQ(lines[3],
            "Filename      Size      Date      Volume       Directory                             "
            "Description                           ");
  EXPECT_EQ(lines[4],
            "------------  --------  --------  -----------  ------------------------------------  "
            "------------------------------------  ");
  // The directory column is left out for a file of the root.
  EXPECT_EQ(
      lines[5],
      "COMMAND  COM     54645  01-01-00  DISK1        DOS\\                                  ");
  EXPECT_EQ(lines[6], "README   TXT        42  05-03-94  DISK1        Read me first");
  EXPECT_EQ(lines[7], "README   TXT     12.3M  01-01-00  PHOTOS       Photos");
}

// The directory column takes 38 characters, 36 and two blanks. A shorter path is padded to that, a
// longer one is followed by the description with no blank between, and a file of the root skips
// the column, so descriptions do not line up.
TEST_F(CatalogReportTest, RootFilesAndLongPathsShiftTheDescription) {
  Volume& disk1 = *catalog_.volumes[0];
  // 40 characters: longer than the 38 of the column, so written whole.
  const std::string longPath = "ABCDEFGHI\\ABCDEFGHI\\ABCDEFGHI\\ABCDEFGHI\\";
  ASSERT_EQ(longPath.size(), 40u);
  test::AddDirectory(disk1, longPath, 2);
  test::AddFile(disk1, FileSpec("DEEP    DAT", 2, 1, "Deep file"));
  const std::vector<std::string> lines = Run(ReportKind::kAllFilesSorted, "XNNNNNNNNNNYY");
  ASSERT_EQ(lines.size(), 3u + 2u + 4u + 4u);
  EXPECT_EQ(lines[5], "COMMAND  COM  DOS\\                                  ");
  EXPECT_EQ(lines[6], "DEEP     DAT  " + longPath + "Deep file");
  EXPECT_EQ(lines[7], "README   TXT  Read me first");
  EXPECT_EQ(lines[8], "README   TXT  Photos");
}

// One blank goes in after the eighth character and the result is padded to 14: "A       B" becomes
// "A", eight blanks, "B" and four blanks. A name without an extension is only padded.
TEST_F(CatalogReportTest, NamesAreSpacedAfterTheirEighthCharacter) {
  Volume& photos = *catalog_.volumes[1];
  test::AddFile(photos, FileSpec("MAKEFILE"));
  test::AddFile(photos, FileSpec("A       B"));
  test::AddFile(photos, FileSpec("X"));
  const std::vector<std::string> lines = Run(ReportKind::kAllFilesSorted, "XNNNNNNNNNNNN");
  // The 3 files of the fixture and the 3 added here. In sorted order A, MAKEFILE and X are the
  // first, third and sixth, hence the indexes 5, 7 and 10.
  ASSERT_EQ(lines.size(), 3u + 2u + 6u + 4u);
  EXPECT_EQ(lines[5], "A        B    ");
  EXPECT_EQ(lines[7], "MAKEFILE      ");
  EXPECT_EQ(lines[10], "X             ");
}

TEST_F(CatalogReportTest, VolumeContentsRepeatsTheVolumeHeadingAndHasNoFileHeading) {
  // The statistics come once, but each volume has its own heading, a blank line before its files
  // and two after them. COMMAND is listed before README although it was added later.
  EXPECT_EQ(Run(ReportKind::kVolumeContents),
            Joined({{"Voldex/PRO Disk Catalog V3.4  Volume Contents Listing", "", ""},
                    kStatistics,
                    test::kDefaultVolumeHeading,
                    {
                        "DISK1        WORK       123M      2  Backup of work",
                        "",
                        "COMMAND  COM     54645  01-01-00  ",
                        "README   TXT        42  05-03-94  Read me first",
                        "",
                        "",
                    },
                    test::kDefaultVolumeHeading,
                    {
                        "PHOTOS                  5000      1  ",
                        "",
                        "README   TXT     12.3M  01-01-00  Photos",
                        "",
                        "",
                    },
                    kReportEnd}));
}

TEST_F(CatalogReportTest, DuplicateFilesListsRunsOfExactlyEqualNames) {
  Volume& third = AddVolume("THIRD");
  test::AddFile(third, FileSpec("README  TXT"));
  test::AddFile(third, FileSpec("README  TXt"));  // not the same name
  test::AddFile(third, FileSpec("SETUP   EXE"));
  // Added after THIRD's SETUP but expected before it: within a run the order is that of the
  // volumes, not of adding.
  test::AddFile(*catalog_.volumes[1], FileSpec("SETUP   EXE"));
  // COMMAND COM occurs once and is left out. "README  TXt" differs in one letter's case, which is
  // enough to keep it out of the run of three.
  EXPECT_EQ(Run(ReportKind::kDuplicateFiles, "XNNNNNNNNNYNN"),
            Joined({{
                        "Voldex/PRO Disk Catalog V3.4          Duplicate Files",
                        "",
                        "",
                        "Filename      Volume       ",
                        "------------  -----------  ",
                        // Runs follow each other without blank lines; OLD is not in the group.
                        "README   TXT  DISK1        ",
                        "README   TXT  PHOTOS       ",
                        "README   TXT  THIRD        ",
                        "SETUP    EXE  PHOTOS       ",
                        "SETUP    EXE  THIRD        ",
                    },
                    kReportEnd}));
}

// The fixture does not set context_.longNames, so the host data given here must leave no trace:
// neither the added file, nor the long name, nor the larger size and free space.
TEST_F(CatalogReportTest, TheSixteenBitViewLeavesHostOnlyFilesOutAndShowsTheRecords) {
  Volume& photos = *catalog_.volumes[1];
  photos.hostFreeBytes = 20'000'000'000;
  test::SetHostFile(photos, *photos.firstFile, "Read me.txt", 5'000'000'000, kNoHostTime);
  test::AddHostOnlyFile(photos, *photos.firstDirectory, FileSpec("HOSTON~1TXT", 0, 7),
                        "host only.txt", 7, kNoHostTime);
  for (const ReportKind kind : {ReportKind::kVolumeContents, ReportKind::kAllFilesSorted}) {
    const std::vector<std::string> lines = Run(kind);
    std::string text;
    // Joining the lines lets one search cover the whole report, and the text is printed if a check
    // fails.
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_EQ(text.find("HOSTON"), std::string::npos) << text;
    EXPECT_EQ(text.find("host only"), std::string::npos) << text;
    EXPECT_EQ(text.find("Read me.txt"), std::string::npos) << text;
    EXPECT_NE(text.find("README   TXT     12.3M  "), std::string::npos) << text;
    EXPECT_NE(text.find("Nr. of files        : 3"), std::string::npos) << text;
  }
  const std::vector<std::string> summary = Run(ReportKind::kVolumeSummary);
  // Index 13 is the second volume, after 12 lines of head and DISK1. It still shows 5000 and 1
  // file, not the host's free space or the file added for the host.
  EXPECT_EQ(summary[13], "PHOTOS                  5000      1  ");
}

// The volumes stay in the catalog but none is in the group. Totals of zero are written as a plain
// 0 with no M.
TEST_F(CatalogReportTest, AnEmptyGroupGivesTheHeadHeadingsAndEnd) {
  for (const auto& volume : catalog_.volumes) volume->inGroup = false;
  const std::vector<std::string> statistics = {
      "List created on     : 05-03-94",
      "Catalog name        : C:\\TEST.CAT",
      "Nr. of volumes      : 0",
      "Nr. of files        : 0",
      "Total used space    : 0",
      "Total free space    : 0",
      "",
  };
  EXPECT_EQ(Run(ReportKind::kVolumeSummary),
            Joined({{"Voldex/PRO Disk Catalog V3.4   Volume Summary Listing", "", ""},
                    statistics,
                    test::kDefaultVolumeHeading,
                    kReportEnd}));
  // No volume heading is expected, as it is written with each volume; the summary and the
  // duplicates write theirs once even with nothing to list.
  EXPECT_EQ(Run(ReportKind::kVolumeContents),
            Joined({{"Voldex/PRO Disk Catalog V3.4  Volume Contents Listing", "", ""},
                    statistics,
                    kReportEnd}));
  EXPECT_EQ(Run(ReportKind::kDuplicateFiles),
            Joined({{"Voldex/PRO Disk Catalog V3.4          Duplicate Files", "", ""},
                    statistics,
                    test::kDefaultFileHeading,
                    kReportEnd}));
}

// Not even the title or the closing lines are written.
TEST_F(CatalogReportTest, AKindOutsideOneToEightWritesNothing) {
  for (const int kind : {0, 9, -1}) {
    EXPECT_TRUE(Run(static_cast<ReportKind>(kind)).empty()) << kind;
  }
}

// One combination of report kind, options and group description, with the lines the head is
// expected to have.
struct StatisticsCase {
  ReportKind kind;
  std::string options;
  std::string groupDescription;
  bool statistics;
  // Looked at only when statistics is true, because the selection line is part of the statistics.
  bool selection;
};

TEST_F(CatalogReportTest, StatisticsOnlyForTheCatalogReportsWithPositionOne) {
  // An empty source for the reports that list a window; the catalog reports are handed it as well.
  const ReportSource window;
  // The "YN..." case shows that position 0 does not turn the statistics on. The selection line
  // needs a group description that is not empty, and the last four kinds have no statistics
  // whatever the options say.
  const std::vector<StatisticsCase> cases = {
      {ReportKind::kVolumeSummary, "XYNNNNNNNNNNN", "", true, false},
      {ReportKind::kVolumeContents, "XYNNNNNNNNNNN", "Group WORK", true, true},
      {ReportKind::kAllFilesSorted, "XYNNNNNNNNNNN", "Group WORK", true, true},
      {ReportKind::kDuplicateFiles, "XYNNNNNNNNNNN", "", true, false},
      {ReportKind::kVolumeSummary, "XNNNNNNNNNNNN", "Group WORK", false, false},
      {ReportKind::kAllFilesSorted, "YNYYYYYYYYYYY", "Group WORK", false, false},
      {ReportKind::kArchiveContents, "XYYYYYYYYYYYY", "Group WORK", false, false},
      {ReportKind::kSelectedArchiveFiles, "XYYYYYYYYYYYY", "Group WORK", false, false},
      {ReportKind::kSelectedFiles, "XYYYYYYYYYYYY", "Group WORK", false, false},
      {ReportKind::kAllArchiveContents, "XYYYYYYYYYYYY", "Group WORK", false, false},
  };
  for (const StatisticsCase& c : cases) {
    context_.groupDescription = c.groupDescription;
    const std::vector<std::string> lines = Run(c.kind, c.options, &window);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3] == "List created on     : 05-03-94", c.statistics)
        << static_cast<int>(c.kind) << " " << c.options;
    // Without statistics, index 5 holds some other line of the report.
    if (!c.statistics) continue;
    EXPECT_EQ(lines[5] == "Selected volumes    : Group WORK", c.selection)
        << static_cast<int>(c.kind);
    // The selection line, when there is one, moves the volume count from index 5 to 6.
    EXPECT_EQ(lines[c.selection ? 6 : 5], "Nr. of volumes      : 2");
  }
}

}  // namespace
}  // namespace voldex
