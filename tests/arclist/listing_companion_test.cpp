/*
 * Checks the companion, the file beside a listing that keeps what the fixed-size records have no
 * room for: whole paths, 64-bit sizes, times and methods. The tests encode a sample group into a
 * block, hand the bytes to a ListingCompanion through Take, and ask for the detail with Find,
 * which needs both the group's record number and its records. Most of them then change one side,
 * the records or the companion's bytes, and check that a block is found exactly when it is whole
 * and still belongs to its group. The last one covers how a companion's path is derived from its
 * listing's.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "arclist/zip_extra_fields.h"

namespace voldex::test {
namespace {

using arclist::ArchiveDetail;
using arclist::ListingCompanion;
using arclist::MemberDetail;
using arclist::MemberRecord;

// A group of records as WriteListing stores them, and its detail.
struct Group {
  // The archive's own record comes first, so detail.members[i] belongs to records[i + 1].
  std::vector<MemberRecord> records;
  ArchiveDetail detail;
};

Group SampleGroup() {
  Group group;
  // One record for the archive and three for its members, made beforehand because StoreMember
  // fills a record in place.
  group.records.resize(4);
  // Between them the members cover a long name, a path outside ASCII, a missing time, which has to
  // come back as missing and not as 0, and sizes too large for a record.
  const struct {
    std::string path;
    std::uint64_t original, packed;
    std::optional<std::int64_t> modified;
    std::string method;
  } members[] = {
      {"docs/Long file name report.odt", 1000, 400, 1'600'000'000, "deflated"},
      {"caf\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC.txt", 20, 20, std::nullopt, ""},
      // Past 4 GiB, and a time before 1970.
      {"big/disk.img", 5'000'000'000, 4'300'000'000, -86'400, "stored"},
  };
  // An archive's record carries its member count in the packed size field, hence the 3.
  arclist::StoreMember(group.records[0], "TOOLS.ZIP", 0x5301, 0, 0, 3,
                       arclist::record_kind::kArchive);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& m = members[i];
    // The record gets the file name and sizes limited to 32 bits. Both sizes of the disk image are
    // above 4,294,967,295, so its record can't give them back and the block has to.
    arclist::StoreMember(group.records[i + 1], arclist::MemberFileName(m.path), 0x5301, 0x1234,
                         arclist::SaturatedSize(m.original), arclist::SaturatedSize(m.packed),
                         arclist::record_kind::kMember);
    // The detail keeps the same member unshortened, with its directory and exact sizes.
    group.detail.members.push_back({m.path, m.original, m.packed, m.modified, m.method});
  }
  group.detail.path = "Backups/2024/tools.zip";
  return group;
}

// The fatal checks leave only this helper, not the test that called it; they keep the code below
// from following a null pointer or indexing past a shorter member list.
void ExpectSameDetail(const ArchiveDetail* found, const ArchiveDetail& expected) {
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->path, expected.path);
  ASSERT_EQ(found->members.size(), expected.members.size());
  for (std::size_t i = 0; i < expected.members.size(); ++i) {
    SCOPED_TRACE(i);
    const MemberDetail& a = found->members[i];
    const MemberDetail& b = expected.members[i];
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.originalSize, b.originalSize);
    EXPECT_EQ(a.packedSize, b.packedSize);
    EXPECT_EQ(a.modified, b.modified);
    EXPECT_EQ(a.method, b.method);
  }
}

// The header stands once at the start, with the blocks directly behind it. Blocks added later go
// in without it.
std::string WithHeader(const std::string& blocks) {
  return std::string(arclist::CompanionHeader()) + blocks;
}

TEST(ListingCompanionTest, ABlockGivesBackItsDetailForItsOwnRecords) {
  const Group group = SampleGroup();
  ListingCompanion companion;
  // The 7 is the number of the group's first record in the listing; the block is tied to it, and
  // Find must be given the same one.
  companion.Take(WithHeader(arclist::EncodeCompanionBlock(7, group.records, group.detail)));
  ExpectSameDetail(companion.Find(7, group.records), group.detail);
}

// Regression: sizes the record holds are not repeated in the block, and
// came back as 0.
TEST(ListingCompanionTest, SizesLeftToTheRecordsComeFromThem) {
  const Group group = SampleGroup();
  const std::string block = arclist::EncodeCompanionBlock(1, group.records, group.detail);
  Group wide = group;
  // The records stay as they were, so 1000 in the record now stands against 1001 in the detail,
  // and the block has to carry the size itself.
  for (MemberDetail& member : wide.detail.members) member.originalSize += 1;
  // Only the wide member's sizes take room of their own.
  EXPECT_LT(block.size(), arclist::EncodeCompanionBlock(1, wide.records, wide.detail).size());
  ListingCompanion companion;
  companion.Take(WithHeader(block));
  const ArchiveDetail* found = companion.Find(1, group.records);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->members[0].originalSize, 1000u);
  EXPECT_EQ(found->members[1].packedSize, 20u);
}

// A group appended or rewritten by a program that does not know the
// companion: the block no longer belongs to it.
TEST(ListingCompanionTest, RecordsThatChangedOrMovedHaveNoBlock) {
  const Group group = SampleGroup();
  ListingCompanion companion;
  companion.Take(WithHeader(arclist::EncodeCompanionBlock(3, group.records, group.detail)));
  // One record too far and one too near: a group that moved either way no longer matches.
  EXPECT_EQ(companion.Find(4, group.records), nullptr);
  EXPECT_EQ(companion.Find(2, group.records), nullptr);

  std::vector<MemberRecord> changed = group.records;
  // A single bit in the second member's size is enough to part the records from their block.
  changed[2][arclist::member_field::kOriginalSize] ^= 1;
  EXPECT_EQ(companion.Find(3, changed), nullptr);
  std::vector<MemberRecord> shorter(group.records.begin(), group.records.end() - 1);
  EXPECT_EQ(companion.Find(3, shorter), nullptr);
  // The failed lookups before this have not used up or dropped the block.
  ExpectSameDetail(companion.Find(3, group.records), group.detail);
}

// Every damaged block is passed over alone; the blocks after it are found.
TEST(ListingCompanionTest, DamageCostsOnlyTheBlockItHits) {
  const Group group = SampleGroup();
  const std::string first = arclist::EncodeCompanionBlock(1, group.records, group.detail);
  const std::string second = arclist::EncodeCompanionBlock(5, group.records, group.detail);
  for (std::size_t at = 0; at < first.size(); ++at) {
    std::string damaged = first;
    // XOR with a value other than 0 changes the byte whatever it held, so each position in the
    // block gets its turn at being wrong.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
    // A new companion each time, or a block taken in an earlier round could answer for this one.
    ListingCompanion companion;
    companion.Take(WithHeader(damaged + second));
    EXPECT_EQ(companion.Find(1, group.records), nullptr) << at;
    ExpectSameDetail(companion.Find(5, group.records), group.detail);
  }
  // A block torn part-way (a write cut short), with another appended after.
  for (std::size_t length = 0; length < first.size(); ++length) {
    ListingCompanion companion;
    // Length 0 puts the second block right after the header; the last length leaves the first
    // block one byte short, with the second block's first byte in the place of the missing one.
    companion.Take(WithHeader(first.substr(0, length) + second));
    EXPECT_EQ(companion.Find(1, group.records), nullptr) << length;
    ExpectSameDetail(companion.Find(5, group.records), group.detail);
  }
}

// The companion cut at every length holds exactly the blocks before the cut.
TEST(ListingCompanionTest, ACutCompanionHoldsTheWholeBlocksBeforeTheCut) {
  const Group group = SampleGroup();
  const std::string first =
      WithHeader(arclist::EncodeCompanionBlock(1, group.records, group.detail));
  const std::string bytes = first + arclist::EncodeCompanionBlock(5, group.records, group.detail);
  // Counts the header too, so it is the shortest length at which the first block is whole. Shorter
  // cuts fall inside the header or the block.
  const std::size_t firstEnd = first.size();
  // The last round takes all the bytes, the only length at which the second block may be found.
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    ListingCompanion companion;
    companion.Take(bytes.substr(0, length));
    EXPECT_EQ(companion.Find(1, group.records) != nullptr, length >= firstEnd) << length;
    EXPECT_EQ(companion.Find(5, group.records) != nullptr, length == bytes.size()) << length;
  }
}

TEST(ListingCompanionTest, BlocksAppendedLaterAreTakenAsTheyCome) {
  const Group group = SampleGroup();
  ListingCompanion companion;
  companion.Take(WithHeader(arclist::EncodeCompanionBlock(1, group.records, group.detail)));
  // No header this time: the companion remembers that it has accepted one and reads on from where
  // the first call ended.
  companion.Take(arclist::EncodeCompanionBlock(5, group.records, group.detail));
  EXPECT_NE(companion.Find(1, group.records), nullptr);
  ExpectSameDetail(companion.Find(5, group.records), group.detail);
}

// A file that is not a companion of this version holds nothing, whatever
// blocks follow its start.
TEST(ListingCompanionTest, AForeignOrLaterHeaderHoldsNothing) {
  const Group group = SampleGroup();
  const std::string block = arclist::EncodeCompanionBlock(1, group.records, group.detail);
  std::string later = WithHeader(block);
  // Byte 4 of the header tells the version, so this is a well-formed companion of another one.
  later[4] = 2;
  // In turn: no header, another version, a start too short to be a header, and a good header four
  // bytes too late.
  for (const std::string& bytes : {block, later, std::string("VXL"), "XXXX" + WithHeader(block)}) {
    ListingCompanion companion;
    companion.Take(bytes);
    // Once the start has been refused, even a good block arriving later must not be taken.
    companion.Take(block);
    EXPECT_EQ(companion.Find(1, group.records), nullptr);
  }
}

TEST(ListingCompanionTest, TheCompanionIsNamedAfterItsListing) {
  // The letters of the new extension follow the case of the old ones by position: "Act" gives
  // "Lfn", and "b" gives "lFN", upper case where there is no letter to follow. A dot in a
  // directory name starts no extension, so DIR.X stays and NAME gets one added.
  const struct {
    std::string_view listing;
    std::string_view companion;
  } cases[] = {
      {"C:\\WINDOWS\\VOLDEX\\ARCHIVES\\F1234567.ACT",
       "C:\\WINDOWS\\VOLDEX\\ARCHIVES\\F1234567.LFN"},
      {"list.act", "list.lfn"},
      {"Vol.Act", "Vol.Lfn"},
      {"/tmp/VXQ3K9ZT.ACT", "/tmp/VXQ3K9ZT.LFN"},
      {"C:\\DIR.X\\NAME", "C:\\DIR.X\\NAME.LFN"},
      {"A.b", "A.lFN"},
      // A listing named like a companion would be its own.
      {"C:\\LIST.LFN", ""},
      {"list.lfn", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(arclist::CompanionPathOf(c.listing), c.companion);
}

}  // namespace
}  // namespace voldex::test
