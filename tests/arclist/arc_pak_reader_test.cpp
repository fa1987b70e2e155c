#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arclist/arc_pak_reader.h"
#include "arclist/archive_state.h"
#include "arclist/lzh_reader.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::ReadArcPak;
using arclist::ReadLzh;

constexpr std::uint32_t kHeaderLength = 29;
constexpr std::uint32_t kOldHeaderLength = 25;
const std::string kEndMarker("\x1A\x00", 2);

std::vector<ListedMember> ListedByLsar(const ArchiveWorkspace& workspace, std::string_view name) {
  std::vector<ListedMember> members;
  for (const LsarMember& member : workspace.Lsar(name).value_or(std::vector<LsarMember>{})) {
    members.push_back(ListedFromLsar(member));
  }
  return members;
}

class ArcArchiveTest : public SampleArchiveTest {
 protected:
  ArcArchiveTest()
      : SampleArchiveTest("arc", "arc a T.ARC a.txt b.dat docs/readme.txt", "T.ARC", ReadArcPak) {}
};

TEST_F(ArcArchiveTest, ListsTheMembersAsLsarDoes) {
  const ReaderRun run = Read(archive_);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(PaddedNames(run.members), kSamplePaddedNames);
  EXPECT_EQ(Listed(run), ListedByLsar(workspace_, "T.ARC"));
}

// The next header starts where a member's data ends; cut just after its
// marker, the missing method reads as the end marker.
TEST_F(ArcArchiveTest, CutArchivesListOnlyWhenCutBetweenMembers) {
  ExpectCutsListOnlyAtHeaders(1);
}

// Method 1 headers are four bytes shorter and carry no original size: the
// member's data begins where the original size would be.
TEST(ArcPakReaderTest, OldHeaderTakesThePackedSizeAsOriginalAndFindsTheNextMember) {
  const std::string archive =
      ArcHeader(1, "OLD.TXT", 5, 0, DosDate(1986, 3, 4), DosTime(10, 20, 30)) + "hello" +
      ArcHeader(2, "NEXT.TXT", 3, 3, DosDate(1988, 5, 6), DosTime(1, 2, 4)) + "abc" + kEndMarker;
  ASSERT_EQ(archive.size(), kOldHeaderLength + 5 + kHeaderLength + 3 + 2);
  ArchiveWorkspace workspace;
  workspace.Write("X.ARC", archive);

  const ReaderRun run = RunReader(ReadArcPak, workspace.DosPath("X.ARC"));
  EXPECT_EQ(run.scanStatus, kScanOk);
  const std::vector<ListedMember> expected = {
      {"OLD     TXT", DosDate(1986, 3, 4), DosTime(10, 20, 30), 5, 5},
      {"NEXT    TXT", DosDate(1988, 5, 6), DosTime(1, 2, 4), 3, 3},
  };
  EXPECT_EQ(Listed(run), expected);
  EXPECT_EQ(ListedByLsar(workspace, "X.ARC"), expected);
}

TEST(ArcPakReaderTest, PakMembersEndAtTheEndMarkerAndWhatFollowsIsNotRead) {
  // Stored, crushed and distilled members; after the marker a header whose
  // size would run beyond the end if it were read.
  const std::string members =
      ArcHeader(2, "STORED.TXT", 5, 5, DosDate(1991, 1, 2), DosTime(3, 4, 6)) + "hello" +
      ArcHeader(10, "CRUSHED.DAT", 3, 9, DosDate(1992, 7, 8), DosTime(9, 10, 12)) + "xyz" +
      ArcHeader(11, "DISTILL.BIN", 2, 7, DosDate(1990, 11, 12), DosTime(13, 14, 16)) + "pq";
  const std::string ghost = ArcHeader(2, "GHOST.TXT", 0xFFFFFF, 1, 0, 0);
  ArchiveWorkspace workspace;
  workspace.Write("X.PAK", members + kEndMarker + ghost + PseudoRandomBytes(100, 3));

  const ReaderRun run = RunReader(ReadArcPak, workspace.DosPath("X.PAK"));
  EXPECT_EQ(run.scanStatus, kScanOk);
  const std::vector<ListedMember> expected = {
      {"STORED  TXT", DosDate(1991, 1, 2), DosTime(3, 4, 6), 5, 5},
      {"CRUSHED DAT", DosDate(1992, 7, 8), DosTime(9, 10, 12), 9, 3},
      {"DISTILL BIN", DosDate(1990, 11, 12), DosTime(13, 14, 16), 7, 2},
  };
  EXPECT_EQ(Listed(run), expected);
  EXPECT_EQ(ListedByLsar(workspace, "X.PAK"), expected);
}

TEST(ArcPakReaderTest, NameEndsAtItsFirstNulWithinThirteenBytes) {
  ArchiveWorkspace workspace;
  const ReaderRun run = RunReaderOn(ReadArcPak, workspace,
                                    ArcHeader(2, std::string("A.B\0JUNK.XYZ", 12), 0, 0, 0, 0) +
                                        ArcHeader(2, "TWELVE12.TXT", 0, 0, 0, 0) + kEndMarker);
  EXPECT_EQ(PaddedNames(run.members), (std::vector<std::string>{"A       B  ", "TWELVE12TXT"}));
}

// A header that does not start with the marker is the end of the archive:
// what came before it is listed, and a file that starts with one has none.
TEST(ArcPakReaderTest, DamagedHeaderEndsTheWalkNormally) {
  const std::string first = ArcHeader(2, "FIRST.TXT", 1, 1, 0, 0) + "1";
  std::string damaged = ArcHeader(2, "SECOND.TXT", 1, 1, 0, 0) + "2";
  damaged[0] = '\x1B';
  ArchiveWorkspace workspace;
  ReaderRun run = RunReaderOn(ReadArcPak, workspace, first + damaged + kEndMarker);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(PaddedNames(run.members), std::vector<std::string>{"FIRST   TXT"});

  run = RunReaderOn(ReadArcPak, workspace, damaged + first + kEndMarker);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(run.memberCount, 0);
}

TEST(ArcPakReaderTest, SizeBeyondTheEndGivesEndOfFile) {
  const std::string header = ArcHeader(2, "DATA.BIN", 100, 100, 0, 0);
  ArchiveWorkspace workspace;
  EXPECT_EQ(RunReaderOn(ReadArcPak, workspace, header + std::string(99, 'd')).scanStatus,
            kScanEndOfFile);
  // Data that ends exactly at the end of the file, without an end marker, is
  // a whole archive: the header after it reads as zeros.
  const ReaderRun run = RunReaderOn(ReadArcPak, workspace, header + std::string(100, 'd'));
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(run.memberCount, 1);
}

// A size that takes the next header past 4 GiB must not wrap round to the
// start of the archive, to the header itself or behind it.
TEST(ArcPakReaderTest, ASizeThatWouldWrapPastFourGigabytesEndsWithEndOfFile) {
  const std::string first = ArcHeader(2, "A.TXT", 1, 1, 0, 0) + "a";
  const auto second = static_cast<std::uint32_t>(first.size());
  ArchiveWorkspace workspace;
  for (const std::uint8_t method : {2, 1}) {
    const std::uint32_t headerLength = method == 1 ? kOldHeaderLength : kHeaderLength;
    // Each target is where the 32-bit sum for the second header lands.
    for (const std::uint32_t target : {0u, second - 1, second}) {
      const std::string next = ArcHeader(method, "B.TXT", target - second - headerLength, 1, 0, 0);
      const ReaderRun run = RunReaderOn(ReadArcPak, workspace, first + next + "b" + kEndMarker);
      EXPECT_EQ(run.scanStatus, kScanEndOfFile) << int{method} << " " << target;
      EXPECT_EQ(run.memberCount, 2) << int{method} << " " << target;
    }
  }
}

TEST(ArcPakReaderTest, LzhArchiveUnderArcOrPakNameIsListedAsLzh) {
  ArchiveWorkspace workspace;
  ASSERT_TRUE(ArchiveWorkspace::HasTool("jlha"));
  workspace.WriteSampleFiles();
  ASSERT_EQ(workspace.Run("jlha a0 X.LZH docs/readme.txt a.txt b.dat"), 0);
  const std::string archive = workspace.Read("X.LZH");
  ASSERT_EQ(archive.substr(2, 5), "-lh5-");
  const ReaderRun asLzh = RunReader(ReadLzh, workspace.DosPath("X.LZH"));
  ASSERT_EQ(asLzh.memberCount, 3);
  for (const std::string name : {"X.ARC", "X.PAK"}) {
    workspace.Write(name, archive);
    const ReaderRun run = RunReader(ReadArcPak, workspace.DosPath(name));
    EXPECT_EQ(run.scanStatus, kScanOk) << name;
    EXPECT_EQ(Listed(run), Listed(asLzh)) << name;
  }
}

TEST(ArcPakReaderTest, LzhArchiveWithAnotherFirstMethodIsNotRecognised) {
  ArchiveWorkspace workspace;
  ASSERT_TRUE(ArchiveWorkspace::HasTool("jlha"));
  workspace.WriteSampleFiles();
  // Noise does not pack: the first member is stored as -lh0-.
  ASSERT_EQ(workspace.Run("jlha a0 X.LZH b.dat a.txt"), 0);
  std::vector<std::string> archives = {workspace.Read("X.LZH")};
  ASSERT_EQ(archives[0].substr(2, 5), "-lh0-");
  for (const std::string method : {"-lh1-", "-lh6-", "-lz5-", "-LH5-"}) {
    archives.push_back(LzhHeader(method, "README.TXT", 1, 1, 0, 0) + "r");
  }
  for (const std::string& archive : archives) {
    ASSERT_GT(RunReaderOn(ReadLzh, workspace, archive).memberCount, 0);
    const ReaderRun run = RunReaderOn(ReadArcPak, workspace, archive);
    EXPECT_EQ(run.scanStatus, kScanOk) << archive.substr(2, 5);
    EXPECT_EQ(run.memberCount, 0) << archive.substr(2, 5);
  }
}

TEST(ArcPakReaderTest, GarbageBehindAMarkerEndsTheWalk) {
  ArchiveWorkspace workspace;
  for (const std::size_t length : {0u, 1u, 28u, 29u, 30u, 4096u, 70000u}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      const ReaderRun run =
          RunReaderOn(ReadArcPak, workspace, "\x1A" + PseudoRandomBytes(length, seed));
      EXPECT_TRUE(run.scanStatus == kScanOk || run.scanStatus == kScanEndOfFile)
          << length << " " << seed;
    }
  }
}

}  // namespace
}  // namespace voldex::test
