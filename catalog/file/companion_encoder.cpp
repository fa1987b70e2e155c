/*
 * Packs what a volume holds beyond its 16-bit records into a framed section at the end of a byte
 * buffer. Directories are numbered first, because parents and host-only files refer to them by
 * index; then one walk writes the entries and feeds the view's records to the key digest. The key,
 * length and checksum are known only afterwards and are filled into places kept for them. A volume
 * with nothing to add, or with lists that don't hold together, leaves the buffer at its former
 * size. The order of fields must stay in step with the decoder.
 */
#include "catalog/file/companion_encoder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "catalog/file/companion_bytes.h"
#include "catalog/file/companion_digest.h"
#include "catalog/file/companion_format.h"

namespace voldex::companion {

namespace {

// Fills bytes the sink has already taken, so it needs no room of its own.
void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// -1 (not known) becomes 0, so that the usual case takes one byte.
std::uint64_t PlusOne(std::int64_t value) {
  return value < 0 ? 0 : static_cast<std::uint64_t>(value) + 1;
}

// How many first bytes and then how many last bytes of the rest two names
// share: numbered names ("photo 00041.jpeg", "photo 00042.jpeg") differ in a
// byte or two between the two.
struct SharedEnds {
  std::size_t front = 0;
  std::size_t back = 0;
};

// Copied because a name may start at any address. The words are only compared for equality, so
// byte order doesn't matter.
std::uint64_t Word(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Compares eight bytes a step where eight are left: names are long.
SharedEnds SharedEndsOf(std::string_view a, std::string_view b) {
  // Both ends together may not exceed the shorter name, or they would claim the same bytes twice:
  // "aaa" and "aaaa" share 3 in front and 0 behind.
  const std::size_t most = std::min(a.size(), b.size());
  SharedEnds shared;
  while (shared.front + 8 <= most && Word(a.data() + shared.front) == Word(b.data() + shared.front))
    shared.front += 8;
  while (shared.front < most && a[shared.front] == b[shared.front]) ++shared.front;
  const char* aEnd = a.data() + a.size();
  const char* bEnd = b.data() + b.size();
  while (shared.front + shared.back + 8 <= most &&
         Word(aEnd - shared.back - 8) == Word(bEnd - shared.back - 8)) {
    shared.back += 8;
  }
  while (shared.front + shared.back < most && aEnd[-1 - shared.back] == bEnd[-1 - shared.back])
    ++shared.back;
  return shared;
}

// Serves one volume: the key digest, the previous name and the previous time all carry over from
// entry to entry.
class SectionEncoder {
 public:
  SectionEncoder(const Volume& volume, ByteSink& out) : volume_(volume), out_(out), key_(volume) {}

  bool Encode() {
    if (!CollectDirectories()) return false;
    // The key is known once the records have been walked: it goes here then.
    const std::size_t keyAt = out_.size();
    out_.Fixed64(0);
    out_.Text(volume_.Id());
    out_.Varint(static_cast<std::uint64_t>(volume_.DirectoryCount()));
    out_.Varint(static_cast<std::uint64_t>(volume_.FileCount()));
    out_.Varint(static_cast<std::uint64_t>(volume_.HostOnlyDirectoryCount()));
    out_.Varint(static_cast<std::uint64_t>(volume_.HostOnlyFileCount()));
    out_.Varint(PlusOne(volume_.hostUsedBytes));
    out_.Varint(PlusOne(volume_.hostFreeBytes));
    // These alone make a section worth keeping; otherwise some entry has to set a flag.
    hostData_ = volume_.hostUsedBytes >= 0 || volume_.hostFreeBytes >= 0 ||
                volume_.HostOnlyDirectoryCount() > 0 || volume_.HostOnlyFileCount() > 0;
    // Key digest order matters: the constructor took the date and counts, the view's directories
    // follow here, and the files come in AddFiles. Host-only records stay out, as the key
    // describes the 16-bit view.
    for (std::size_t i = 0; i < directories_.size(); ++i) {
      const bool hostOnly = i >= static_cast<std::size_t>(volume_.DirectoryCount());
      if (!hostOnly) key_.AddDirectory(*directories_[i]);
      AddDirectory(*directories_[i], hostOnly);
    }
    // Whether anything is worth keeping is certain only after the last file, so an ordinary volume
    // is encoded whole and then discarded.
    if (!AddFiles() || !hostData_) return false;
    const std::uint64_t key = key_.Value();
    // The place is found by offset, since the buffer may have moved while it grew.
    PutLittleEndian(out_.data() + keyAt, key, 8);
    return true;
  }

 private:
  bool CollectDirectories() {
    const std::int64_t whole = volume_.WholeDirectoryCount();
    const DirectoryRecord* directory = volume_.firstDirectory;
    for (std::int64_t i = 0; i < whole; ++i, directory = directory->next) {
      // A list shorter than its count gives up the section, as the indexes could not be relied on.
      if (directory == nullptr) return false;
      indexOf_.emplace(directory, static_cast<std::uint64_t>(i));
      directories_.push_back(directory);
    }
    return true;
  }

  void AddDirectory(const DirectoryRecord& directory, bool hostOnly) {
    // A parent outside the list has no index and is written as no parent.
    const auto parent = directory.parent ? indexOf_.find(directory.parent) : indexOf_.end();
    // A host value equal to the record's is left out; the decoder then keeps -1 for it.
    const bool hostBytes = directory.hostBytes >= 0 && directory.hostBytes != directory.Bytes();
    const bool hostFiles = directory.hostFiles >= 0 && directory.hostFiles != directory.Files();
    const bool hostName =
        !directory.hostName.empty() && directory.hostName.size() <= kMaxHostNameBytes;
    const std::uint8_t flags = (parent != indexOf_.end() ? directory_flag::kParent : 0) |
                               (hostName ? directory_flag::kName : 0) |
                               (hostBytes ? directory_flag::kBytes : 0) |
                               (hostFiles ? directory_flag::kFiles : 0);
    // A parent link alone is enough to keep the section.
    hostData_ |= flags != 0;
    out_.Byte(flags);
    if (flags & directory_flag::kParent) out_.Varint(parent->second);
    if (flags & directory_flag::kName) out_.Text(directory.hostName);
    if (flags & directory_flag::kBytes)
      out_.Varint(static_cast<std::uint64_t>(directory.hostBytes));
    if (flags & directory_flag::kFiles)
      out_.Varint(static_cast<std::uint64_t>(directory.hostFiles));
    if (!hostOnly) return;
    out_.Text(directory.Path());
    out_.Signed(directory.Bytes());
    out_.Signed(directory.Files());
    out_.Varint(directory.Number());
  }

  bool AddFiles() {
    const std::int64_t whole = volume_.WholeFileCount();
    const FileRecord* file = volume_.firstFile;
    for (std::int64_t i = 0; i < whole; ++i, file = file->next) {
      if (file == nullptr) return false;
      // The list holds the view's files first, so position alone tells the two kinds apart.
      const bool hostOnly = i >= volume_.FileCount();
      if (!hostOnly) key_.AddFile(*file);
      if (!AddFile(*file, hostOnly)) return false;
    }
    return true;
  }

  bool AddFile(const FileRecord& file, bool hostOnly) {
    const bool hostSize = file.hostSize >= 0 && file.hostSize != file.Size();
    // A name longer than any host allows would fail the whole section.
    const bool hostName = !file.hostName.empty() && file.hostName.size() <= kMaxHostNameBytes;
    const std::uint8_t flags = (hostName ? file_flag::kName : 0) |
                               (hostSize ? file_flag::kSize : 0) |
                               (file.hostTime != kNoHostTime ? file_flag::kTime : 0);
    hostData_ |= flags != 0;
    // The entry is written through a local pointer: millions of files take
    // one look at the buffer's room each.
    std::uint8_t* p = out_.Room(1 + 5 * kMaxVarintBytes + kMaxHostNameBytes);
    *p++ = flags;
    // The room taken covers the worst case: three varints for the name, one each for size and
    // time, and a middle as long as the longest name.
    if (flags & file_flag::kName) {
      // After "IMG_0099.jpg", "IMG_0100.jpg" shares 5 bytes in front and 4 behind, so the entry
      // holds 5, 4, 3 and "100". Files without a host name leave the previous name as it is.
      const SharedEnds shared = SharedEndsOf(previousName_, file.hostName);
      const std::size_t middle = file.hostName.size() - shared.front - shared.back;
      p = PutVarint(p, shared.front);
      p = PutVarint(p, shared.back);
      p = PutVarint(p, middle);
      // Mostly a byte or two: a loop costs less than a call to memcpy.
      for (const char c : file.hostName.substr(shared.front, middle))
        *p++ = static_cast<std::uint8_t>(c);
      previousName_ = file.hostName;
    }
    if (flags & file_flag::kSize) p = PutVarint(p, static_cast<std::uint64_t>(file.hostSize));
    if (flags & file_flag::kTime) {
      // Wrapping differences: any two times have one.
      p = PutVarint(p,
                    ZigZag(static_cast<std::int64_t>(static_cast<std::uint64_t>(file.hostTime) -
                                                     static_cast<std::uint64_t>(previousTime_))));
      // With times 1000, 1003, 1001 the later differences 3 and -2 zig-zag to 6 and 3, one byte
      // each.
      previousTime_ = file.hostTime;
    }
    // Has to come before the host-only fields: they are appended through the sink, which may move
    // the buffer and leave p dangling.
    out_.Advance(p);
    if (!hostOnly) return true;
    const auto directory = indexOf_.find(file.directory);
    // A host-only file has no other tie to its directory, so one that isn't in the list fails the
    // section.
    if (directory == indexOf_.end()) return false;
    out_.Varint(directory->second);
    out_.Varint(file.DirectoryNumber());
    out_.Text(file.Name());
    out_.Signed(file.Size());
    out_.Varint(file.Date());
    out_.Varint(file.Time());
    out_.Text(file.Description());
    return true;
  }

  const Volume& volume_;
  ByteSink& out_;
  VolumeKeyDigest key_;
  std::vector<const DirectoryRecord*> directories_;
  std::unordered_map<const DirectoryRecord*, std::uint64_t> indexOf_;
  // A view, not a copy: the name it shows must stay in place until the next one is compared.
  std::string_view previousName_;
  std::int64_t previousTime_ = 0;
  bool hostData_ = false;
};

}  // namespace

void AppendFileHeader(ByteSink& out) {
  out.Bytes(kMagic.data(), kMagic.size());
  out.Byte(static_cast<std::uint8_t>(kVersion));
  out.Byte(static_cast<std::uint8_t>(kVersion >> 8));
}

// False means no section was added, not that the buffer is damaged: earlier sections remain
// untouched.
bool AppendVolumeSection(const Volume& volume, ByteSink& out) {
  const std::size_t start = out.size();
  // Keeps the frame's place, so that the contents can be written straight behind it.
  out.Advance(out.Room(kSectionFrameSize) + kSectionFrameSize);
  if (!SectionEncoder(volume, out).Encode() ||
      out.size() - start - 4 > std::numeric_limits<std::uint32_t>::max()) {
    out.Truncate(start);
    return false;
  }
  // Taken only now, as encoding may have moved the buffer.
  std::uint8_t* section = out.data() + start;
  const std::size_t length = out.size() - start;
  // The length doesn't count its own 4 bytes: a section of 112 bytes in all stores 108.
  PutLittleEndian(section, length - 4, 4);
  // Covers the contents from the key on, but not the frame; it has to follow the key's filling in.
  PutLittleEndian(section + 4,
                  Checksum(std::span<const std::uint8_t>(section + kSectionFrameSize,
                                                         length - kSectionFrameSize)),
                  8);
  return true;
}

}  // namespace voldex::companion
