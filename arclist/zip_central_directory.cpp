#include "arclist/zip_central_directory.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "arclist/zip_extra_fields.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

using Signature = std::array<std::uint8_t, 4>;

// End of central directory record (22 bytes, then a comment of up to 64 KiB):
//   0 signature | 4 disk numbers (4) | 8 entry counts (4)
//   12 directory size (4) | 16 directory offset (4) | 20 comment length (2)
constexpr Signature kEndSignature = {0x50, 0x4B, 0x05, 0x06};
constexpr std::size_t kEndLength = 22;
constexpr std::size_t kEndSizeOffset = 12;
constexpr std::size_t kEndOffsetOffset = 16;
constexpr std::uint32_t kLongestComment = 0xFFFF;

// ZIP64 end locator, just in front of the end record (20 bytes):
//   0 signature | 4 disk (4) | 8 offset of the ZIP64 end record (8)
constexpr Signature kZip64LocatorSignature = {0x50, 0x4B, 0x06, 0x07};
constexpr std::size_t kZip64LocatorLength = 20;
constexpr std::size_t kZip64LocatorRecordOffset = 8;
// ZIP64 end record (56 bytes without its extensible data):
//   0 signature | ... | 40 directory size (8) | 48 directory offset (8)
constexpr Signature kZip64EndSignature = {0x50, 0x4B, 0x06, 0x06};
constexpr std::size_t kZip64EndLength = 56;
constexpr std::size_t kZip64EndSizeOffset = 40;
constexpr std::size_t kZip64EndOffsetOffset = 48;

// Central directory entry (46 bytes, then name, extra field and comment):
//   0 signature | 20 compressed size (4) | 24 original size (4)
//   28 name length (2) | 30 extra length (2) | 32 comment length (2)
//   42 local header offset (4)
constexpr Signature kEntrySignature = {0x50, 0x4B, 0x01, 0x02};
constexpr std::size_t kEntryLength = 46;
constexpr std::size_t kEntryCompressedOffset = 20;
constexpr std::size_t kEntryOriginalOffset = 24;
constexpr std::size_t kEntryNameLengthOffset = 28;
constexpr std::size_t kEntryExtraLengthOffset = 30;
constexpr std::size_t kEntryCommentLengthOffset = 32;
constexpr std::size_t kEntryLocalHeaderOffset = 42;

// More entries than any archive of this size class holds; the rest are not
// read, and their members list from their local headers alone.
constexpr std::size_t kMostEntries = 1 << 20;

// ReadBytes takes 16-bit counts.
constexpr std::size_t kLongestRead = 0x8000;

std::vector<std::uint8_t> ReadAt(ArchiveState& state, std::uint32_t offset, std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  state.SetPosition(offset);
  for (std::size_t at = 0; at < length && state.ok(); at += kLongestRead) {
    state.ReadBytes(bytes.data() + at,
                    static_cast<std::uint16_t>(std::min(kLongestRead, length - at)));
  }
  return bytes;
}

bool HasSignature(const std::uint8_t* bytes, const Signature& signature) {
  return std::equal(signature.begin(), signature.end(), bytes);
}

bool SignatureAt(ArchiveState& state, std::uint64_t offset, const Signature& signature) {
  if (offset + signature.size() > state.fileSize()) return false;
  return HasSignature(ReadAt(state, static_cast<std::uint32_t>(offset), signature.size()).data(),
                      signature);
}

// Where the directory lies and what its end record says of it.
struct DirectoryPlace {
  std::uint64_t size = 0;
  std::uint64_t storedOffset = 0;  // as the end record gives it
  std::uint64_t end = 0;           // where the records after it begin
};

// The ZIP64 end record named by the locator in front of the end record at
// endRecord: at its stored offset, or just in front of the locator when a
// program in front of the archive shifted it.
std::optional<DirectoryPlace> FindZip64Place(ArchiveState& state, std::uint32_t endRecord) {
  if (endRecord < kZip64LocatorLength + kZip64EndLength) return std::nullopt;
  const std::uint32_t locator = endRecord - kZip64LocatorLength;
  const std::vector<std::uint8_t> locatorBytes = ReadAt(state, locator, kZip64LocatorLength);
  if (!HasSignature(locatorBytes.data(), kZip64LocatorSignature)) return std::nullopt;
  const std::uint64_t stored = ReadU64(&locatorBytes[kZip64LocatorRecordOffset]);
  for (const std::uint64_t record : {stored, std::uint64_t{locator} - kZip64EndLength}) {
    if (record > locator || locator - record < kZip64EndLength) continue;
    const std::vector<std::uint8_t> bytes =
        ReadAt(state, static_cast<std::uint32_t>(record), kZip64EndLength);
    if (!HasSignature(bytes.data(), kZip64EndSignature)) continue;
    return DirectoryPlace{ReadU64(&bytes[kZip64EndSizeOffset]),
                          ReadU64(&bytes[kZip64EndOffsetOffset]), record};
  }
  return std::nullopt;
}

// The last end record in the file's final 64 KiB and 22 bytes.
std::optional<DirectoryPlace> FindPlace(ArchiveState& state) {
  if (state.fileSize() < kEndLength) return std::nullopt;
  const std::uint32_t tailLength =
      std::min<std::uint32_t>(state.fileSize(), kLongestComment + kEndLength);
  const std::uint32_t tailStart = state.fileSize() - tailLength;
  const std::vector<std::uint8_t> tail = ReadAt(state, tailStart, tailLength);
  if (!state.ok()) return std::nullopt;
  for (std::size_t at = tailLength - kEndLength + 1; at-- > 0;) {
    if (!HasSignature(&tail[at], kEndSignature)) continue;
    const auto endRecord = static_cast<std::uint32_t>(tailStart + at);
    if (std::optional<DirectoryPlace> zip64 = FindZip64Place(state, endRecord)) return zip64;
    return DirectoryPlace{platform::ReadU32(&tail[at + kEndSizeOffset]),
                          platform::ReadU32(&tail[at + kEndOffsetOffset]), endRecord};
  }
  return std::nullopt;
}

}  // namespace

bool ZipCentralDirectory::Read(ArchiveState& state) {
  std::optional<DirectoryPlace> place = FindPlace(state);
  if (!place || !state.ok() || place->size > place->end) return false;
  // The directory ends where the records after it begin; where it says it
  // starts holds only when nothing was put in front of the archive.
  std::uint64_t start = place->end - place->size;
  if (!SignatureAt(state, start, kEntrySignature)) start = place->storedOffset;
  if (!SignatureAt(state, start, kEntrySignature)) return false;
  // zip streaming ZIP64 members marks the offset without a ZIP64 record to
  // hold it; its offsets are those of the file.
  if (place->storedOffset == kZip64SizeMarker) place->storedOffset = start;
  const std::int64_t shift =
      static_cast<std::int64_t>(start) - static_cast<std::int64_t>(place->storedOffset);
  start_ = static_cast<std::uint32_t>(start);

  std::uint64_t at = start;
  const std::uint64_t end = std::min<std::uint64_t>(start + place->size, state.fileSize());
  while (at + kEntryLength <= end && entries_.size() < kMostEntries && state.ok()) {
    const std::vector<std::uint8_t> fixed =
        ReadAt(state, static_cast<std::uint32_t>(at), kEntryLength);
    if (!HasSignature(fixed.data(), kEntrySignature)) break;
    const std::uint16_t nameLength = platform::ReadU16(&fixed[kEntryNameLengthOffset]);
    const std::uint16_t extraLength = platform::ReadU16(&fixed[kEntryExtraLengthOffset]);
    if (at + kEntryLength + nameLength + extraLength > end) break;
    const Zip64Values fields = {platform::ReadU32(&fixed[kEntryOriginalOffset]),
                                platform::ReadU32(&fixed[kEntryCompressedOffset]),
                                platform::ReadU32(&fixed[kEntryLocalHeaderOffset])};
    const std::vector<std::uint8_t> extra =
        ReadAt(state, static_cast<std::uint32_t>(at + kEntryLength + nameLength), extraLength);
    const std::optional<Zip64Values> values = ReadZip64Values(
        std::string_view(reinterpret_cast<const char*>(extra.data()), extra.size()), fields);
    const Zip64Values& entry = values ? *values : fields;
    const std::int64_t localHeader = static_cast<std::int64_t>(entry.offset) + shift;
    if (localHeader >= 0 && localHeader < start_) {
      entries_.push_back(
          {static_cast<std::uint32_t>(localHeader), entry.compressed, entry.original});
    }
    at += kEntryLength + nameLength + extraLength +
          platform::ReadU16(&fixed[kEntryCommentLengthOffset]);
  }
  std::sort(entries_.begin(), entries_.end(), [](const CentralEntry& a, const CentralEntry& b) {
    return a.localHeader < b.localHeader;
  });
  return state.ok();
}

const CentralEntry* ZipCentralDirectory::Find(std::uint32_t localHeader) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), localHeader,
      [](const CentralEntry& entry, std::uint32_t offset) { return entry.localHeader < offset; });
  return found != entries_.end() && found->localHeader == localHeader ? &*found : nullptr;
}

std::uint32_t ZipCentralDirectory::NextHeaderAfter(std::uint32_t localHeader) const {
  const auto next = std::upper_bound(
      entries_.begin(), entries_.end(), localHeader,
      [](std::uint32_t offset, const CentralEntry& entry) { return offset < entry.localHeader; });
  return next != entries_.end() ? next->localHeader : start_;
}

}  // namespace voldex::arclist
