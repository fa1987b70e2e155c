/*
 * Checks the two jobs of ArchiveState, reading archive bytes through a read-ahead and collecting
 * members in a table, along with the helpers that shape member names and records. The reading
 * tests put known bytes in a scratch file, open it and compare each read, the position and
 * scanStatus with the expected result. The bookkeeping tests need no open file: they call
 * AddMember and decode the raw table bytes. StoreMember and MemberFileName are tested directly on
 * records and strings.
 */
#include "arclist/archive_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

using arclist::ArchiveState;
using arclist::kBeyondAnyFile;
using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::LatestDateRule;
using arclist::MemberRecord;

// An archive file of pseudo-random bytes, open for a byte reader.
class ByteReaderTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kFileSize = 10000;

  ByteReaderTest() : bytes_(PseudoRandomBytes(kFileSize, 7)) {
    workspace_.Write("DATA.BIN", bytes_);
    EXPECT_EQ(file_.Open(workspace_.DosPath("DATA.BIN"), platform::dos::OpenMode::kRead), 0);
  }

  // The fill shows whether ReadBytes touched the buffer: bytes missing past the end come back as
  // zeros, while a refused read leaves 0x5A in place.
  std::string Read(ArchiveState& state, std::uint16_t count, char fill = '\x5A') {
    std::string out(count, fill);
    state.ReadBytes(reinterpret_cast<std::uint8_t*>(out.data()), count);
    return out;
  }

  // Declaration order matters: the directory must exist before the constructor writes and opens
  // the file, and file_ is destroyed before the workspace.
  ArchiveWorkspace workspace_;
  std::string bytes_;
  platform::dos::DosFile file_;
};

TEST_F(ByteReaderTest, DeliversTheFileThroughAndAroundTheReadAhead) {
  ArchiveState state(file_, kFileSize);
  std::size_t offset = 0;
  // The counts add up to 8190, below kFileSize, so no request meets the end. They mix reads inside
  // a 1024-byte block, across its edge (1023 bytes from offset 8) and larger than it (2000, 4096).
  for (const std::uint16_t count : {1, 7, 1023, 5, 2000, 1024, 33, 4096, 1}) {
    EXPECT_EQ(Read(state, count), bytes_.substr(offset, count)) << "at " << offset;
    offset += count;
    EXPECT_EQ(state.position(), offset);
  }
  EXPECT_EQ(state.scanStatus, kScanOk);

  state.SetPosition(3);
  // From offset 3 the file has 9997 bytes left, so the other 50003 must be zeros.
  EXPECT_EQ(Read(state, 60000), bytes_.substr(3) + std::string(60000 - (kFileSize - 3), '\0'));
}

TEST_F(ByteReaderTest, EndRules) {
  ArchiveState state(file_, kFileSize);

  // A request that runs past the end reads zeros for the missing bytes.
  state.SetPosition(kFileSize - 5);
  EXPECT_EQ(Read(state, 12), bytes_.substr(kFileSize - 5) + std::string(7, '\0'));
  EXPECT_EQ(state.scanStatus, kScanOk);
  // The position moves by the full request, not by the 5 bytes found: 9995 + 12 = 10007.
  EXPECT_EQ(state.position(), kFileSize + 7);

  // One that starts beyond it delivers nothing and stays where it is.
  EXPECT_EQ(Read(state, 4), std::string(4, '\x5A'));
  EXPECT_EQ(state.scanStatus, kScanEndOfFile);
  EXPECT_EQ(state.position(), kFileSize + 7);

  // Right at the end is still inside: all zeros.
  ArchiveState atEnd(file_, kFileSize);
  atEnd.SetPosition(kFileSize);
  EXPECT_EQ(Read(atEnd, 30), std::string(30, '\0'));
  EXPECT_EQ(atEnd.scanStatus, kScanOk);
  // Now at 10030, even a request for no bytes reports the end, so the position is tested before
  // the count matters.
  EXPECT_EQ(Read(atEnd, 0), "");
  EXPECT_EQ(atEnd.scanStatus, kScanEndOfFile);
}

TEST_F(ByteReaderTest, RefillsTheReadAheadFromTheRequestedPosition) {
  ArchiveState state(file_, kFileSize);
  state.SetPosition(100);
  // One byte is enough to load the block from 100 to 1123.
  Read(state, 1);

  // Bytes inside the read-ahead come from it, not from the changed file.
  std::string changed = bytes_;
  // Inverting makes each byte differ from its old value, so even a one-byte read tells which
  // version it came from.
  for (char& byte : changed) byte = static_cast<char>(~byte);
  workspace_.Write("DATA.BIN", changed);
  EXPECT_EQ(Read(state, 1023), bytes_.substr(101, 1023));
  // The next byte lies outside it: the refill starts there and sees the change.
  EXPECT_EQ(Read(state, 1), changed.substr(1124, 1));
  // Back before the refilled block: refilled from there.
  state.SetPosition(50);
  EXPECT_EQ(Read(state, 2), changed.substr(50, 2));
}

TEST_F(ByteReaderTest, AReadErrorBecomesTheScanStatus) {
  platform::dos::DosFile closed;
  ArchiveState state(closed, kFileSize);
  // The size given puts position 0 inside the file, so the read is attempted and the DOS error
  // itself becomes the status.
  Read(state, 4);
  EXPECT_EQ(state.scanStatus, platform::dos::kInvalidHandle);
}

TEST_F(ByteReaderTest, MovesPastFourGigabytesLandBeyondAnyFile) {
  ArchiveState state(file_, kFileSize);
  state.SetPosition(kFileSize - 10);
  // 9990 + 0xFFFFFFF5 is 9979 more than 2^32. A sum wrapped to 32 bits would land at 9979, back
  // inside the file, and a reader could walk the same members again.
  state.Advance(0xFFFFFFF5u);
  EXPECT_EQ(state.position(), kBeyondAnyFile);
  Read(state, 1);
  EXPECT_EQ(state.scanStatus, kScanEndOfFile);

  // The largest file size is capped below that position.
  ArchiveState huge(file_, std::uint64_t{5} << 30);
  EXPECT_EQ(huge.fileSize(), kBeyondAnyFile - 1);
  // Starts 20 bytes below the limit, so the read is allowed; the real file is far shorter, hence
  // zeros. The end would be 80 past the limit and is held there.
  huge.SetPosition(kBeyondAnyFile - 20);
  EXPECT_EQ(Read(huge, 100), std::string(100, '\0'));
  EXPECT_EQ(huge.position(), kBeyondAnyFile);
  Read(huge, 1);
  EXPECT_EQ(huge.scanStatus, kScanEndOfFile);
}

class MemberBookkeepingTest : public ::testing::Test {
 protected:
  MemberBookkeepingTest() : state_(file_, 0) {}

  platform::dos::DosFile file_;
  ArchiveState state_;
};

TEST_F(MemberBookkeepingTest, CountsTotalsAndStoresUnderTheFileName) {
  state_.AddMember("docs/READ.ME", 0x5264, 0x28C3, 0xFFFFFFFF, 10);
  state_.AddMember("src\\util\\io.c", 0x4000, 0x0001, 2, 1);
  EXPECT_EQ(state_.memberCount(), 2);
  EXPECT_EQ(state_.totalOriginalSize(), 1u);  // 32 bits, wrapping
  EXPECT_EQ(state_.latestDate(), 0x5264);

  // Members start at record 1, so three records are decoded to reach two members.
  const auto records = DecodeRecords(std::string_view(
      reinterpret_cast<const char*>(state_.table().data()), 3 * arclist::kMemberRecordSize));
  EXPECT_EQ(records[1].kind, 'F');
  EXPECT_EQ(records[1].name, std::string("READ    ME \0", 12));
  EXPECT_EQ(records[1].date, 0x5264);
  EXPECT_EQ(records[1].time, 0x28C3);
  EXPECT_EQ(records[1].originalSize, 0xFFFFFFFFu);
  EXPECT_EQ(records[1].packedSize, 10u);
  EXPECT_EQ(records[2].PaddedName(), "io      c  ");
}

struct LatestDateCase {
  LatestDateRule rule;
  std::vector<std::uint16_t> dates;
  std::uint16_t latest;
};

// The latest date starts at 0. Signed, 0x8001 is -32767 and never exceeds it. Under kZoo, 0x8001
// counts as 32769 when it arrives but as -32767 once stored, so the next date, 0x3000, replaces it
// although it is smaller unsigned.
TEST(LatestDateTest, ComparesAsTheRuleSays) {
  const std::vector<LatestDateCase> cases = {
      {LatestDateRule::kSigned, {0x2000, 0x5264, 0x3000}, 0x5264},
      // Dates with the top bit set are negative numbers.
      {LatestDateRule::kSigned, {0x2000, 0x8001}, 0x2000},
      {LatestDateRule::kSigned, {0x8001, 0x9000}, 0x0000},
      // ZOO: the member's date unsigned against the latest signed.
      {LatestDateRule::kZoo, {0x2000, 0x8001}, 0x8001},
      {LatestDateRule::kZoo, {0x8001, 0x3000}, 0x3000},
      {LatestDateRule::kZoo, {0x9000, 0x8001}, 0x8001},
  };
  for (const LatestDateCase& c : cases) {
    platform::dos::DosFile none;
    ArchiveState state(none, 0);
    for (const std::uint16_t date : c.dates) state.AddMember("X", date, 0, 0, 0, c.rule);
    EXPECT_EQ(state.latestDate(), c.latest) << "case " << &c - cases.data();
  }
}

TEST_F(MemberBookkeepingTest, MembersBeyondTheTablePassUnseen) {
  for (std::uint32_t i = 1; i <= 2100; ++i) {
    // Member 2048 is the first that does not fit; its later date would show in latestDate if it
    // were still counted.
    const std::uint16_t date = i == 2048 ? 0x7000 : 0x2000;
    state_.AddMember("M" + std::to_string(i) + ".TXT", date, 0, i, 0);
  }
  EXPECT_EQ(state_.memberCount(), 2047);
  EXPECT_EQ(state_.totalOriginalSize(), 2047u * 2048u / 2u);
  EXPECT_EQ(state_.latestDate(), 0x2000);
  EXPECT_EQ(state_.table().size(), arclist::kMemberTableSize);
  const auto last = DecodeRecords(
      std::string_view(reinterpret_cast<const char*>(state_.table().back().data()), 25));
  EXPECT_EQ(last[0].PaddedName(), "M2047   TXT");
}

struct PaddedNameCase {
  std::string_view name;
  std::string_view field;  // 11 characters
};

// The first dot after the first character splits the name. The base is padded to 8 but not cut to
// 8, the extension gives at most 3 characters, and the whole is cut to 11: LONGNAME1 has 9, so C
// follows at once and one space fills up.
TEST(StoreMemberTest, BuildsThePadded83Name) {
  const PaddedNameCase cases[] = {
      {"README.TXT", "README  TXT"},
      {"A.B", "A       B  "},
      {"LONGNAME1.C", "LONGNAME1C "},
      {"archive.tar.gz", "archive tar"},
      {"MAKEFILE", "MAKEFILE   "},
      {".PROFILE", ".PROFILE   "},
      {"ABCDEFGH.TXT", "ABCDEFGHTXT"},
      {"ReadMe.Txt", "ReadMe  Txt"},
      {"a.b.c", "a       b.c"},
      {"NAME.", "NAME       "},
      {"VERYLONGBASENAME.TXT", "VERYLONGBAS"},
      {"ELEVENCHARSPLUS", "ELEVENCHARS"},
      {"", "           "},
  };
  for (const PaddedNameCase& c : cases) {
    MemberRecord record;
    // Filling with 0xEE exposes any byte StoreMember leaves unwritten, such as the NUL at 12.
    record.fill(0xEE);
    arclist::StoreMember(record, c.name, 0, 0, 0, 0, 'F');
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(record.data() + 1), 11), c.field)
        << c.name;
    EXPECT_EQ(record[12], 0) << c.name;
  }
}

// Time is stored before date and packed size before original size, the reverse of the argument
// order, each low byte first. Distinct byte values make a swapped field or byte order visible.
TEST(StoreMemberTest, LaysOutTheRecord) {
  MemberRecord record;
  record.fill(0xEE);
  arclist::StoreMember(record, "IO.C", 0x5264, 0x28C3, 0x01020304, 0x0A0B0C0D, 'A');
  const MemberRecord expected = {'A',  'I',  'O',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',
                                 'C',  ' ',  ' ',  0,    0xC3, 0x28, 0x64, 0x52, 0x0D,
                                 0x0C, 0x0B, 0x0A, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(record, expected);
}

// The name ends at its first NUL before the last separator of either kind is sought, or
// "name.txt\0/more" would give "more". The limit of 255 applies after the directory is dropped:
// 250 + 1 + 8 characters still give "name.txt" whole.
TEST(MemberFileNameTest, DropsTheDirectoryPart) {
  const std::string longDirectory(250, 'd');
  const std::pair<std::string, std::string> cases[] = {
      {"src/util/io.c", "io.c"},
      {"docs\\readme.txt", "readme.txt"},
      {"docs/readme.txt", "readme.txt"},
      {"a\\b/c\\d.txt", "d.txt"},
      {"dir\\sub/x", "x"},
      {"plain.txt", "plain.txt"},
      {"dir/", ""},
      {std::string("name.txt\0/more", 14), "name.txt"},
      {std::string("dir/\0name", 9), ""},
      // A deep path keeps its file name; only a longer name is cut.
      {longDirectory + "/name.txt", "name.txt"},
      {longDirectory + "/" + longDirectory + "/deepfile.txt", "deepfile.txt"},
      {std::string(300, 'n'), std::string(255, 'n')},
      {longDirectory + "\\" + std::string(300, 'n'), std::string(255, 'n')},
  };
  for (const auto& [stored, listed] : cases) {
    EXPECT_EQ(arclist::MemberFileName(stored), listed) << stored;
  }
}

}  // namespace
}  // namespace voldex::test
