#include <gtest/gtest.h>

#include <algorithm>

#include "arclist/zip_extra_fields.h"
#include "platform/text/codepage.h"
#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

// How lsar shows the date and time words a member header holds.
enum class StoredTime {
  kZipLocal,  // ZipLocalDate: the DOS date and time words themselves
  kDos,       // the DOS date and time, as a calendar date
  kUnix,      // seconds since 1970 (ARJ for Unix, LZH level 2), listed in
              // local time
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
    for (const std::string_view tool : {"zip", "arj", "jlha", "bsdtar", "python3", "lsar"}) {
      ASSERT_TRUE(ArchiveWorkspace::HasTool(tool));
    }
    workspace_.WriteSampleFiles();
    workspace_.Write("big.bin", PseudoRandomBytes(120000, 3));
    workspace_.Write("stub.bin", ExtractorStub(7000));
    workspace_.WriteLongNamedFiles();
    const std::string deepDirectory = std::string(200, 'd') + "/" + std::string(200, 'e');
    std::filesystem::create_directories(workspace_.dir() / deepDirectory);
    workspace_.Write(deepDirectory + "/deepfile.txt", "deep\n");
    const std::string commands[] = {
        "zip -q -0 STORED.ZIP a.txt b.dat docs/readme.txt",
        "zip -q -9 DEFLATE.ZIP a.txt b.dat docs/readme.txt",
        "zip -q INNER.ZIP a.txt docs/readme.txt && cat stub.bin INNER.ZIP > SFX.ZIP && "
        "zip -q -A SFX.ZIP",
        "zip -q -s 64k SPAN.ZIP big.bin a.txt && cp SPAN.z01 DISK1.ZIP",
        // Members whose local headers leave their sizes to a data
        // descriptor or to a ZIP64 field.
        "zip -q -fd DESCR.ZIP a.txt b.dat docs/readme.txt",
        "zip -q - a.txt b.dat docs/readme.txt | cat > PIPE.ZIP",
        "cat a.txt | zip -q STDIN.ZIP -",
        "zip -q -P secret CRYPT.ZIP a.txt b.dat docs/readme.txt",
        "bsdtar --format zip -cf BSDTAR.ZIP a.txt b.dat docs",
        "zip -q PLAIN.ZIP a.txt b.dat docs/readme.txt",
        "zip -q -fz Z64.ZIP a.txt b.dat docs/readme.txt",
        "zip -q -fz - a.txt b.dat docs/readme.txt | cat > Z64PIPE.ZIP",
        "python3 -c \"" + std::string(kPythonZips) + "\"",
        "zip -q DEEP.ZIP " + deepDirectory + "/deepfile.txt a.txt",
        "arj a -2d -y DOS.ARJ a.txt b.dat docs/readme.txt",
        "arj a -y UNIX.ARJ a.txt b.dat docs/readme.txt",
        // ARJ for Unix keeps the owner in an extended header of each member.
        "arj a -2o -y OWNER.ARJ a.txt b.dat docs/readme.txt",
        "arj a -2d -v50k -y MV.ARJ big.bin a.txt",
        "arj a -y DEEP.ARJ " + deepDirectory + "/deepfile.txt a.txt",
        "jlha a0 LEVEL0.LZH a.txt b.dat docs/readme.txt",
        "jlha a1 LEVEL1.LZH a.txt b.dat docs/readme.txt",
        "jlha a LEVEL2.LZH a.txt b.dat docs/readme.txt",
        // Names longer than 8.3, in directories, and not ASCII.
        "zip -q LONG.ZIP '" + std::string(kLongName) + "' '" + std::string(kAccentedPath) +
            "' docs/readme.txt",
        "arj a -y LONG.ARJ '" + std::string(kLongName) + "' '" + std::string(kAccentedPath) + "'",
        "jlha a LONG.LZH '" + std::string(kLongName) + "' '" + std::string(kAccentedPath) + "'",
        "jlha a1 LONG1.LZH '" + std::string(kLongName) + "' docs/readme.txt",
        "python3 -c \"" + std::string(kHugeZipScript) + "\"",
    };
    for (const std::string& command : commands) ASSERT_EQ(workspace_.Run(command), 0) << command;
    workspace_.Write("BACKSL.ZIP", ReplaceAll(workspace_.Read("DEFLATE.ZIP"), "docs/readme.txt",
                                              "docs\\readme.txt"));
    workspace_.Write("EXT.ARJ", WithMainExtendedHeader(workspace_.Read("DOS.ARJ"), "EXTENDED"));
  }

  // Python's zipfile: written to a stream it cannot seek (as Java's jar
  // writes), with a directory and a UTF-8 name; and with ZIP64 forced.
  static constexpr std::string_view kPythonZips =
      "import zipfile\n"
      "class Stream:\n"
      "  def __init__(self, f): self.f = f\n"
      "  def write(self, b): return self.f.write(b)\n"
      "  def flush(self): pass\n"
      "with open('PYSTREAM.ZIP', 'wb') as f:\n"
      "  with zipfile.ZipFile(Stream(f), 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    z.write('a.txt'); z.write('docs', 'docs'); z.write('b.dat', 'docs/caf\\u00e9.dat')\n"
      "with zipfile.ZipFile('PY64.ZIP', 'w') as z:\n"
      "  with z.open('a.txt', 'w', force_zip64=True) as w: w.write(b'hello world')\n"
      "  z.write('b.dat')\n";

  // The library's listing of the fixture against lsar's, member for member.
  void ExpectAgreement(const Fixture& fixture) {
    SCOPED_TRACE(fixture.archive);
    auto lsar = workspace_.Lsar(fixture.lsarArchive);
    ASSERT_TRUE(lsar.has_value()) << "lsar cannot read " << fixture.lsarArchive;
    // Directories are no members.
    std::erase_if(*lsar, [](const LsarMember& member) { return member.Has("XADIsDirectory"); });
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
      // Names are listed without their directory, in the Windows code page.
      std::string name = platform::Utf8ToCp1252(expected.Text("XADFileName"), '_');
      name.erase(0, name.find_last_of("/\\") + 1);
      EXPECT_EQ(listed.PaddedName(), PaddedMemberName(name));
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
          EXPECT_EQ(listed.DosDateTime(),
                    ScopedTestTimeZone::LocalDosDateTime(expected.UnixTime()));
          break;
      }
      total += listed.originalSize;
    }
    EXPECT_EQ(records[0].packedSize, members.size());
    EXPECT_EQ(records[0].originalSize, total);
  }

  ArchiveWorkspace workspace_;
  // Away from UTC, so that times kept as seconds since 1970 must be listed
  // in local time to agree.
  ScopedTestTimeZone timeZone_;
};

TEST_F(LsarAgreementTest, ZipArchives) {
  const Fixture fixtures[] = {
      {"STORED.ZIP", "STORED.ZIP", StoredTime::kZipLocal},
      {"DEFLATE.ZIP", "DEFLATE.ZIP", StoredTime::kZipLocal},
      {"BACKSL.ZIP", "BACKSL.ZIP", StoredTime::kZipLocal},
      {"SFX.ZIP", "SFX.ZIP", StoredTime::kZipLocal},
      {"DISK1.ZIP", "SPAN.ZIP", StoredTime::kZipLocal, true},
      {"DEEP.ZIP", "DEEP.ZIP", StoredTime::kZipLocal},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

// Regression: a member whose sizes follow its data listed alone with a packed
// size of 0, and a ZIP64 archive listed nothing.
TEST_F(LsarAgreementTest, ZipMembersWithSizesAfterTheirDataOrInZip64Fields) {
  const Fixture fixtures[] = {
      {"DESCR.ZIP", "DESCR.ZIP", StoredTime::kZipLocal},
      {"PIPE.ZIP", "PIPE.ZIP", StoredTime::kZipLocal},
      {"STDIN.ZIP", "STDIN.ZIP", StoredTime::kZipLocal},
      {"CRYPT.ZIP", "CRYPT.ZIP", StoredTime::kZipLocal},
      {"BSDTAR.ZIP", "BSDTAR.ZIP", StoredTime::kZipLocal},
      {"PYSTREAM.ZIP", "PYSTREAM.ZIP", StoredTime::kZipLocal},
      // lsar gives up on zip's ZIP64 archives after their first member; they
      // hold what the archive of the same files written the same way holds.
      {"Z64.ZIP", "PLAIN.ZIP", StoredTime::kZipLocal},
      {"Z64PIPE.ZIP", "PIPE.ZIP", StoredTime::kZipLocal},
      {"PY64.ZIP", "PY64.ZIP", StoredTime::kZipLocal},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

// Regression: Unix archives listed their seconds as DOS words, and extended
// headers (the main header's chain, ARJ for Unix's owner) ended the walk.
TEST_F(LsarAgreementTest, ArjArchives) {
  const Fixture fixtures[] = {
      {"DOS.ARJ", "DOS.ARJ", StoredTime::kDos},
      {"UNIX.ARJ", "UNIX.ARJ", StoredTime::kUnix},
      // lsar stops at extended headers, which arj itself reads; these
      // archives hold what the archive of the same files without them holds.
      {"OWNER.ARJ", "UNIX.ARJ", StoredTime::kUnix},
      {"EXT.ARJ", "DOS.ARJ", StoredTime::kDos},
      {"MV.ARJ", "MV.ARJ", StoredTime::kDos},
      {"MV.A01", "MV.A01", StoredTime::kDos},
      {"MV.A02", "MV.A02", StoredTime::kDos},
      {"DEEP.ARJ", "DEEP.ARJ", StoredTime::kUnix},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

// Regression: level 2 (jlha's default) listed nothing, and level 1 counted
// its extended headers in the packed size.
TEST_F(LsarAgreementTest, LzhArchives) {
  const Fixture fixtures[] = {
      {"LEVEL0.LZH", "LEVEL0.LZH", StoredTime::kDos},
      {"LEVEL1.LZH", "LEVEL1.LZH", StoredTime::kDos},
      {"LEVEL2.LZH", "LEVEL2.LZH", StoredTime::kUnix},
  };
  for (const Fixture& fixture : fixtures) ExpectAgreement(fixture);
}

// Whether an archive keeps its members' times as seconds since 1970 for the
// companion to hold, or DOS words only.
enum class WholeTime { kUnix, kDosOnly };

struct WholeFixture {
  std::string_view archive;
  WholeTime time;
  // Records hold names in the Windows code page: ZIP's converted from
  // UTF-8, jlha's stored so; arj keeps the UTF-8 bytes it was given.
  bool recordsInCodePage = false;
};

// The companion's whole paths, 64-bit sizes and Unix times against lsar's,
// and its 25-byte records as before: the padded 8.3 names, saturated sizes.
TEST_F(LsarAgreementTest, TheCompanionHoldsWholePathsSizesAndTimes) {
  const WholeFixture fixtures[] = {
      {"LONG.ZIP", WholeTime::kUnix, true},
      {"HUGE.ZIP", WholeTime::kDosOnly, true},
      {"PY64.ZIP", WholeTime::kDosOnly, true},
      {"DEEP.ZIP", WholeTime::kUnix, true},
      {"UNIX.ARJ", WholeTime::kUnix},
      {"LONG.ARJ", WholeTime::kUnix},
      {"DOS.ARJ", WholeTime::kDosOnly},
      {"LEVEL0.LZH", WholeTime::kDosOnly},
      // jlha's level 1 keeps the directory in an extended header, the time
      // as DOS words.
      {"LONG1.LZH", WholeTime::kDosOnly},
      {"LEVEL2.LZH", WholeTime::kUnix},
      {"LONG.LZH", WholeTime::kUnix, true},
  };
  for (const WholeFixture& fixture : fixtures) {
    SCOPED_TRACE(fixture.archive);
    auto lsar = workspace_.Lsar(fixture.archive);
    ASSERT_TRUE(lsar.has_value());
    std::erase_if(*lsar, [](const LsarMember& member) { return member.Has("XADIsDirectory"); });
    const std::optional<arclist::ArchiveDetail> detail = workspace_.ViewDetail(fixture.archive);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->path,
              workspace_.dir().filename().string() + "/" + std::string(fixture.archive));
    const std::vector<ListedRecord> records = DecodeRecords(workspace_.Read("WHOLE.ACT"));
    ASSERT_EQ(detail->members.size(), lsar->size());
    ASSERT_EQ(records.size(), lsar->size() + 1);
    for (std::size_t i = 0; i < lsar->size(); ++i) {
      const LsarMember& expected = (*lsar)[i];
      const arclist::MemberDetail& member = detail->members[i];
      SCOPED_TRACE(expected.Text("XADFileName"));
      EXPECT_EQ(member.path, expected.Text("XADFileName"));
      EXPECT_EQ(member.originalSize, expected.Number("XADFileSize"));
      EXPECT_EQ(member.packedSize, expected.Number("XADCompressedSize"));
      if (fixture.time == WholeTime::kUnix) {
        EXPECT_EQ(member.modified, expected.UnixTime());
      } else {
        EXPECT_EQ(member.modified, std::nullopt);
      }
      EXPECT_FALSE(member.method.empty());
      // The record keeps to its 8.3 name and 32-bit fields.
      EXPECT_EQ(
          records[i + 1].PaddedName(),
          PaddedMemberName(fixture.recordsInCodePage ? platform::Utf8ToCp1252(member.path, '_')
                                                     : member.path));
      EXPECT_EQ(records[i + 1].originalSize, arclist::SaturatedSize(member.originalSize));
    }
  }
}

}  // namespace
}  // namespace voldex::test
