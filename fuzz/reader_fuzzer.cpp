#include "fuzz/reader_fuzzer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/bytes/little_endian.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/drive_table.h"

namespace voldex::fuzz {

namespace {

using arclist::ArchiveState;
using arclist::MemberRecord;
namespace field = arclist::member_field;

constexpr char kDrive = 'F';
constexpr std::string_view kDosPath = "F:\\FUZZ.BIN";
constexpr std::string_view kHostName = "FUZZ.BIN";

[[noreturn]] void SetupFailed(const char* what) {
  std::fprintf(stderr, "fuzz harness: %s\n", what);
  std::abort();
}

// The directory for the archive file: memory-backed where the host has one.
std::filesystem::path ScratchParent() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// The one archive file of the process. The reader sees it through a DOS
// handle opened once; each input is written into it through a host handle of
// its own. Its name and directory go as soon as both are open, so a crash
// leaves nothing behind.
class ArchiveFile {
 public:
  ArchiveFile() {
    std::string pattern = (ScratchParent() / "voldex-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) SetupFailed("cannot make a scratch directory");
    const std::filesystem::path directory = pattern;
    const std::filesystem::path host = directory / kHostName;
    writer_ = open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (writer_ < 0) SetupFailed("cannot create the archive file");

    platform::dos::Drive drive;
    drive.letter = kDrive;
    drive.root = directory;
    platform::dos::Drives().Map(drive);
    if (archive_.Open(kDosPath, platform::dos::OpenMode::kRead) != platform::dos::kNoError) {
      SetupFailed("cannot open the archive file through its drive");
    }
    platform::dos::Drives().Unmap(kDrive);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  platform::dos::DosFile& Hold(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(writer_, 0) != 0) SetupFailed("cannot empty the archive file");
    std::size_t written = 0;
    while (written < size) {
      const ssize_t count = pwrite(writer_, data + written, size - written, written);
      if (count <= 0) SetupFailed("cannot write the archive file");
      written += static_cast<std::size_t>(count);
    }
    return archive_;
  }

 private:
  int writer_ = -1;
  platform::dos::DosFile archive_;
};

void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

// Whether count records (at most a table's worth) are all zero, as the
// table starts.
bool AreBlank(const MemberRecord* records, std::size_t count) {
  static const std::vector<MemberRecord> blank(arclist::kMemberTableSize);
  return std::memcmp(records, blank.data(), count * sizeof(MemberRecord)) == 0;
}

// A member's name field: 11 characters, none of them NUL or a path
// separator, then NUL.
bool IsListedName(const MemberRecord& record) {
  const auto first = record.begin() + field::kName;
  const auto last = first + field::kNameWidth - 1;
  return *last == 0 && std::none_of(first, last, [](std::uint8_t byte) {
    return byte == 0 || byte == '/' || byte == '\\';
  });
}

void CheckInvariants(ArchiveState& state) {
  Expect(state.scanStatus == arclist::kScanOk || state.scanStatus == arclist::kScanEndOfFile ||
         state.scanStatus == arclist::kScanWrongFormat);
  const std::vector<MemberRecord>& table = state.table();
  Expect(table.size() == arclist::kMemberTableSize);
  Expect(state.memberCount() >= 0);
  const auto members = static_cast<std::size_t>(state.memberCount());
  Expect(members < arclist::kMemberTableSize);
  Expect(AreBlank(table.data(), 1));

  std::uint32_t total = 0;
  bool latestDateListed = state.latestDate() == 0;
  for (std::size_t index = 1; index <= members; ++index) {
    const MemberRecord& record = table[index];
    Expect(record[field::kKind] == arclist::record_kind::kMember);
    Expect(IsListedName(record));
    total += platform::ReadU32(record.data() + field::kOriginalSize);
    latestDateListed |= platform::ReadU16(record.data() + field::kDate) == state.latestDate();
  }
  Expect(total == state.totalOriginalSize());
  Expect(latestDateListed);
  Expect(AreBlank(table.data() + members + 1, table.size() - members - 1));
}

}  // namespace

void FuzzReader(Reader reader, const std::uint8_t* data, std::size_t size) {
  static ArchiveFile file;
  ArchiveState state(file.Hold(data, size), size);
  reader(state);
  CheckInvariants(state);
}

}  // namespace voldex::fuzz
