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

SharedEnds SharedEndsOf(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  SharedEnds shared;
  while (shared.front < most && a[shared.front] == b[shared.front]) ++shared.front;
  while (shared.front + shared.back < most &&
         a[a.size() - 1 - shared.back] == b[b.size() - 1 - shared.back]) {
    ++shared.back;
  }
  return shared;
}

class SectionEncoder {
 public:
  SectionEncoder(const Volume& volume, std::vector<std::uint8_t>& out)
      : volume_(volume), sink_(out) {}

  bool Encode() {
    if (!CollectDirectories()) return false;
    sink_.Fixed64(VolumeKey(volume_));
    sink_.Text(volume_.Id());
    sink_.Varint(static_cast<std::uint64_t>(volume_.DirectoryCount()));
    sink_.Varint(static_cast<std::uint64_t>(volume_.FileCount()));
    sink_.Varint(static_cast<std::uint64_t>(volume_.HostOnlyDirectoryCount()));
    sink_.Varint(static_cast<std::uint64_t>(volume_.HostOnlyFileCount()));
    sink_.Varint(PlusOne(volume_.hostUsedBytes));
    sink_.Varint(PlusOne(volume_.hostFreeBytes));
    hostData_ = volume_.hostUsedBytes >= 0 || volume_.hostFreeBytes >= 0 ||
                volume_.HostOnlyDirectoryCount() > 0 || volume_.HostOnlyFileCount() > 0;
    for (std::size_t i = 0; i < directories_.size(); ++i) {
      AddDirectory(*directories_[i], i >= static_cast<std::size_t>(volume_.DirectoryCount()));
    }
    return AddFiles() && hostData_;
  }

 private:
  bool CollectDirectories() {
    const std::int64_t whole = volume_.WholeDirectoryCount();
    const DirectoryRecord* directory = volume_.firstDirectory;
    for (std::int64_t i = 0; i < whole; ++i, directory = directory->next) {
      if (directory == nullptr) return false;
      indexOf_.emplace(directory, static_cast<std::uint64_t>(i));
      directories_.push_back(directory);
    }
    return true;
  }

  void AddDirectory(const DirectoryRecord& directory, bool hostOnly) {
    const auto parent = directory.parent ? indexOf_.find(directory.parent) : indexOf_.end();
    const bool hostBytes = directory.hostBytes >= 0 && directory.hostBytes != directory.Bytes();
    const bool hostFiles = directory.hostFiles >= 0 && directory.hostFiles != directory.Files();
    const bool hostName =
        !directory.hostName.empty() && directory.hostName.size() <= kMaxHostNameBytes;
    const std::uint8_t flags = (parent != indexOf_.end() ? directory_flag::kParent : 0) |
                               (hostName ? directory_flag::kName : 0) |
                               (hostBytes ? directory_flag::kBytes : 0) |
                               (hostFiles ? directory_flag::kFiles : 0);
    hostData_ |= flags != 0;
    sink_.Byte(flags);
    if (flags & directory_flag::kParent) sink_.Varint(parent->second);
    if (flags & directory_flag::kName) sink_.Text(directory.hostName);
    if (flags & directory_flag::kBytes)
      sink_.Varint(static_cast<std::uint64_t>(directory.hostBytes));
    if (flags & directory_flag::kFiles)
      sink_.Varint(static_cast<std::uint64_t>(directory.hostFiles));
    if (!hostOnly) return;
    sink_.Text(directory.Path());
    sink_.Signed(directory.Bytes());
    sink_.Signed(directory.Files());
    sink_.Varint(directory.Number());
  }

  bool AddFiles() {
    const std::int64_t whole = volume_.WholeFileCount();
    const FileRecord* file = volume_.firstFile;
    for (std::int64_t i = 0; i < whole; ++i, file = file->next) {
      if (file == nullptr) return false;
      if (!AddFile(*file, i >= volume_.FileCount())) return false;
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
    // The entry is put together here first: millions of files take one
    // append each.
    std::uint8_t fields[1 + 5 * kMaxVarintBytes + kMaxHostNameBytes];
    std::uint8_t* p = fields;
    *p++ = flags;
    if (flags & file_flag::kName) {
      const SharedEnds shared = SharedEndsOf(previousName_, file.hostName);
      const std::size_t middle = file.hostName.size() - shared.front - shared.back;
      p = PutVarint(p, shared.front);
      p = PutVarint(p, shared.back);
      p = PutVarint(p, middle);
      std::memcpy(p, file.hostName.data() + shared.front, middle);
      p += middle;
      previousName_ = file.hostName;
    }
    if (flags & file_flag::kSize) p = PutVarint(p, static_cast<std::uint64_t>(file.hostSize));
    if (flags & file_flag::kTime) {
      // Wrapping differences: any two times have one.
      p = PutVarint(p,
                    ZigZag(static_cast<std::int64_t>(static_cast<std::uint64_t>(file.hostTime) -
                                                     static_cast<std::uint64_t>(previousTime_))));
      previousTime_ = file.hostTime;
    }
    sink_.Bytes(fields, p);
    if (!hostOnly) return true;
    const auto directory = indexOf_.find(file.directory);
    if (directory == indexOf_.end()) return false;
    sink_.Varint(directory->second);
    sink_.Varint(file.DirectoryNumber());
    sink_.Text(file.Name());
    sink_.Signed(file.Size());
    sink_.Varint(file.Date());
    sink_.Varint(file.Time());
    sink_.Text(file.Description());
    return true;
  }

  const Volume& volume_;
  ByteSink sink_;
  std::vector<const DirectoryRecord*> directories_;
  std::unordered_map<const DirectoryRecord*, std::uint64_t> indexOf_;
  std::string_view previousName_;
  std::int64_t previousTime_ = 0;
  bool hostData_ = false;
};

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void AppendFileHeader(std::vector<std::uint8_t>& out) {
  out.insert(out.end(), kMagic.begin(), kMagic.end());
  out.push_back(static_cast<std::uint8_t>(kVersion));
  out.push_back(static_cast<std::uint8_t>(kVersion >> 8));
}

bool AppendVolumeSection(const Volume& volume, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  out.resize(start + kSectionFrameSize);
  if (!SectionEncoder(volume, out).Encode() ||
      out.size() - start - 4 > std::numeric_limits<std::uint32_t>::max()) {
    out.resize(start);
    return false;
  }
  const std::span<const std::uint8_t> covered(out.data() + start + kSectionFrameSize,
                                              out.size() - start - kSectionFrameSize);
  PutLittleEndian(out.data() + start, out.size() - start - 4, 4);
  PutLittleEndian(out.data() + start + 4, Checksum(covered), 8);
  return true;
}

}  // namespace voldex::companion
