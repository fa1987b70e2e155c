/*
 * Turns the bytes of one companion section into a StagedSection, and refuses them unless they hold
 * together and match the volume's counts. One decoder walks the bytes once, front to back: head,
 * counts and totals, directory entries, then file entries. The view's entries carry no names of
 * their records, so the n-th entry belongs to the n-th record of the volume's list. A failed read
 * sticks in the byte source and yields zeros from then on, so several fields can be read before
 * failure is tested.
 */
#include "catalog/file/companion_decoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "catalog/file/companion_bytes.h"
#include "catalog/file/companion_format.h"
#include "platform/bytes/little_endian.h"

namespace voldex::companion {

namespace {

constexpr std::uint64_t kMaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kMaxSize = std::numeric_limits<std::int64_t>::max();
// The fewest bytes a host-only entry takes: flags and its record's fields.
constexpr std::size_t kSmallestHostOnlyDirectory = 5;
// One byte at least for flags, directory index, directory number, name length, size, date, time
// and description length. With 80 bytes left, a count above 10 is refused.
constexpr std::size_t kSmallestHostOnlyFile = 8;

// Undoes the encoder's shift: 0 becomes -1 (not known), 1 becomes 0.
std::int64_t MinusOne(std::uint64_t value) {
  return static_cast<std::int64_t>(value) - 1;
}

// Whether every parent chain ends at a directory without a parent: a loop
// would never end a walk up to the root.
bool ParentsEndAtARoot(const std::vector<StagedDirectory>& directories) {
  enum : std::uint8_t { kUnseen, kOnPath, kEnds };
  std::vector<std::uint8_t> state(directories.size(), kUnseen);
  for (std::size_t start = 0; start < directories.size(); ++start) {
    std::int64_t at = static_cast<std::int64_t>(start);
    // Stops at the first directory already marked, so the work stays linear: with parents {1, -1,
    // 0}, the walk from 2 ends at 0, which the first walk settled.
    while (at >= 0 && state[at] == kUnseen) {
      state[at] = kOnPath;
      at = directories[at].parent;
    }
    // Parents {1, 0} lead 0, 1, 0: meeting a directory of the current walk again is a loop.
    if (at >= 0 && state[at] == kOnPath) return false;
    // Settles the whole path, so that kOnPath never survives into the next walk and is not
    // mistaken there for a loop.
    for (at = static_cast<std::int64_t>(start); at >= 0 && state[at] == kOnPath;
         at = directories[at].parent) {
      state[at] = kEnds;
    }
  }
  return true;
}

class SectionDecoder {
 public:
  SectionDecoder(std::span<const std::uint8_t> covered, StagedSection& staged)
      : source_(covered), staged_(staged) {}

  bool Decode(const Volume& volume) {
    SkipHead();
    const std::uint64_t viewDirectories = source_.Count(kMaxCount);
    const std::uint64_t viewFiles = source_.Count(kMaxCount);
    const std::uint64_t hostOnlyDirectories =
        source_.Count(source_.left() / kSmallestHostOnlyDirectory);
    const std::uint64_t hostOnlyFiles = source_.Count(source_.left() / kSmallestHostOnlyFile);
    staged_.hostUsedBytes = MinusOne(source_.Count(kMaxSize));
    staged_.hostFreeBytes = MinusOne(source_.Count(kMaxSize));
    if (source_.failed() ||
        viewDirectories != static_cast<std::uint64_t>(volume.DirectoryCount()) ||
        viewFiles != static_cast<std::uint64_t>(volume.FileCount()) ||
        viewDirectories + hostOnlyDirectories > kMaxCount ||
        viewFiles + hostOnlyFiles > kMaxCount) {
      return false;
    }
    // Each entry takes a byte at least: counts beyond the bytes left fail
    // before any room is made for them.
    if (viewDirectories + hostOnlyDirectories + viewFiles + hostOnlyFiles > source_.left())
      return false;
    // Only now are the entries of an earlier section dropped; a refusal above leaves them in
    // staged, which is why a false answer makes it unusable.
    Clear();
    directoryCount_ = viewDirectories + hostOnlyDirectories;
    staged_.directories.reserve(directoryCount_);
    for (std::uint64_t i = 0; i < directoryCount_ && !source_.failed(); ++i) {
      AddDirectory(i >= viewDirectories);
    }
    staged_.files.reserve(viewFiles + hostOnlyFiles);
    for (std::uint64_t i = 0; i < viewFiles + hostOnlyFiles && !source_.failed(); ++i) {
      AddFile(i >= viewFiles);
    }
    // Bytes left over count as damage too. The parent check comes last because it indexes the
    // finished list, and a parent may stand behind its child.
    return !source_.failed() && source_.atEnd() && ParentsEndAtARoot(staged_.directories);
  }

 private:
  void SkipHead() {
    source_.Fixed64();
    source_.Text(volume_field::kIdWidth - 1);
  }

  void Clear() {
    staged_.directories.clear();
    staged_.hostOnlyDirectoryRecords.clear();
    staged_.files.clear();
    staged_.hostOnlyFiles.clear();
    staged_.fileNames.clear();
  }

  // An unknown flag would announce a field of unknown length, after which nothing could be read in
  // step.
  std::uint8_t Flags(std::uint8_t all) {
    const std::uint8_t flags = source_.Byte();
    if ((flags & ~all) != 0) source_.Fail();
    return flags;
  }

  void AddDirectory(bool hostOnly) {
    StagedDirectory directory;
    const std::uint8_t flags = Flags(directory_flag::kAll);
    if (flags & directory_flag::kParent) {
      // The count is at least 1 whenever an entry is read, so the limit cannot wrap.
      directory.parent = static_cast<std::int64_t>(source_.Count(directoryCount_ - 1));
    }
    // A view into the section's bytes, which must outlive the staged directory.
    if (flags & directory_flag::kName) directory.name = source_.Text(kMaxHostNameBytes);
    if (flags & directory_flag::kBytes) {
      directory.hostBytes = static_cast<std::int64_t>(source_.Count(kMaxSize));
    }
    if (flags & directory_flag::kFiles) {
      directory.hostFiles = static_cast<std::int32_t>(source_.Count(kMaxCount));
    }
    staged_.directories.push_back(directory);
    // The view's directories have their records in the volume already; a host-only one brings its
    // record along, in the order the encoder writes the fields.
    if (!hostOnly) return;
    RecordBytes& record = staged_.hostOnlyDirectoryRecords.emplace_back();
    record[0] = kDirectoryKind;
    WriteTextField(record.data() + directory_field::kPath, directory_field::kPathWidth,
                   source_.Text(directory_field::kPathWidth - 1));
    platform::WriteI32(record.data() + directory_field::kBytes, SignedField<std::int32_t>());
    platform::WriteI16(record.data() + directory_field::kFiles, SignedField<std::int16_t>());
    platform::WriteU16(record.data() + directory_field::kNumber, Word());
  }

  void AddFile(bool hostOnly) {
    StagedFile file;
    const std::uint8_t flags = Flags(file_flag::kAll);
    if (flags & file_flag::kName) AddName(file);
    if (flags & file_flag::kSize)
      file.hostSize = static_cast<std::int64_t>(source_.Count(kMaxSize));
    if (flags & file_flag::kTime) {
      // Times are stored as differences from the last file that had one: 1000, none, 1003 arrive
      // as 1000, nothing, 3. Unsigned addition lets extreme differences wrap as they did when
      // written.
      previousTime_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(previousTime_) +
                                                static_cast<std::uint64_t>(source_.Signed()));
      file.hostTime = previousTime_;
    }
    staged_.files.push_back(file);
    if (!hostOnly) return;
    StagedHostOnlyFile& entry = staged_.hostOnlyFiles.emplace_back();
    entry.directory = static_cast<std::uint32_t>(source_.Count(directoryCount_ - 1));
    // With no directories the limit above wraps to the largest value and would accept any index.
    if (directoryCount_ == 0) source_.Fail();
    RecordBytes& record = entry.record;
    record[0] = kFileKind;
    platform::WriteU16(record.data() + file_field::kDirectoryNumber, Word());
    WriteTextField(record.data() + file_field::kName, file_field::kNameWidth,
                   source_.Text(file_field::kNameWidth - 1));
    platform::WriteI32(record.data() + file_field::kSize, SignedField<std::int32_t>());
    platform::WriteU16(record.data() + file_field::kDate, Word());
    platform::WriteU16(record.data() + file_field::kTime, Word());
    WriteTextField(record.data() + file_field::kDescription, file_field::kDescriptionWidth,
                   source_.Text(file_field::kDescriptionWidth - 1));
  }

  // The name as the previous one's first bytes, new bytes and the previous
  // one's last bytes.
  void AddName(StagedFile& file) {
    // The two limits keep the shared ends from overlapping in the previous name. After "photo
    // 00041.jpeg", front 10, back 5 and the new byte "2" give "photo 00042.jpeg".
    const std::uint64_t front = source_.Count(previousLength_);
    const std::uint64_t back = source_.Count(previousLength_ - front);
    const std::string_view middle = source_.Text(kMaxHostNameBytes);
    const std::size_t length = front + middle.size() + back;
    if (source_.failed() || length > kMaxHostNameBytes) {
      source_.Fail();
      return;
    }
    std::string& names = staged_.fileNames;
    const std::size_t start = names.size();
    names.resize(start + length);
    char* name = names.data() + start;
    // Taken after the resize, which may have moved the buffer; this is why the previous name is
    // remembered by offset.
    const char* previous = names.data() + previousOffset_;
    std::memmove(name, previous, front);
    std::memcpy(name + front, middle.data(), middle.size());
    std::memmove(name + front + middle.size(), previous + previousLength_ - back, back);
    // Offsets and lengths are kept in 32 bits, so names beyond that range cannot be pointed to.
    if (names.size() > std::numeric_limits<std::uint32_t>::max()) {
      source_.Fail();
      return;
    }
    file.nameOffset = static_cast<std::uint32_t>(start);
    file.nameLength = static_cast<std::uint32_t>(length);
    previousOffset_ = start;
    previousLength_ = length;
  }

  template <typename Field>
  Field SignedField() {
    // The varint can carry 64 bits; a value the record's field cannot hold fails the section
    // instead of being cut short.
    const std::int64_t value = source_.Signed();
    if (value < std::numeric_limits<Field>::min() || value > std::numeric_limits<Field>::max())
      source_.Fail();
    return static_cast<Field>(value);
  }

  std::uint16_t Word() { return static_cast<std::uint16_t>(source_.Count(0xFFFF)); }

  ByteSource source_;
  StagedSection& staged_;
  std::uint64_t directoryCount_ = 0;
  // The last file that had a name, which need not be the file just before; the encoder compares
  // against the same one.
  std::size_t previousOffset_ = 0;
  std::size_t previousLength_ = 0;
  std::int64_t previousTime_ = 0;
};

}  // namespace

// The ID is a view into covered. On false the key may be set already.
bool ReadSectionHead(std::span<const std::uint8_t> covered, SectionHead& head) {
  ByteSource source(covered);
  head.key = source.Fixed64();
  head.volumeId = source.Text(volume_field::kIdWidth - 1);
  return !source.failed();
}

// A fresh decoder for each section: name and time differences start from an empty name and time 0,
// as in the encoder.
bool DecodeSection(std::span<const std::uint8_t> covered, const Volume& volume,
                   StagedSection& staged) {
  return SectionDecoder(covered, staged).Decode(volume);
}

}  // namespace voldex::companion
