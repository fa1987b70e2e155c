#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/lzh_reader.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::ReadLzh;

// The sample files archived by jlha with the header level of the parameter.
class JlhaArchiveTest : public SampleArchiveTest, public ::testing::WithParamInterface<int> {
 protected:
  JlhaArchiveTest()
      : SampleArchiveTest(
            "jlha", "jlha a" + std::to_string(GetParam()) + " T.LZH a.txt b.dat docs/readme.txt",
            "T.LZH", ReadLzh) {}
};
class JlhaLevels0And1Test : public JlhaArchiveTest {};
class JlhaLevel2Test : public JlhaArchiveTest {};
INSTANTIATE_TEST_SUITE_P(HeaderLevels, JlhaLevels0And1Test, ::testing::Values(0, 1));
INSTANTIATE_TEST_SUITE_P(HeaderLevel, JlhaLevel2Test, ::testing::Values(2));

TEST_P(JlhaLevels0And1Test, ListsTheMembersAsLsarDoes) {
  const std::vector<LsarMember> expected =
      workspace_.Lsar("T.LZH").value_or(std::vector<LsarMember>{});
  ASSERT_EQ(expected.size(), kSamplePaddedNames.size());
  const ReaderRun run = Read(archive_);
  EXPECT_EQ(run.scanStatus, kScanOk);
  const std::vector<ListedMember> listed = Listed(run);
  ASSERT_EQ(listed.size(), expected.size());
  std::uint32_t headerStart = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Level 1 has extended headers between the base header and the data,
    // counted in its compressed size but not in the packed size listed
    // (regression: they were); level 0 has none.
    const auto dataStart = static_cast<std::uint32_t>(expected[i].Number("XADDataOffset"));
    const std::uint32_t extendedHeaders =
        dataStart - (headerStart + 2 + static_cast<std::uint8_t>(archive_.at(headerStart)));
    EXPECT_EQ(extendedHeaders == 0, GetParam() == 0);
    EXPECT_EQ(listed[i], ListedFromLsar(expected[i]));
    headerStart = dataStart + static_cast<std::uint32_t>(expected[i].Number("XADCompressedSize"));
  }
}

// The next header starts where a member's data ends, and its missing bytes
// read as the closing zero.
TEST_P(JlhaLevels0And1Test, CutArchivesListOnlyWhenCutBetweenMembers) {
  ExpectCutsListOnlyAtHeaders(0);
}

// Regression: level 2 headers (jlha's default) were walked with the level
// 0/1 layout and ran past the end of the file. A level 2 header starts with
// a 16-bit size of the whole header, keeps seconds since 1970 (listed in
// local time) and the name in an extended header.
TEST_P(JlhaLevel2Test, ListsTheMembersAsLsarDoes) {
  const ScopedTestTimeZone zone;
  ASSERT_EQ(workspace_.Run("jlha a ONE.LZH a.txt"), 0);
  for (const std::string name : {"T.LZH", "ONE.LZH"}) {
    const std::vector<LsarMember> expected =
        workspace_.Lsar(name).value_or(std::vector<LsarMember>{});
    ASSERT_FALSE(expected.empty()) << name;
    const std::string archive = workspace_.Read(name);
    ASSERT_EQ(archive.at(20), '\x02') << name << " is not level 2";
    const ReaderRun run = Read(archive);
    EXPECT_EQ(run.scanStatus, kScanOk) << name;
    const std::vector<ListedMember> listed = Listed(run);
    ASSERT_EQ(listed.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ListedMember want = ListedFromLsar(expected[i]);
      const std::uint32_t local = ScopedTestTimeZone::LocalDosDateTime(expected[i].UnixTime());
      want.date = static_cast<std::uint16_t>(local >> 16);
      want.time = static_cast<std::uint16_t>(local);
      EXPECT_EQ(listed[i], want) << name;
    }
  }
}

// Each cut lists the members before it, as at levels 0 and 1.
TEST_P(JlhaLevel2Test, CutArchivesListOnlyWhenCutBetweenMembers) {
  ExpectCutsListOnlyAtHeaders(0);
}

TEST(LzhReaderTest, TwoTwelveCharacterNamesEndAtTheClosingZero) {
  const std::string members =
      LzhHeader("-lh5-", "LONGNAME.TXT", 4, 10, DosDate(1994, 6, 1), DosTime(12, 30, 44)) + "data" +
      LzhHeader("-lh1-", "SHORTER1.DAT", 2, 2, DosDate(1993, 1, 2), DosTime(8, 0, 0)) + "xy";
  const std::vector<ListedMember> expected = {
      {"LONGNAMETXT", DosDate(1994, 6, 1), DosTime(12, 30, 44), 10, 4},
      {"SHORTER1DAT", DosDate(1993, 1, 2), DosTime(8, 0, 0), 2, 2},
  };
  // The closing zero, none at all (the end of the file reads as zero), and
  // bytes after the zero that are never read.
  const std::string zero(1, '\0');
  ArchiveWorkspace workspace;
  for (const std::string& ending : {zero, std::string(), zero + PseudoRandomBytes(300, 1)}) {
    const ReaderRun run = RunReaderOn(ReadLzh, workspace, members + ending);
    EXPECT_EQ(run.scanStatus, kScanOk) << ending.size();
    EXPECT_EQ(Listed(run), expected) << ending.size();
  }
}

TEST(LzhReaderTest, DirectoriesInNamesAreDropped) {
  ArchiveWorkspace workspace;
  const std::string archive = LzhHeader("-lh0-", "SRC\\UTIL/IO.C", 1, 1, 0, 0) + "c";
  const ReaderRun run = RunReaderOn(ReadLzh, workspace, archive);
  EXPECT_EQ(PaddedNames(run.members), std::vector<std::string>{"IO      C  "});
}

// A compressed size that takes the next header past 4 GiB must not wrap
// round to the start of the archive, to the header itself or behind it:
// the walk would never end.
TEST(LzhReaderTest, ASizeThatWouldWrapPastFourGigabytesEndsWithEndOfFile) {
  const std::string first = LzhHeader("-lh0-", "A.TXT", 1, 1, 0, 0) + "a";
  const auto second = static_cast<std::uint32_t>(first.size());
  const std::uint32_t headerBytes = static_cast<std::uint8_t>(first[0]) + 2;
  ArchiveWorkspace workspace;
  // Each target is where the 32-bit sum for the second header lands.
  for (const std::uint32_t target : {0u, second - 1, second}) {
    const std::uint32_t packed = target - second - headerBytes;
    const ReaderRun run =
        RunReaderOn(ReadLzh, workspace, first + LzhHeader("-lh0-", "B.TXT", packed, 1, 0, 0) + "b");
    EXPECT_EQ(run.scanStatus, kScanEndOfFile) << target;
    EXPECT_EQ(run.memberCount, 2) << target;
  }
}

TEST(LzhReaderTest, GarbageEndsTheWalk) {
  ArchiveWorkspace workspace;
  for (const std::size_t length : {0u, 1u, 21u, 276u, 277u, 278u, 4096u, 70000u}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      const ReaderRun run = RunReaderOn(ReadLzh, workspace, PseudoRandomBytes(length, seed));
      EXPECT_TRUE(run.scanStatus == kScanOk || run.scanStatus == kScanEndOfFile)
          << length << " " << seed;
    }
  }
}

}  // namespace
}  // namespace voldex::test
