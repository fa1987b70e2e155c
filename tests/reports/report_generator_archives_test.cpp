/*
 * Checks the archive contents report line by line, from listings made in two ways. Three tests zip
 * two files on a mapped disk, catalogue it so that its listing is written to C:\ARCS, and then run
 * the report, in that order. The test of long listings writes the bytes of the listing itself and
 * gives its name to a volume. The report reads the .ACT file that a volume names, and its lines
 * are compared with their blanks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "reports/generator/report_generator.h"
#include "scan/cataloguing.h"
#include "tests/reports/report_generator_fixture.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;

using test::Joined;
using test::kReportEnd;

constexpr std::string_view kTitle = "Voldex/PRO Disk Catalog V3.4      Archive Contents   ";

// Lets a cataloguing run to its end unattended: it agrees to a recatalogue and does not cancel.
class SilentEvents : public CataloguingEvents {
 public:
  void Progress(std::string_view) override {}
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }
};

// A disk in T: holding TOOLS.ZIP (README.TXT and SETUP.EXE, stored, dated
// 17 May 2020), catalogued with its archives into C:\ARCS.
class ArchiveReportTest : public test::ReportTest {
 protected:
  // The listing directory must exist before the cataloguing writes into it, and T: must be mapped
  // before CatalogueDrive is asked for it.
  ArchiveReportTest() {
    fs::create_directories(home_.DriveC() / "ARCS");
    platform::dos::Drive drive = test::DriveAt('T', disk_.path());
    drive.label = "TOOLSDISK";
    platform::dos::Drives().Map(drive);
  }

  void ZipTools() const {
    disk_.WriteFile("staging/README.TXT", "read me\n");
    disk_.WriteFile("staging/SETUP.EXE", std::string(3000, 'x'));
    // TZ=UTC on both commands makes touch and zip agree on the day, as a zip entry holds local
    // time. -0 stores without compression, -X leaves out extra attributes, and the staging
    // directory is removed so that TOOLS.ZIP is what remains on the disk.
    const std::string command = "cd '" + (disk_.path() / "staging").string() +
                                "' && TZ=UTC touch -d '2020-05-17 10:20:30' README.TXT SETUP.EXE" +
                                " && TZ=UTC zip -q -X -0 ../TOOLS.ZIP README.TXT SETUP.EXE" +
                                " && cd .. && rm -r staging";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // The reference is to a volume held by catalog_. Its free bytes are set to 5,000,000, which the
  // report shows as 5000.
  Volume& Catalogue() {
    CatalogueOptions options;
    options.archiveDirectory = context_.archiveDirectory;
    options.use4Dos = false;
    SilentEvents events;
    NoCatalogViews views;
    const CatalogueResult result = CatalogueDrive(catalog_, 'T', options, events, views, 0);
    EXPECT_EQ(result.outcome, CatalogueOutcome::kInserted);
    EXPECT_FALSE(result.volume->ListingName().empty());
    // What the host disk has free differs from run to run.
    result.volume->SetFreeBytes(5'000'000);
    return *result.volume;
  }

  fs::path ListingHostPath(const Volume& volume) const {
    return home_.DriveC() / "ARCS" / (std::string(volume.ListingName()) + ".ACT");
  }

  test::ScopedVoldexHome home_;
  test::FixedClock clock_{test::kToday};
  test::ScriptedMessageBox boxes_;
  test::TempDir disk_;
};

TEST_F(ArchiveReportTest, ListsEachArchiveWithItsMembersUnderItsVolume) {
  ZipTools();
  Catalogue();
  EXPECT_EQ(Run(ReportKind::kAllArchiveContents),
            Joined({{std::string(kTitle), "", ""},
                    test::kDefaultVolumeHeading,
                    {
                        "TOOLSDISK               5000      1  ",
                        "",
                        // Only the first member shows the archive's name.
                        "TOOLS    ZIP : README   TXT       8  17-05-20  ",
                        "               SETUP    EXE    3000  17-05-20  ",
                        "",
                    },
                    kReportEnd}));
}

TEST_F(ArchiveReportTest, MemberColumnsFollowPositionsEightAndNine) {
  ZipTools();
  Catalogue();
  // Counted from 0, a Y at position 8 turns on the sizes and at 9 the dates; here both are N. The
  // first member is at index 7: three title lines, two of heading, the volume and a blank come
  // before it.
  const std::vector<std::string> bare = Run(ReportKind::kAllArchiveContents, "XNNNNNNNNNNNN");
  ASSERT_EQ(bare.size(), 3u + 3u + 4u + 4u);
  EXPECT_EQ(bare[7], "TOOLS    ZIP : README   TXT");
  EXPECT_EQ(bare[8], "               SETUP    EXE");
  const std::vector<std::string> dates = Run(ReportKind::kAllArchiveContents, "XNNNNNNNNYNNN");
  ASSERT_EQ(dates.size(), bare.size());
  EXPECT_EQ(dates[7], "TOOLS    ZIP : README   TXT17-05-20  ");
}

TEST_F(ArchiveReportTest, AListingThatCannotBeOpenedIsNamedAndTheReportGoesOn) {
  Volume& missing = AddVolume("MISSING", 999);
  // A listing name with no file behind it gives the error line; OUTSIDE has a name too but is not
  // in the group, so it is left out without one.
  missing.SetListingName("F1234567");
  AddVolume("NOARCHIVES");  // no listing: left out entirely
  Volume& outside = AddVolume("OUTSIDE");
  outside.SetListingName("F7654321");
  outside.inGroup = false;
  ZipTools();
  const Volume& tools = Catalogue();
  const std::vector<std::string> lines = Run(ReportKind::kAllArchiveContents, "XNNNNNNNNNNNN");
  EXPECT_EQ(lines, Joined({{
                               std::string(kTitle),
                               "",
                               "",
                               "Volume       ",
                               "-----------  ",
                               "MISSING      ",
                               "** unable to open file C:\\ARCS\\F1234567.ACT",
                               "Volume       ",
                               "-----------  ",
                               "TOOLSDISK    ",
                               "",
                               "TOOLS    ZIP : README   TXT",
                               "               SETUP    EXE",
                               "",
                           },
                           kReportEnd}));
  EXPECT_TRUE(fs::exists(ListingHostPath(tools)));
}

// A listing written record by record: the volume record, then archives of
// 700 and 2 members, so that the first archive's members cross the end of
// the first block of 600 records.
TEST_F(ArchiveReportTest, ReadsListingsLongerThanOneBlock) {
  // Builds one record of 25 bytes: the kind at 0, the name from 1 and the size at 21 to 24, lowest
  // byte first, so 3000 becomes B8 0B 00 00. A short name leaves zero bytes after it.
  const auto record = [](char kind, std::string_view name, std::uint32_t original) {
    std::string bytes(25, '\0');
    bytes[0] = kind;
    bytes.replace(1, name.size(), name);
    for (int i = 0; i < 4; ++i) bytes[21 + i] = static_cast<char>(original >> (8 * i));
    return bytes;
  };
  // The two records here push member i to record i + 2, counted from 0, so M1598 is the first to
  // fall into the second block.
  std::string listing = record('V', "BIGDISK", 0) + record('A', "BIG     ZIP", 0);
  for (int i = 0; i < 700; ++i) {
    listing +=
        record('F', "M" + std::to_string(1000 + i) + "   DAT", static_cast<std::uint32_t>(i));
  }
  listing += record('A', "SMALL   ARJ", 0) + record('F', "LAST    TXT", 7) + record('F', "X", 8);
  test::WriteHostFile(home_.DriveC() / "ARCS" / "FBIG.ACT", listing);
  AddVolume("BIGDISK").SetListingName("FBIG");

  const std::vector<std::string> lines = Run(ReportKind::kAllArchiveContents, "XNNNNNNNYNNNN");
  ASSERT_EQ(lines.size(), 3u + 3u + 1u + 700u + 1u + 2u + 1u + 4u);
  EXPECT_EQ(lines[7], "BIG      ZIP : M1000    DAT       0  ");
  for (int i = 1; i < 700; ++i) {
    std::string size = std::to_string(i);
    size.insert(0, 8 - size.size(), ' ');
    ASSERT_EQ(lines[7 + i],
              "               M" + std::to_string(1000 + i) + "    DAT" + size + "  ");
  }
  // Members fill indexes 7 to 706, so the blank is at 707 and the second archive follows at 708.
  EXPECT_EQ(lines[707], "");
  EXPECT_EQ(lines[708], "SMALL    ARJ : LAST     TXT       7  ");
  EXPECT_EQ(lines[709], "               X                  8  ");
  EXPECT_EQ(lines[710], "");
}

}  // namespace
}  // namespace voldex
