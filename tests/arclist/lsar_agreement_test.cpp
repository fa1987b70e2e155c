#include <gtest/gtest.h>

#include <algorithm>

#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

// How lsar shows the date and time words a member header holds.
enum class StoredTime {
  kZipLocal,  // ZipLocalDate: the DOS date and time words themselves
  kDos,       // the DOS date and time, as a calendar date
  kUnix,      // ARJ for Unix keeps seconds since 1970 in the same four bytes
};

struct Fixture {
  std::string_view archive;  // listed by VIEWARCHIVE
  std::string_view lsarArchive;
  StoredTime time;
  // A spanned set's first part lists the first of the set's members.
  bool firstPartOfASet = false;
};

class LsarAgreementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string_view tool : {"zip", "arj", "lsar"}) {
      ASSERT_TRUE(ArchiveWorkspace::HasTool(tool));
    }
    workspace_.WriteSampleFiles();
    workspace_.Write("big.bin", PseudoRandomBytes(120000, 3));
    workspace_.Write("stub.bin", ExtractorStub(7000));
    const std::string_view commands[] = {
        "zip -q -0 STORED.ZIP a.txt b.dat docs/readme.txt",
        "zip -q -9 DEFLATE.ZIP a.txt b.dat docs/readme.txt",
        "zip -q INNER.ZIP a.txt docs/readme.txt && cat stub.bin INNER.ZIP > SFX.ZIP && "
        "zip -q -A SFX.ZIP",
        "zip -q -s 64k SPAN.ZIP big.bin a.txt && cp SPAN.z01 DISK1.ZIP",
        "arj a -2d -y DOS.ARJ a.txt b.dat docs/readme.txt",
        "arj a -y UNIX.ARJ a.txt b.dat docs/readme.txt",
        "arj a -2d -v50k -y MV.ARJ big.bin a.txt",
    };
    for (const std::string_view command : commands)
      ASSERT_EQ(workspace_.Run(command), 0) << command;
    workspace_.Write("BACKSL.ZIP", ReplaceAll(workspace_.Read("DEFLATE.ZIP"), "docs/readme.txt",
                                              "docs\\readme.txt"));
    workspace_.Write("EXT.ARJ", WithMainExtendedHeader(workspace_.Read("DOS.ARJ"), "EXTENDED"));
  }

  // The library's listing of the fixture against lsar's, member for member.
  void ExpectAgreement(const Fixture& fixture) {
    SCOPED_TRACE(fixture.archive);
    const auto lsar = workspace_.Lsar(fixture.lsarArchive);
    ASSERT_TRUE(lsar.has_value()) << "lsar cannot read " << fixture.lsarArchive;
    std::filesystem::remove(workspace_.dir() / "LIST.ACT");
    const auto records = workspace_.View(fixture.archive);
    ASSERT_FALSE(records.empty());
    const std::vector<ListedRecord> members(records.begin() + 1, records.end());
    if (fixture.firstPartOfASet) {
      ASSERT_LE(members.size(), lsar->size());
    } else {
      ASSERT_EQ(members.size(), lsar->size());
    }

    std::uint32_t total = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const LsarMember& expected = (*lsar)[i];
      const ListedRecord& listed = members[i];
      SCOPED_TRACE(expected.Text("XADFileName"));
      EXPECT_EQ(listed.PaddedName(), PaddedMemberName(expected.Text("XADFileName")));
      EXPECT_EQ(listed.originalSize, expected.Number("XADFileSize"));
      EXPECT_EQ(listed.packedSize, expected.Number("XADCompressedSize"));
      switch (fixture.time) {
        case StoredTime::kZipLocal:
          EXPECT_EQ(listed.DosDateTime(), expected.Number("ZipLocalDate"));
          break;
        case StoredTime::kDos:
          EXPECT_EQ(listed.DosDateTime(), expected.DosDateTime());
          break;
        case StoredTime::kUnix:
          EXPECT_EQ(listed.DosDateTime(), expected.UnixTime());
          break;
      }
      total += listed.originalSize;
    }
    EXPECT_EQ(records[0].packedSize, members.size());
    EXPECT_EQ(records[0].originalSize, total);
  }

  ArchiveWorkspace workspace_;
};

TEST_F(LsarAgreementTest, ZipArchives) {
  const Fixture fixtures[] = {
      {"STORED.ZIP", "STORED.ZIP", StoredTime::kZipLocal},
      {"DEFLATE.ZIP", "DEFLATE.ZIP", StoredTime::kZipLocal},
      {"BACKSL.ZIP", "BACKSL.ZIP", StoredTime::kZipLocal},
      {"SFX.ZIP", "SFX.ZIP", StoredTime::kZipLocal},
      {"DISK1.ZIP", "SPAN.ZIP", StoredTime::kZipLocal, true},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

TEST_F(LsarAgreementTest, ArjArchives) {
  const Fixture fixtures[] = {
      {"DOS.ARJ", "DOS.ARJ", StoredTime::kDos}, {"UNIX.ARJ", "UNIX.ARJ", StoredTime::kUnix},
      {"EXT.ARJ", "EXT.ARJ", StoredTime::kDos}, {"MV.ARJ", "MV.ARJ", StoredTime::kDos},
      {"MV.A01", "MV.A01", StoredTime::kDos},   {"MV.A02", "MV.A02", StoredTime::kDos},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

}  // namespace
}  // namespace voldex::test
