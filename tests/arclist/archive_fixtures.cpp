/*
 * Supplies the archive reader tests with files, reader runs and expected values. ArchiveWorkspace
 * owns a work directory that tests reach both as a host path and as C:\WORK, and runs shell tools
 * in it. Expected listings come from lsar, whose JSON output LsarJson turns into LsarMember
 * fields; the readers' results come from RunReader or from a listing file, decoded by
 * DecodeRecords. Dates from both sides are brought to the packed DOS form, with the tools run in
 * UTC so that the two agree.
 */
#include "tests/arclist/archive_fixtures.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "arclist/companion_file.h"
#include "arclist/view_archive.h"
#include "platform/bytes/little_endian.h"
#include "platform/dos/dos_file.h"

namespace voldex::test {

namespace {

using arclist::kMemberRecordSize;
namespace field = arclist::member_field;

// A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
// quote added and the quoting opened again: it's becomes 'it'\''s'.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// A file that cannot be opened reads as an empty string, so a listing that was never written
// decodes to no records.
std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A command ended by a signal, or one that system could not start a process for, gives -1, which
// no exit status equals.
int ExitStatus(int systemResult) {
  return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}

// Just enough JSON for lsar's listing: the flat member objects of its
// "lsarContents" array. Values that are objects or arrays themselves are
// passed over.
class LsarJson {
 public:
  // Keeps a view, so the JSON text must outlive the parser.
  explicit LsarJson(std::string_view text) : text_(text) {}

  // An empty array gives an empty list, while a missing array or malformed text gives nullopt, so
  // callers can tell "no members" from "no listing".
  std::optional<std::vector<LsarMember>> Members() {
    const std::size_t key = text_.find("\"lsarContents\"");
    if (key == std::string_view::npos) return std::nullopt;
    at_ = text_.find('[', key);
    if (at_ == std::string_view::npos) return std::nullopt;
    ++at_;
    std::vector<LsarMember> members;
    while (true) {
      SkipSpace();
      if (Take(']')) return members;
      LsarMember member;
      if (!ReadObject(member.fields)) return std::nullopt;
      members.push_back(std::move(member));
      SkipSpace();
      // The comma is optional here and in ReadObject: the result of Take is ignored, so a trailing
      // comma does no harm.
      Take(',');
    }
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Moves on only when the character matches, which lets callers try one character after another.
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool ReadObject(std::map<std::string, std::string>& fields) {
    if (!Take('{')) return false;
    while (true) {
      SkipSpace();
      if (Take('}')) return true;
      std::string key;
      SkipSpace();
      if (!ReadString(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      std::string value;
      if (!ReadValue(value)) return false;
      // A nested value leaves its key with an empty string, and a repeated key keeps its last
      // value.
      fields[key] = value;
      SkipSpace();
      Take(',');
    }
  }

  // Numbers, true, false and null are kept as their raw text. An empty token, as in "key":, is an
  // error.
  bool ReadValue(std::string& value) {
    if (at_ >= text_.size()) return false;
    if (text_[at_] == '"') return ReadString(value);
    if (text_[at_] == '{' || text_[at_] == '[') return SkipNested();
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' &&
           !std::isspace(static_cast<unsigned char>(text_[at_]))) {
      ++at_;
    }
    value = text_.substr(start, at_ - start);
    return at_ > start;
  }

  // Counts both kinds of bracket together: {"a":[1,"]"]} goes through depths 1, 2, 1 and 0.
  // Strings are read as a whole so that a bracket inside one does not count.
  bool SkipNested() {
    int depth = 0;
    do {
      if (at_ >= text_.size()) return false;
      if (text_[at_] == '"') {
        std::string ignored;
        if (!ReadString(ignored)) return false;
        // Goes to the loop condition, which holds because the first character was an opening
        // bracket and depth is at least 1.
        continue;
      }
      if (text_[at_] == '{' || text_[at_] == '[') ++depth;
      if (text_[at_] == '}' || text_[at_] == ']') --depth;
      ++at_;
    } while (depth > 0);
    return true;
  }

  // Appends to out, so callers pass an empty string. Text that ends before the closing quote is an
  // error.
  bool ReadString(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (at_ + 4 > text_.size()) return false;
          AppendUtf8(std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16), out);
          at_ += 4;
          break;
        }
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default:
          out += escaped;
      }
    }
    return false;
  }

  // Four hex digits reach no further than FFFF, so three bytes are enough. For example, 00E9 takes
  // the middle branch and gives C3 A9.
  static void AppendUtf8(unsigned long code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  // Next character to read. Each step checks the length before it moves on, so this never passes
  // the end of the text.
  std::size_t at_ = 0;
};

struct CalendarTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Scanning stops after the seconds, so a zone behind them is ignored. A text that does not fit
// fails the test but does not stop it; the fields not reached stay 0.
CalendarTime ParseLsarDate(const std::string& text) {
  CalendarTime time;
  const int parsed = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &time.year, &time.month,
                                 &time.day, &time.hour, &time.minute, &time.second);
  EXPECT_EQ(parsed, 6) << "lsar date: " << text;
  return time;
}

// The table holds one record more than there are members. That first record is decoded with the
// rest and then left out.
std::vector<ListedRecord> MembersOf(arclist::ArchiveState& state) {
  const auto records = DecodeRecords(
      std::string_view(reinterpret_cast<const char*>(state.table().data()),
                       (static_cast<std::size_t>(state.memberCount()) + 1) * kMemberRecordSize));
  return {records.begin() + 1, records.end()};
}

}  // namespace

std::vector<ListedRecord> DecodeRecords(std::string_view bytes) {
  std::vector<ListedRecord> records;
  // An incomplete record at the end is ignored, as it is in StoredRecords, so both give the same
  // number of records for the same bytes.
  for (std::size_t at = 0; at + kMemberRecordSize <= bytes.size(); at += kMemberRecordSize) {
    const auto* record = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    ListedRecord decoded;
    decoded.kind = static_cast<char>(record[field::kKind]);
    decoded.name.assign(reinterpret_cast<const char*>(record + field::kName), field::kNameWidth);
    decoded.time = platform::ReadU16(record + field::kTime);
    decoded.date = platform::ReadU16(record + field::kDate);
    decoded.packedSize = platform::ReadU32(record + field::kPackedSize);
    decoded.originalSize = platform::ReadU32(record + field::kOriginalSize);
    records.push_back(std::move(decoded));
  }
  return records;
}

std::vector<arclist::MemberRecord> StoredRecords(std::string_view bytes) {
  std::vector<arclist::MemberRecord> records(bytes.size() / kMemberRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.data() + i * kMemberRecordSize, kMemberRecordSize, records[i].begin());
  }
  return records;
}

// Sends the name through the library's own MemberFileName and StoreMember and takes the first 11
// bytes of the name field, so the padding rules are not repeated here.
std::string PaddedMemberName(std::string_view storedName) {
  arclist::MemberRecord record{};
  arclist::StoreMember(record, arclist::MemberFileName(storedName), 0, 0, 0, 0, 'F');
  return std::string(reinterpret_cast<const char*>(record.data() + field::kName), 11);
}

// Running into the end of the file is forgiven once a start was found, but without members there
// is no listing in either case.
bool ListingWritten(const ReaderRun& run) {
  const bool forgiven = run.startFound && run.scanStatus == arclist::kScanEndOfFile;
  return (run.scanStatus == arclist::kScanOk || forgiven) && run.memberCount > 0;
}

void SampleArchiveTest::ExpectCutsListOnlyAtHeaders(std::size_t endSlack) const {
  ASSERT_TRUE(ArchiveWorkspace::HasTool("lsar"));
  const auto lsar = workspace_.Lsar(archiveName_);
  ASSERT_TRUE(lsar.has_value());
  std::vector<std::size_t> dataEnds;
  for (const LsarMember& member : *lsar) {
    // One past the last data byte of the member, which is where a cut leaves it whole.
    dataEnds.push_back(member.Number("XADDataOffset") + member.Number("XADCompressedSize"));
  }
  ASSERT_EQ(dataEnds.size(), kSamplePaddedNames.size());

  for (std::size_t length = 0; length < archive_.size(); ++length) {
    std::size_t expected = 0;
    for (std::size_t i = 0; i < dataEnds.size(); ++i) {
      // With data ends 100, 200 and 300 and a slack of 1, lengths 100 and 101 expect one member,
      // 102 to 199 none and 200 two.
      if (length >= dataEnds[i] && length <= dataEnds[i] + endSlack) expected = i + 1;
    }
    // From the last data end on, all members are expected whatever the slack, since just the bytes
    // behind the data are missing.
    if (length >= dataEnds.back()) expected = dataEnds.size();

    const ReaderRun run = Read(archive_.substr(0, length));
    ASSERT_EQ(ListingWritten(run) ? run.members.size() : 0, expected) << "cut at " << length;
    if (expected > 0) {
      EXPECT_EQ(PaddedNames(run.members),
                std::vector<std::string>(kSamplePaddedNames.begin(),
                                         kSamplePaddedNames.begin() + expected));
    }
  }
}

std::vector<std::string> PaddedNames(const std::vector<ListedRecord>& records) {
  std::vector<std::string> names;
  for (const ListedRecord& record : records) names.push_back(record.PaddedName());
  return names;
}

std::string LsarMember::Text(const std::string& key) const {
  const auto found = fields.find(key);
  // A missing key fails the test but lets it run on with an empty text.
  EXPECT_NE(found, fields.end()) << "lsar gives no " << key;
  return found == fields.end() ? std::string() : found->second;
}

std::uint64_t LsarMember::Number(const std::string& key) const {
  // stoull throws on text without a leading number, which includes the empty text of a missing
  // key.
  return std::stoull(Text(key));
}

// Years count from 1980 and seconds in steps of two, so an odd second is rounded down. 2021-03-04
// 05:06:08 gives date 5264 and time 28C4 in hex, together 526428C4. With the date in the upper
// half, plain integer comparison orders by time.
std::uint32_t LsarMember::DosDateTime() const {
  const CalendarTime t = ParseLsarDate(Text("XADLastModificationDate"));
  const std::uint32_t date = ((t.year - 1980) << 9) | (t.month << 5) | t.day;
  const std::uint32_t time = (t.hour << 11) | (t.minute << 5) | (t.second / 2);
  return (date << 16) | time;
}

std::int64_t LsarMember::UnixTime() const {
  const CalendarTime t = ParseLsarDate(Text("XADLastModificationDate"));
  std::tm calendar{};
  calendar.tm_year = t.year - 1900;
  calendar.tm_mon = t.month - 1;
  calendar.tm_mday = t.day;
  calendar.tm_hour = t.hour;
  calendar.tm_min = t.minute;
  calendar.tm_sec = t.second;
  // timegm reads the fields as UTC, matching the zone lsar is run with, and does not depend on the
  // zone of the test process.
  return timegm(&calendar);
}

namespace {
// POSIX zone strings count the offset westwards, so -02:30 lies two and a half hours ahead of UTC.
// No daylight rule follows, which keeps the offset fixed.
constexpr const char* kTestZone = "<+0230>-02:30";
constexpr std::int64_t kTestZoneOffsetSeconds = 2 * 3600 + 30 * 60;
}  // namespace

ScopedTestTimeZone::ScopedTestTimeZone() : zone_(kTestZone) {}

std::uint32_t ScopedTestTimeZone::LocalDosDateTime(std::int64_t unixSeconds) {
  // The zone's calendar is UTC's shifted by its fixed offset.
  const std::time_t shifted = static_cast<std::time_t>(unixSeconds + kTestZoneOffsetSeconds);
  std::tm t{};
  gmtime_r(&shifted, &t);
  // tm_year counts from 1900 and tm_mon from 0, DOS from 1980 and 1. Unix time 315532800, midnight
  // UTC on 1980-01-01, is 02:30 in the zone and gives 002113C0 in hex.
  const std::uint32_t date = ((t.tm_year + 1900 - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday;
  const std::uint32_t time = (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2);
  return (date << 16) | time;
}

// An xorshift generator: the same seed gives the same bytes on every run, and a shorter count
// gives the beginning of a longer one. The seed must not be 0, which the shifts would leave at 0
// for good.
std::string PseudoRandomBytes(std::size_t count, std::uint32_t seed) {
  std::string bytes(count, '\0');
  std::uint32_t state = seed;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string ExtractorStub(std::size_t size) {
  std::string stub = PseudoRandomBytes(size, 99);
  // Without any 'P', a search for a signature that begins with it, such as that of ZIP, cannot
  // match inside the stub.
  std::replace(stub.begin(), stub.end(), 'P', 'Q');
  return stub;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aa" into "aaaa". The searched text must not be empty, as
// that is found at every position.
std::string ReplaceAll(std::string bytes, std::string_view from, std::string_view to) {
  for (std::size_t at = bytes.find(from); at != std::string::npos;
       at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

std::string WithMainExtendedHeader(const std::string& arj, std::string_view extended) {
  // id (2) | basic header size (2) | basic header | CRC (4) | extended
  // headers, each size (2), bytes and CRC (4) | size 0 (2), which ends them
  const std::size_t basicSize = platform::ReadU16(reinterpret_cast<const std::uint8_t*>(&arj[2]));
  // With a basic header of 30 bytes this is 38. The new header goes in at that point, ahead of any
  // extended headers already there and of the closing size 0.
  const std::size_t extendedSizeAt = 4 + basicSize + 4;
  std::string size(2, '\0');
  platform::WriteU16(reinterpret_cast<std::uint8_t*>(size.data()),
                     static_cast<std::uint16_t>(extended.size()));
  return arj.substr(0, extendedSizeAt) + size + std::string(extended) + "CRC!" +
         arj.substr(extendedSizeAt);
}

// The path comes from home_, which therefore has to be constructed before dir_.
ArchiveWorkspace::ArchiveWorkspace() : dir_(home_.DriveC() / "WORK") {
  std::filesystem::create_directories(dir_);
}

std::string ArchiveWorkspace::DosPath(std::string_view name) const {
  return "C:\\WORK\\" + std::string(name);
}

// Replaces an existing file. A subdirectory in the name must exist already. The stream closes on
// return, so the next reader finds all the bytes.
std::filesystem::path ArchiveWorkspace::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = dir_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::string ArchiveWorkspace::Read(std::string_view name) const {
  return ReadWholeFile(dir_ / name);
}

// Mixes a tiny file, noise that hardly packs and repetitive text that packs well. The times have
// even seconds, so the two-second DOS format loses nothing.
std::vector<std::string> ArchiveWorkspace::WriteSampleFiles() const {
  std::filesystem::create_directories(dir_ / "docs");
  Write("a.txt", "hello world\n");
  Write("b.dat", PseudoRandomBytes(3000, 1));
  std::string text;
  for (int line = 0; line < 100; ++line)
    text += "line " + std::to_string(line) + " of the readme\n";
  Write("docs/readme.txt", text);
  Run("touch -d '2021-03-04 05:06:08' a.txt && touch -d '1999-12-31 23:59:58' b.dat && "
      "touch -d '2010-06-15 12:00:00' docs/readme.txt");
  return {"a.txt", "b.dat", "docs/readme.txt"};
}

void ArchiveWorkspace::WriteLongNamedFiles() const {
  std::filesystem::create_directories(dir_ / "docs");
  Write(kLongName, "a name longer than 8.3\n");
  Write(kAccentedPath, "UTF-8 names\n");
  // The names are quoted because they reach the shell as part of a command line.
  Run("touch -d '2024-02-29 08:09:10' " + ShellQuoted(kLongName) + " " +
      ShellQuoted(kAccentedPath));
}

int ArchiveWorkspace::Run(std::string_view command) const {
  // The braces make the redirection cover the whole command, and the && chain keeps it from
  // running when the directory cannot be entered. UTC makes the times given to touch independent
  // of the machine.
  const std::string line = "cd " + ShellQuoted(dir_.string()) + " && export TZ=UTC && { " +
                           std::string(command) + "; } >/dev/null 2>&1";
  return ExitStatus(std::system(line.c_str()));
}

bool ArchiveWorkspace::HasTool(std::string_view tool) {
  const std::string line = "command -v " + ShellQuoted(tool) + " >/dev/null 2>&1";
  const bool found = ExitStatus(std::system(line.c_str())) == 0;
  // Records the failure itself, so that the reason shows even where a caller merely stops on the
  // result.
  EXPECT_TRUE(found) << tool << " is missing: run tools/install-deps.sh";
  return found;
}

// Returns the records as they are in the listing file, without leaving out the first as MembersOf
// does.
std::vector<ListedRecord> ArchiveWorkspace::View(std::string_view archiveName,
                                                 std::string_view listingName) const {
  VIEWARCHIVE(DosPath(archiveName).c_str(), DosPath(listingName).c_str());
  return DecodeRecords(Read(listingName));
}

std::optional<arclist::ArchiveDetail> ArchiveWorkspace::ViewDetail(
    std::string_view archiveName, std::string_view listingName) const {
  // A listing left by an earlier call would otherwise be taken for the result when this one writes
  // none.
  std::filesystem::remove(dir_ / listingName);
  View(archiveName, listingName);
  const std::vector<arclist::MemberRecord> records = StoredRecords(Read(listingName));
  const arclist::ListingCompanion companion = arclist::ReadCompanionOf(DosPath(listingName));
  const arclist::ArchiveDetail* detail = companion.Find(0, records);
  if (detail == nullptr) return std::nullopt;
  // Returned as a copy because the pointer came from the companion, which ends with this function.
  return *detail;
}

std::optional<std::vector<LsarMember>> ArchiveWorkspace::Lsar(std::string_view archiveName) const {
  // Lies one level above the work directory, so it cannot turn up among the files a test packs.
  const std::filesystem::path output = dir_.parent_path() / "lsar.json";
  const std::string line = "cd " + ShellQuoted(dir_.string()) + " && TZ=UTC lsar -j " +
                           ShellQuoted(archiveName) + " >" + ShellQuoted(output.string()) +
                           " 2>/dev/null";
  if (ExitStatus(std::system(line.c_str())) != 0) return std::nullopt;
  const std::string json = ReadWholeFile(output);
  return LsarJson(json).Members();
}

ReaderRun RunReader(ArchiveReader reader, const std::string& dosPath) {
  platform::dos::DosFile file;
  std::int64_t size = 0;
  EXPECT_EQ(file.Open(dosPath, platform::dos::OpenMode::kRead), platform::dos::kNoError) << dosPath;
  EXPECT_EQ(file.Size(size), platform::dos::kNoError);
  arclist::ArchiveState state(file, static_cast<std::uint64_t>(size));
  // The reader leaves its results in the state. They are copied into the run because the state and
  // the open file end with this function.
  reader(state);
  ReaderRun run;
  run.scanStatus = state.scanStatus;
  run.startFound = state.startFound;
  run.memberCount = state.memberCount();
  run.latestDate = state.latestDate();
  run.totalOriginalSize = state.totalOriginalSize();
  run.members = MembersOf(state);
  return run;
}

ReaderRun RunReaderOn(ArchiveReader reader, const ArchiveWorkspace& workspace,
                      std::string_view bytes) {
  // A fresh file each time: rewriting one in place makes the filesystem
  // flush it to disk.
  std::filesystem::remove(workspace.dir() / "SCRATCH.BIN");
  workspace.Write("SCRATCH.BIN", bytes);
  return RunReader(reader, workspace.DosPath("SCRATCH.BIN"));
}

}  // namespace voldex::test
