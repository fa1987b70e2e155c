/*
 * Guards the listing format byte for byte: it makes a fixed set of archives with real tools, lists
 * them all into one file and compares that file with stored hexadecimal records. The test writes a
 * volume record first, then makes and views the archives in table order, each view adding its
 * group behind the last. HexRecords cuts the result into one line a record, so a failure names the
 * record that changed. The expected lines therefore depend on the order of the archive table, the
 * sample files and their times, and the time zone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "arclist/view_archive.h"
#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

// Archives made the same way every run: the sample files and the long-named
// ones with fixed times, archived in UTC.
struct MadeArchive {
  // Has to be the file that the command creates, since the test views the archive under this name
  // once the command has run.
  std::string name;
  // Goes through a shell, so names with spaces or accents, and the Python script, are put in
  // quotes.
  std::string command;
};
// The order matters: the groups in kListingBefore follow it. An archive added, removed or moved
// here needs its records added, removed or moved at the same place there.
const MadeArchive kArchives[] = {
    {"STORED.ZIP", "zip -q -X -0 STORED.ZIP a.txt b.dat docs/readme.txt"},
    {"DEFLATE.ZIP", "zip -q -X -9 DEFLATE.ZIP a.txt b.dat docs/readme.txt"},
    {"DESCR.ZIP", "zip -q -X -fd DESCR.ZIP a.txt b.dat docs/readme.txt"},
    {"Z64.ZIP", "zip -q -X -fz Z64.ZIP a.txt b.dat docs/readme.txt"},
    {"LONG.ZIP",
     "zip -q -X LONG.ZIP '" + std::string(kLongName) + "' '" + std::string(kAccentedPath) + "'"},
    {"HUGE.ZIP", "python3 -c \"" + std::string(kHugeZipScript) + "\""},
    {"DOS.ARJ", "arj a -2d -y DOS.ARJ a.txt b.dat docs/readme.txt"},
    {"UNIX.ARJ", "arj a -y UNIX.ARJ a.txt b.dat docs/readme.txt '" + std::string(kLongName) + "'"},
    {"LEVEL0.LZH", "jlha a0 LEVEL0.LZH a.txt b.dat docs/readme.txt"},
    {"LEVEL1.LZH", "jlha a1 LEVEL1.LZH a.txt b.dat docs/readme.txt"},
    {"LEVEL2.LZH",
     "jlha a LEVEL2.LZH a.txt b.dat docs/readme.txt '" + std::string(kAccentedPath) + "'"},
};

// The archive contents file these archives gave, after a volume record,
// before the listing had a companion: one record a line, in hexadecimal.
const std::vector<std::string> kListingBefore = {
    "564449534b3100000000000000000000000000000000000000",
    "4153544f52454420205a495000000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3c8e0800008e080000",
    "414445464c415445205a495000000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3cec0000008e080000",
    "4144455343522020205a495000000064520300000052140000",
    "46612020202020202074787400c42864520e0000000c000000",
    "466220202020202020646174007dbf9f27bd0b0000b80b0000",
    "46726561646d652020747874000060cf3cec0000008e080000",
    "415a363420202020205a495000000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3cec0000008e080000",
    "414c4f4e47202020205a49500000005d580200000023000000",
    "46412076657279206c6f6e670025415d581700000017000000",
    "4672e973756de920636166e90025415d580c0000000c000000",
    "4148554745202020205a495000000064520200000004000000",
    "46736d616c6c20202074787400c32864520700000005000000",
    "466469736b20696d6167656200c32864520b000000ffffffff",
    "41444f53202020202041524a00000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3ce70000008e080000",
    "41554e49582020202041524a0000005d580400000069140000",
    "46612020202020202074787400843c64520c0000000c000000",
    "46622020202020202064617400bd132128b80b0000b80b0000",
    "46726561646d65202074787400c073cf3ce70000008e080000",
    "46412076657279206c6f6e6700e5545d581700000017000000",
    "414c4556454c3020204c5a4800000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3ce70000008e080000",
    "414c4556454c3120204c5a4800000064520300000052140000",
    "46612020202020202074787400c42864520c0000000c000000",
    "466220202020202020646174007dbf9f27b80b0000b80b0000",
    "46726561646d652020747874000060cf3ce70000008e080000",
    "414c4556454c3220204c5a480000005d58040000005e140000",
    "46612020202020202074787400843c64520c0000000c000000",
    "46622020202020202064617400bd132128b80b0000b80b0000",
    "46726561646d65202074787400c073cf3ce70000008e080000",
    "4672e973756de920636166e900e5545d580c0000000c000000",
};

// A record of 25 bytes becomes a line of 50 digits. Empty input gives no lines.
std::vector<std::string> HexRecords(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size(); at += arclist::kMemberRecordSize) {
    std::string line;
    // The bound keeps an unfinished last record as a shorter line, so stray bytes at the end of
    // the listing show up as a difference and are not dropped.
    for (std::size_t i = at; i < std::min(bytes.size(), at + arclist::kMemberRecordSize); ++i) {
      // Two digits and the closing NUL that snprintf writes.
      char digits[3];
      // Without the cast, a byte such as 0xE9 would be negative where char is signed, widen to
      // ffffffe9 and be cut to "ff" by the small buffer.
      std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(bytes[i]));
      line += digits;
    }
    lines.push_back(line);
  }
  return lines;
}

// The listing keeps every byte it had before its companion came: what the
// archives say beyond the records goes to the companion alone.
TEST(ListingBytesTest, TheRecordsAreTheBytesTheyWereBeforeTheCompanion) {
  // A missing tool ends the test here, before it can look like a changed listing.
  for (const std::string_view tool : {"zip", "arj", "jlha", "python3"}) {
    ASSERT_TRUE(ArchiveWorkspace::HasTool(tool));
  }
  // Set before anything is archived or viewed: times that an archive keeps as seconds since 1970
  // are listed in local time, so their DOS words would otherwise vary with the machine's zone.
  const ScopedTestTimeZone timeZone;
  const ArchiveWorkspace workspace;
  workspace.WriteSampleFiles();
  workspace.WriteLongNamedFiles();
  // Zero bytes fill the record after the six characters, to the full record size; a shorter one
  // would not count as a whole record, and the groups would not start at record 1.
  std::string volumeRecord(arclist::kMemberRecordSize, '\0');
  volumeRecord.replace(0, 6, "VDISK1");
  workspace.Write("VOLUME.ACT", volumeRecord);
  for (const MadeArchive& archive : kArchives) {
    // Stops at the first command that fails, as every later record would be out of step with the
    // expected lines.
    ASSERT_EQ(workspace.Run(archive.command), 0) << archive.command;
    workspace.View(archive.name, "VOLUME.ACT");
  }
  const std::vector<std::string> records = HexRecords(workspace.Read("VOLUME.ACT"));
  // Has to hold before the loop, which uses the same index for both lists.
  ASSERT_EQ(records.size(), kListingBefore.size());
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i], kListingBefore[i]) << i;
}

}  // namespace
}  // namespace voldex::test
