#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "arclist/archive_state.h"
#include "arclist/member_detail.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/test_environment.h"

namespace voldex::test {

// One record of an archive contents file, decoded.
struct ListedRecord {
  char kind = 0;
  std::string name;  // the 12-byte name field
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t originalSize = 0;

  // The name field as 11 characters, without its NUL.
  std::string PaddedName() const { return name.substr(0, 11); }
  std::uint32_t DosDateTime() const { return (std::uint32_t{date} << 16) | time; }
};

// The whole records of an archive contents file.
std::vector<ListedRecord> DecodeRecords(std::string_view bytes);
// The whole records of an archive contents file, as stored.
std::vector<arclist::MemberRecord> StoredRecords(std::string_view bytes);
// The name field a member stored under this name gets, as 11 characters.
std::string PaddedMemberName(std::string_view storedName);

// One member as `lsar -j` describes it: every field of its entry as text
// (strings unescaped, numbers as written).
struct LsarMember {
  std::map<std::string, std::string> fields;

  std::string Text(const std::string& key) const;
  std::uint64_t Number(const std::string& key) const;
  bool Has(const std::string& key) const { return fields.count(key) != 0; }
  // XADLastModificationDate ("2021-03-04 05:06:06 +0000") as MS-DOS date
  // and time words (date in the high half).
  std::uint32_t DosDateTime() const;
  // The same date as seconds since 1970 (lsar runs in UTC).
  std::int64_t UnixTime() const;
};

// The process's time zone for the life of the object: 2 hours 30 minutes
// east of UTC, without summer time, so that a listing's local times differ
// from UTC in their hours and their minutes.
class ScopedTestTimeZone {
 public:
  ScopedTestTimeZone();

  // The MS-DOS date and time words (date in the high half) of the local
  // time in this zone at the given seconds since 1970.
  static std::uint32_t LocalDosDateTime(std::int64_t unixSeconds);

 private:
  ScopedTimeZone zone_;
};

// Names longer than 8.3, in a directory and not ASCII, that
// ArchiveWorkspace::WriteLongNamedFiles writes.
inline constexpr std::string_view kLongName = "A very long file name.txt";
inline constexpr std::string_view kAccentedPath = "docs/r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9.txt";

// A deflated member whose ZIP64 fields say it holds 5 GiB and a little
// more (its data, 1000 zeros, is not read), after a plain one: lsar lists
// no member after a ZIP64 one.
inline constexpr std::string_view kHugeZipScript =
    "import struct, zlib\n"
    "def deflate(data):\n"
    "  c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
    "  return c.compress(data) + c.flush()\n"
    "time, date = (5 << 11) | (6 << 5) | 3, (41 << 9) | (3 << 5) | 4\n"
    "members = [('small.txt', b'small', None), ('disk image.bin', bytes(1000), 5 * 2**30 + 1000)]\n"
    "local, central = b'', b''\n"
    "for name, data, claimed in members:\n"
    "  packed, crc, raw = deflate(data), zlib.crc32(data), name.encode()\n"
    "  offset = len(local)\n"
    "  if claimed:\n"
    "    sizes = (0xFFFFFFFF, 0xFFFFFFFF)\n"
    "    extra = struct.pack('<HHQQ', 1, 16, claimed, len(packed))\n"
    "  else:\n"
    "    sizes, extra = (len(packed), len(data)), b''\n"
    "  local += struct.pack('<IHHHHHIIIHH', 0x04034B50, 45, 0, 8, time, date, crc, *sizes,\n"
    "                       len(raw), len(extra)) + raw + extra + packed\n"
    "  central += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014B50, 45, 45, 0, 8, time, date,\n"
    "                         crc, *sizes, len(raw), len(extra), 0, 0, 0, 0, offset) + raw + "
    "extra\n"
    "end = struct.pack('<IHHHHIIH', 0x06054B50, 0, 0, 2, 2, len(central), len(local), 0)\n"
    "open('HUGE.ZIP', 'wb').write(local + central + end)\n";

// Deterministic bytes that no compressor shrinks, for archives that must be
// large.
std::string PseudoRandomBytes(std::size_t count, std::uint32_t seed);

// Bytes that hold no "PK", as a self-extractor program in front of an archive.
std::string ExtractorStub(std::size_t size);
// The bytes with every occurrence of from (of the same length as to) replaced.
std::string ReplaceAll(std::string bytes, std::string_view from, std::string_view to);
// An ARJ archive with a first extended header of these bytes, and its CRC,
// after the main header, ahead of the size 0 that ends the chain.
std::string WithMainExtendedHeader(const std::string& arj, std::string_view extended);

// An archive work directory on drive C: of a temporary Voldex home, which
// both this program and VOLDEXAR.DLL resolve, with the archive tools run
// inside it (in UTC, so that the DOS times they store are predictable).
class ArchiveWorkspace {
 public:
  ArchiveWorkspace();

  const std::filesystem::path& dir() const { return dir_; }
  // "C:\WORK\NAME" for a name in the work directory.
  std::string DosPath(std::string_view name) const;
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  // Runs a shell command in the work directory, its output discarded;
  // answers its exit status.
  int Run(std::string_view command) const;
  // Writes three small files with fixed modification times for archiving:
  // a.txt (text), b.dat (3000 bytes that do not compress) and
  // docs/readme.txt (text that compresses); answers their names.
  std::vector<std::string> WriteSampleFiles() const;
  // Writes kLongName and kAccentedPath, with fixed modification times.
  void WriteLongNamedFiles() const;

  // Whether the tool is installed; a missing one fails the test, since
  // tools/install-deps.sh installs them all.
  static bool HasTool(std::string_view tool);

  // VIEWARCHIVE of the archive into the listing, both in the work
  // directory; answers every record of the listing afterwards.
  std::vector<ListedRecord> View(std::string_view archiveName,
                                 std::string_view listingName = "LIST.ACT") const;

  // VIEWARCHIVE of the archive into a listing made afresh, and the detail
  // its companion holds for the archive's records; nothing when it holds
  // none.
  std::optional<arclist::ArchiveDetail> ViewDetail(
      std::string_view archiveName, std::string_view listingName = "WHOLE.ACT") const;

  // `lsar -j` of an archive of the work directory; empty when lsar cannot
  // read it.
  std::optional<std::vector<LsarMember>> Lsar(std::string_view archiveName) const;

 private:
  ScopedVoldexHome home_;
  std::filesystem::path dir_;
};

// One reader run in this program over an archive file, as VIEWARCHIVE runs
// it before it decides whether to write.
struct ReaderRun {
  std::uint16_t scanStatus = 0;
  bool startFound = false;
  std::int16_t memberCount = 0;
  std::uint16_t latestDate = 0;
  std::uint32_t totalOriginalSize = 0;
  std::vector<ListedRecord> members;  // records 1 to memberCount
};
using ArchiveReader = void (*)(arclist::ArchiveState&);
ReaderRun RunReader(ArchiveReader reader, const std::string& dosPath);
// The same for archive bytes held in memory, written to a scratch file.
ReaderRun RunReaderOn(ArchiveReader reader, const ArchiveWorkspace& workspace,
                      std::string_view bytes);

// Whether VIEWARCHIVE writes a listing after such a run: a walk that ended
// normally, or a ZIP found behind a marker or a stub that ran into the end,
// with members found.
bool ListingWritten(const ReaderRun& run);

// The member names of records, as 11-character name fields.
std::vector<std::string> PaddedNames(const std::vector<ListedRecord>& records);

// The name fields of the sample files, in the order they are archived.
inline const std::vector<std::string> kSamplePaddedNames = {"a       txt", "b       dat",
                                                            "readme  txt"};

// The sample files archived by a real tool, and the reader of that format.
class SampleArchiveTest : public ::testing::Test {
 protected:
  // command makes the archive named archiveName from the sample files.
  SampleArchiveTest(std::string_view tool, std::string_view command, std::string_view archiveName,
                    ArchiveReader reader)
      : tool_(tool), command_(command), archiveName_(archiveName), reader_(reader) {}

  void SetUp() override {
    ASSERT_TRUE(ArchiveWorkspace::HasTool(tool_));
    files_ = workspace_.WriteSampleFiles();
    ASSERT_EQ(workspace_.Run(command_), 0) << command_;
    archive_ = workspace_.Read(archiveName_);
  }

  ReaderRun Read(std::string_view bytes) const { return RunReaderOn(reader_, workspace_, bytes); }

  // Cuts the archive at every length. Where lsar says a member's data ends,
  // the next header starts; a cut up to endSlack bytes into it (whose
  // missing bytes read as zeros, an end) lists the members before it, a cut
  // after the last member's data lists them all, any other cut nothing.
  void ExpectCutsListOnlyAtHeaders(std::size_t endSlack) const;

  ArchiveWorkspace workspace_;
  std::vector<std::string> files_;
  std::string archive_;  // its bytes

 private:
  std::string tool_;
  std::string command_;
  std::string archiveName_;
  ArchiveReader reader_;
};

}  // namespace voldex::test
