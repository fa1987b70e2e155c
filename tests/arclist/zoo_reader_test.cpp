#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/zoo_reader.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::kScanWrongFormat;
using arclist::ReadZoo;

struct ZooMember {
  std::string name;
  std::string data;
  std::uint16_t date = 0;
  std::uint16_t time = 0;
};

// The archive header, each member's entry followed by its data, and the
// closing entry whose next offset is 0, in the order ZOO writes them.
std::string ZooArchive(const std::vector<ZooMember>& members) {
  std::string bytes = ZooArchiveHeader(kZooArchiveHeaderLength);
  for (const ZooMember& member : members) {
    const auto dataStart = static_cast<std::uint32_t>(bytes.size() + kZooEntryLength);
    const auto size = static_cast<std::uint32_t>(member.data.size());
    bytes +=
        ZooEntry(dataStart + size, dataStart, member.name, size, size, member.date, member.time) +
        member.data;
  }
  return bytes + ZooEntry(0, 0, "", 0, 0, 0, 0);
}

const std::vector<ZooMember> kMembers = {
    {"readme.txt", "hello", DosDate(2003, 4, 5), DosTime(6, 7, 8)},
    {"io.c", "abc", DosDate(1999, 12, 31), DosTime(23, 59, 58)},
    {"Makefile", "all:\n", DosDate(1995, 8, 24), DosTime(0, 0, 0)},
};
const std::vector<ListedMember> kListed = {
    {"README  TXT", DosDate(2003, 4, 5), DosTime(6, 7, 8), 5, 5},
    {"IO      C  ", DosDate(1999, 12, 31), DosTime(23, 59, 58), 3, 3},
    {"MAKEFILE   ", DosDate(1995, 8, 24), DosTime(0, 0, 0), 5, 5},
};

std::vector<ListedMember> FirstListed(std::size_t count) {
  return {kListed.begin(), kListed.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(ZooReaderTest, ListsEveryEntryBeforeTheClosingOneAsLsarDoes) {
  ArchiveWorkspace workspace;
  workspace.Write("X.ZOO", ZooArchive(kMembers));
  const ReaderRun run = RunReader(ReadZoo, workspace.DosPath("X.ZOO"));
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(Listed(run), kListed);

  // lsar keeps the stored case; the listing has the short names in upper case.
  const std::vector<LsarMember> expected =
      workspace.Lsar("X.ZOO").value_or(std::vector<LsarMember>{});
  ASSERT_EQ(expected.size(), kListed.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].Text("XADFileName"), kMembers[i].name);
    ListedMember named = ListedFromLsar(expected[i]);
    named.name = kListed[i].name;
    EXPECT_EQ(named, kListed[i]);
  }
}

TEST(ZooReaderTest, ALastEntryWithNextOffsetZeroIsNotListed) {
  std::string archive = ZooArchive({kMembers[0], kMembers[1]});
  // A real member that ends the chain itself takes the closing entry's place.
  archive.resize(archive.size() - kZooEntryLength);
  const auto dataStart = static_cast<std::uint32_t>(archive.size() + kZooEntryLength);
  archive += ZooEntry(0, dataStart, "last.txt", 4, 4, DosDate(2000, 1, 1), 0) + "last";
  ArchiveWorkspace workspace;
  const ReaderRun run = RunReaderOn(ReadZoo, workspace, archive);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(Listed(run), FirstListed(2));
}

TEST(ZooReaderTest, ShortNamesAreUpperCasedForLettersAToZOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"readme.txt", "README  TXT"},
      {"a\xE9z_1.c~", "A\xE9Z_1   C~ "},
      {"x.y.z", "X       Y.Z"},
      // Thirteen bytes without a NUL: the name ends with its field.
      {"abcdefgh.ijkl", "ABCDEFGHIJK"},
  };
  ArchiveWorkspace workspace;
  for (const auto& [stored, listed] : cases) {
    const ReaderRun run = RunReaderOn(ReadZoo, workspace, ZooArchive({{stored, "d", 0, 0}}));
    EXPECT_EQ(PaddedNames(run.members), std::vector<std::string>{listed}) << stored;
  }
}

TEST(ZooReaderTest, WrongArchiveTagIsWrongFormat) {
  std::string badTag = ZooArchive(kMembers);
  badTag[23] = '\xFE';
  const std::vector<std::string> files = {"", "ZOO 2.10 Archive.", badTag,
                                          LzhHeader("-lh5-", "README.TXT", 1, 1, 0, 0) + "r"};
  ArchiveWorkspace workspace;
  for (const std::string& file : files) {
    const ReaderRun run = RunReaderOn(ReadZoo, workspace, file);
    EXPECT_EQ(run.scanStatus, kScanWrongFormat) << file.size();
    EXPECT_EQ(run.memberCount, 0) << file.size();
  }
}

TEST(ZooReaderTest, DamagedEntryTagEndsTheWalkNormally) {
  std::string archive = ZooArchive(kMembers);
  const std::size_t secondEntry =
      kZooArchiveHeaderLength + kZooEntryLength + kMembers[0].data.size();
  archive[secondEntry] = 'X';
  ArchiveWorkspace workspace;
  const ReaderRun run = RunReaderOn(ReadZoo, workspace, archive);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(Listed(run), FirstListed(1));
}

// A chain that points back to its own entry or an earlier one would be
// walked for ever; it ends after the entry that points back.
TEST(ZooReaderTest, ChainsThatLoopOrRunBackwardsEndTheWalkNormally) {
  const std::uint32_t first = kZooArchiveHeaderLength;
  const std::uint32_t second = first + kZooEntryLength;
  struct Case {
    std::uint32_t firstNext, secondNext;
    std::int16_t listed;
  };
  const std::vector<Case> cases = {
      {first, 0, 1},        // the first entry points to itself
      {first - 1, 0, 1},    // ... or before itself
      {second, first, 2},   // the second points back to the first
      {second, second, 2},  // ... or to itself
  };
  ArchiveWorkspace workspace;
  for (const Case& c : cases) {
    const ReaderRun run =
        RunReaderOn(ReadZoo, workspace,
                    ZooArchiveHeader(first) + ZooEntry(c.firstNext, 0, "one.txt", 0, 0, 0, 0) +
                        ZooEntry(c.secondNext, 0, "two.txt", 0, 0, 0, 0));
    EXPECT_EQ(run.scanStatus, kScanOk) << c.firstNext << " " << c.secondNext;
    EXPECT_EQ(run.memberCount, c.listed) << c.firstNext << " " << c.secondNext;
  }
}

TEST(ZooReaderTest, ChainRunningBeyondTheEndGivesEndOfFile) {
  const std::uint32_t first = kZooArchiveHeaderLength;
  const std::uint32_t fileSize = first + kZooEntryLength;
  const std::string lastEntry = ZooEntry(0, 0, "a", 0, 0, 0, 0);
  ArchiveWorkspace workspace;
  EXPECT_EQ(RunReaderOn(ReadZoo, workspace,
                        ZooArchiveHeader(first) + ZooEntry(fileSize + 1, 0, "a", 0, 0, 0, 0))
                .scanStatus,
            kScanEndOfFile);
  EXPECT_EQ(RunReaderOn(ReadZoo, workspace, ZooArchiveHeader(fileSize + 1) + lastEntry).scanStatus,
            kScanEndOfFile);
  // An entry right at the end of the file reads as zeros: no tag, the end.
  const ReaderRun run = RunReaderOn(
      ReadZoo, workspace, ZooArchiveHeader(first) + ZooEntry(fileSize, 0, "a", 0, 0, 0, 0));
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(run.memberCount, 1);
}

// A member's date, unsigned, is later than the latest date so far taken as
// signed: a date with its top bit set wins over an ordinary one, and the
// next ordinary date wins over it.
TEST(ZooReaderTest, LatestDateComparesTheMembersDateUnsigned) {
  const std::uint16_t topBit = 0x8001;
  const std::uint16_t early = DosDate(1981, 1, 1);
  const std::uint16_t late = DosDate(2010, 1, 1);
  const std::vector<std::pair<std::vector<std::uint16_t>, std::uint16_t>> cases = {
      {{late, early}, late},
      {{topBit}, topBit},
      {{late, topBit}, topBit},
      {{late, topBit, early}, early},
  };
  ArchiveWorkspace workspace;
  for (const auto& [dates, latest] : cases) {
    std::vector<ZooMember> members;
    for (const std::uint16_t date : dates) members.push_back({"f.txt", "f", date, 0});
    EXPECT_EQ(RunReaderOn(ReadZoo, workspace, ZooArchive(members)).latestDate, latest)
        << dates.size();
  }
}

// Cut inside the archive header, the tag is lost (WrongFormat) or the walk
// heads beyond the end. Cut inside an entry before its next offset, the
// entry reads as the end and the members before it are listed; cut after
// it, the walk heads for the next entry beyond the end (EndOfFile). The
// closing entry, cut anywhere, ends the walk.
TEST(ZooReaderTest, TruncatedArchivesEndNormallyOnlyBeforeAnEntrysNextOffset) {
  const std::string whole = ZooArchive(kMembers);
  std::vector<std::size_t> entries = {kZooArchiveHeaderLength};
  for (const ZooMember& member : kMembers) {
    entries.push_back(entries.back() + kZooEntryLength + member.data.size());
  }
  // Every next offset here fits its first byte, at offset 6 of the entry.
  const std::size_t nextOffsetKnown = 7;
  const std::size_t tagEnd = 24;
  ArchiveWorkspace workspace;
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const ReaderRun run = RunReaderOn(ReadZoo, workspace, whole.substr(0, cut));
    std::size_t entry = 0;
    while (entry + 1 < entries.size() && entries[entry + 1] <= cut) ++entry;
    std::uint16_t status = kScanEndOfFile;
    if (cut < tagEnd) {
      status = kScanWrongFormat;
    } else if (cut == tagEnd || entry + 1 == entries.size() ||
               (cut >= entries[entry] && cut < entries[entry] + nextOffsetKnown)) {
      // At the tag's end the first entry offset reads as 0: the archive
      // header itself, which has no entry tag.
      status = kScanOk;
    }
    ASSERT_EQ(run.scanStatus, status) << "cut at " << cut;
    if (status == kScanOk) {
      EXPECT_EQ(Listed(run), FirstListed(entry)) << "cut at " << cut;
    }
  }
}

TEST(ZooReaderTest, GarbageAfterTheArchiveHeaderEndsTheWalk) {
  ArchiveWorkspace workspace;
  for (const std::size_t length : {0u, 1u, 55u, 56u, 57u, 4096u, 70000u}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      const ReaderRun run =
          RunReaderOn(ReadZoo, workspace,
                      ZooArchiveHeader(kZooArchiveHeaderLength) + PseudoRandomBytes(length, seed));
      EXPECT_TRUE(run.scanStatus == kScanOk || run.scanStatus == kScanEndOfFile)
          << length << " " << seed;
    }
  }
}

}  // namespace
}  // namespace voldex::test
