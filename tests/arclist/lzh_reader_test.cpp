#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::ReadLzh;

// Where each member header starts in an archive that lsar describes, and
// where the last member's data ends.
std::vector<std::uint32_t> HeaderStarts(const std::vector<LsarMember>& members) {
  std::vector<std::uint32_t> starts = {0};
  for (const LsarMember& member : members) {
    starts.push_back(static_cast<std::uint32_t>(member.Number("XADDataOffset") +
                                                member.Number("XADCompressedSize")));
  }
  return starts;
}

// A jlha archive of the sample files with the given header level.
std::vector<LsarMember> MakeJlhaArchive(const ArchiveWorkspace& workspace, const std::string& level,
                                        const std::string& name) {
  EXPECT_TRUE(ArchiveWorkspace::HasTool("jlha"));
  EXPECT_EQ(workspace.Run("jlha a" + level + " " + name + SampleFileArguments(workspace)), 0);
  return workspace.Lsar(name).value_or(std::vector<LsarMember>{});
}

TEST(LzhReaderTest, ListsJlhaHeaderLevels0And1AsLsarDoes) {
  for (const std::string level : {"0", "1"}) {
    SCOPED_TRACE("header level " + level);
    ArchiveWorkspace workspace;
    const std::vector<LsarMember> expected = MakeJlhaArchive(workspace, level, "X.LZH");
    ASSERT_EQ(expected.size(), 3u);

    const ReaderRun run = RunReader(ReadLzh, workspace.DosPath("X.LZH"));
    EXPECT_EQ(run.scanStatus, kScanOk);
    const std::vector<ListedMember> listed = Listed(run);
    ASSERT_EQ(listed.size(), expected.size());
    const std::string bytes = workspace.Read("X.LZH");
    const std::vector<std::uint32_t> starts = HeaderStarts(expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Level 1 counts the extended headers between the base header and the
      // data in the compressed size; level 0 has none.
      const std::uint32_t baseHeaderEnd =
          starts[i] + 2 + static_cast<std::uint8_t>(bytes.at(starts[i]));
      const std::uint32_t extendedHeaders =
          static_cast<std::uint32_t>(expected[i].Number("XADDataOffset")) - baseHeaderEnd;
      EXPECT_EQ(extendedHeaders == 0, level == "0");
      ListedMember want = ListedFromLsar(expected[i]);
      want.packedSize += extendedHeaders;
      EXPECT_EQ(listed[i], want);
    }
  }
}

// A level 2 header starts with a 16-bit header size and keeps a Unix time
// where levels 0 and 1 keep the DOS time and date. Read with the level 0/1
// layout, the first member's sizes come out right, its date and time are
// the halves of the Unix time, and the walk lands two bytes past the next
// header and from there beyond the end of the file: the archive is not
// listed, although lsar reads it.
TEST(LzhReaderTest, Level2HeadersAreWalkedWithTheOldLayoutAndRunPastTheEnd) {
  ArchiveWorkspace workspace;
  const std::vector<LsarMember> expected = MakeJlhaArchive(workspace, "2", "X.LZH");
  ASSERT_EQ(expected.size(), 3u);
  ASSERT_EQ(workspace.Run("jlha a2 ONE.LZH a.txt"), 0);
  const std::vector<LsarMember> single = workspace.Lsar("ONE.LZH").value_or(expected);
  ASSERT_EQ(single.size(), 1u);

  for (const auto& [name, members] : {std::pair{"X.LZH", expected}, std::pair{"ONE.LZH", single}}) {
    const ReaderRun run = RunReader(ReadLzh, workspace.DosPath(name));
    EXPECT_EQ(run.scanStatus, kScanEndOfFile) << name;
    ASSERT_FALSE(run.members.empty()) << name;
    const ListedMember first = Listed(run)[0];
    EXPECT_EQ(first.originalSize, members[0].Number("XADFileSize")) << name;
    EXPECT_EQ(first.packedSize, members[0].Number("XADCompressedSize")) << name;
    EXPECT_EQ((std::uint32_t{first.date} << 16) | first.time,
              static_cast<std::uint32_t>(members[0].UnixTime()))
        << name;
  }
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

// Cut anywhere, an archive lists the members before the cut when the cut
// falls on a header start, and ends with EndOfFile everywhere else.
TEST(LzhReaderTest, TruncatedArchivesEndWithEndOfFileUnlessCutBetweenMembers) {
  for (const std::string level : {"0", "1"}) {
    ArchiveWorkspace workspace;
    const std::vector<std::uint32_t> starts =
        HeaderStarts(MakeJlhaArchive(workspace, level, "X.LZH"));
    const std::string whole = workspace.Read("X.LZH");
    ASSERT_EQ(starts.back(), whole.size() - 1);
    const std::vector<ListedMember> full = Listed(RunReader(ReadLzh, workspace.DosPath("X.LZH")));
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      const ReaderRun run = RunReaderOn(ReadLzh, workspace, whole.substr(0, cut));
      std::size_t complete = 0;
      while (complete < starts.size() && starts[complete] < cut) ++complete;
      const bool betweenMembers = complete < starts.size() && starts[complete] == cut;
      ASSERT_EQ(run.scanStatus, betweenMembers ? kScanOk : kScanEndOfFile)
          << "level " << level << " cut at " << cut;
      if (betweenMembers) {
        EXPECT_EQ(Listed(run), std::vector<ListedMember>(full.begin(), full.begin() + complete))
            << "level " << level << " cut at " << cut;
      }
    }
  }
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
