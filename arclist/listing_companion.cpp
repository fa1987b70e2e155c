/*
 * Turns an archive's details into checksummed blocks and back, and matches them to the records of
 * a listing. EncodeCompanionBlock writes a block; Take checks the header, then decodes and stores
 * the blocks; Find answers the details for an ordinal whose records still give the same digest. A
 * group is the archive's record followed by one record for each member, so member i belongs to
 * group[i + 1]. The encoder and DecodePayload must keep the same field order.
 */
#include "arclist/listing_companion.h"

#include <iterator>
#include <optional>

#include "arclist/crc32.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

// Header: magic (4) | version (2) | zero (2).
constexpr std::string_view kHeader{"VXLN\x01\x00\x00\x00", 8};
constexpr std::size_t kMagicLength = 4;
constexpr std::size_t kVersionOffset = 4;
constexpr std::uint16_t kVersion = 1;

// Block: marker (4) | payload length (4) | CRC-32 of the payload (4) | payload.
constexpr std::string_view kBlockMarker = "VXLB";
constexpr std::size_t kBlockLengthOffset = 4;
constexpr std::size_t kBlockCrcOffset = 8;
constexpr std::size_t kBlockHeaderLength = 12;

// Member flags: which optional fields follow the path.
constexpr std::uint8_t kHasSizes = 1;
constexpr std::uint8_t kHasTime = 2;
constexpr std::uint8_t kHasMethod = 4;
// A member with a flag outside this set makes its whole block unreadable, because the length of an
// unknown field cannot be known.
constexpr std::uint8_t kKnownFlags = kHasSizes | kHasTime | kHasMethod;

static_assert(sizeof(MemberRecord) == kMemberRecordSize, "a group's records lie back to back");

// FNV-1a over the group's records: which records a block was written for.
std::uint64_t GroupDigest(std::span<const MemberRecord> group) {
  // The digest covers all bytes of the records in order, so an edited, added or reordered record
  // no longer matches. The multiplication is meant to wrap at 64 bits.
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const MemberRecord& record : group) {
    for (const std::uint8_t byte : record) hash = (hash ^ byte) * 0x100000001B3;
  }
  return hash;
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
// Zero still takes one byte.
void PutVarint(std::uint64_t value, std::string& out) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

void PutText(std::string_view text, std::string& out) {
  PutVarint(text.size(), out);
  out += text;
}

void PutU32(std::uint32_t value, std::string& out) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

std::uint32_t RecordNumber(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU32(record.data() + offset);
}

// Reads a block's payload, every step bounds-checked.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}

  // Takes at most ten bytes, at shifts 0 to 63; a tenth byte that still asks for more is refused.
  // After false, value may hold a partial number.
  bool Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (bytes_.empty()) return false;
      const auto byte = static_cast<std::uint8_t>(bytes_.front());
      bytes_.remove_prefix(1);
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }
  bool Byte(std::uint8_t& value) {
    if (bytes_.empty()) return false;
    value = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return true;
  }
  bool U64(std::uint64_t& value) {
    if (bytes_.size() < sizeof value) return false;
    value = 0;
    // The lowest byte comes first in the payload, so the loop starts from the last.
    for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes_[i]);
    bytes_.remove_prefix(sizeof value);
    return true;
  }
  bool Text(std::string& text) {
    std::uint64_t length = 0;
    // The length is checked against the bytes left before anything is copied, so a damaged length
    // cannot cause a huge allocation.
    if (!Varint(length) || length > bytes_.size()) return false;
    text.assign(bytes_.substr(0, length));
    bytes_.remove_prefix(length);
    return true;
  }
  std::size_t left() const { return bytes_.size(); }

 private:
  std::string_view bytes_;
};

// Reads the fields in the order the encoder writes them: flags, path, sizes, time, method. Absent
// sizes are reported through sizedByRecord, for Find to fill from the records.
bool ReadMember(PayloadReader& reader, MemberDetail& member, bool& sizedByRecord) {
  std::uint8_t flags = 0;
  if (!reader.Byte(flags) || (flags & ~kKnownFlags) != 0 || !reader.Text(member.path)) {
    return false;
  }
  sizedByRecord = (flags & kHasSizes) == 0;
  if ((flags & kHasSizes) != 0 &&
      (!reader.Varint(member.originalSize) || !reader.Varint(member.packedSize))) {
    return false;
  }
  if ((flags & kHasTime) != 0) {
    std::uint64_t zigzag = 0;
    if (!reader.Varint(zigzag)) return false;
    // Undoes the zigzag form, in which the lowest bit carries the sign: 4 gives 2, and 3 gives 1 ^
    // -1, which is -2.
    member.modified =
        static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
  }
  return (flags & kHasMethod) == 0 || reader.Text(member.method);
}

struct DecodedBlock {
  std::uint64_t ordinal = 0;
  std::uint64_t digest = 0;
  ArchiveDetail detail;
  // Indexes of the members whose sizes were left out of the block.
  std::vector<std::size_t> sizedByRecord;
};

std::optional<DecodedBlock> DecodePayload(std::string_view payload) {
  PayloadReader reader(payload);
  DecodedBlock block;
  std::uint64_t members = 0;
  if (!reader.Varint(block.ordinal) || !reader.Varint(members) || !reader.U64(block.digest) ||
      !reader.Text(block.detail.path)) {
    return std::nullopt;
  }
  // Every member takes two bytes at least: a count beyond that is damage.
  if (members > reader.left() / 2) return std::nullopt;
  block.detail.members.resize(members);
  for (std::size_t i = 0; i < members; ++i) {
    bool sizedByRecord = false;
    if (!ReadMember(reader, block.detail.members[i], sizedByRecord)) return std::nullopt;
    if (sizedByRecord) block.sizedByRecord.push_back(i);
  }
  // The payload must be used up exactly; leftover bytes mean it was not laid out as expected, and
  // the block is refused.
  if (reader.left() != 0) return std::nullopt;
  return block;
}

}  // namespace

std::string_view CompanionHeader() {
  return kHeader;
}

// The group must be the records as they stand in the listing, since Find computes its digest from
// those. The ordinal lets Find go straight to the blocks written for that place.
std::string EncodeCompanionBlock(std::uint64_t ordinal, std::span<const MemberRecord> group,
                                 const ArchiveDetail& detail) {
  std::string payload;
  PutVarint(ordinal, payload);
  PutVarint(detail.members.size(), payload);
  const std::uint64_t digest = GroupDigest(group);
  for (int shift = 0; shift < 64; shift += 8) payload += static_cast<char>(digest >> shift);
  PutText(detail.path, payload);
  for (std::size_t i = 0; i < detail.members.size(); ++i) {
    const MemberDetail& member = detail.members[i];
    // Sizes the record holds already are not repeated.
    const bool recordSizes =
        i + 1 < group.size() &&
        member.originalSize == RecordNumber(group[i + 1], member_field::kOriginalSize) &&
        member.packedSize == RecordNumber(group[i + 1], member_field::kPackedSize);
    // The flags are settled before anything is written because they precede the fields they
    // announce. Records hold 32-bit sizes, so a member size of 4 GiB or more never equals its
    // record and is written out.
    std::uint8_t flags = 0;
    if (!recordSizes) flags |= kHasSizes;
    if (member.modified) flags |= kHasTime;
    if (!member.method.empty()) flags |= kHasMethod;
    payload += static_cast<char>(flags);
    PutText(member.path, payload);
    if (!recordSizes) {
      PutVarint(member.originalSize, payload);
      PutVarint(member.packedSize, payload);
    }
    if (member.modified) {
      const std::int64_t time = *member.modified;
      // Zigzag keeps small negative times short: 1 becomes 2 and -2 becomes 3, where -2 as a plain
      // unsigned number would take ten bytes.
      PutVarint((static_cast<std::uint64_t>(time) << 1) ^ static_cast<std::uint64_t>(time >> 63),
                payload);
    }
    if (!member.method.empty()) PutText(member.method, payload);
  }
  std::string block(kBlockMarker);
  PutU32(static_cast<std::uint32_t>(payload.size()), block);
  // The checksum covers the payload only. A wrong length shows up too, as the sum is then taken
  // over other bytes.
  PutU32(Crc32(payload), block);
  return block + payload;
}

// The first call must bring the whole 8-byte header; later calls bring blocks only. Once the state
// is kForeign, further bytes are ignored. Nothing is carried over between calls, so a block split
// across two of them is not joined.
void ListingCompanion::Take(std::string_view bytes) {
  if (state_ == State::kHeader) {
    // The size is tested first, so that the version is read only from bytes that are there.
    if (bytes.size() < kHeader.size() ||
        bytes.substr(0, kMagicLength) != kHeader.substr(0, kMagicLength) ||
        platform::ReadU16(reinterpret_cast<const std::uint8_t*>(bytes.data()) + kVersionOffset) !=
            kVersion) {
      // Not ours, or from a later version that may mean other things.
      state_ = State::kForeign;
      return;
    }
    state_ = State::kBlocks;
    bytes.remove_prefix(kHeader.size());
  }
  if (state_ == State::kBlocks) TakeBlocks(bytes);
}

void ListingCompanion::TakeBlocks(std::string_view bytes) {
  std::size_t at = 0;
  while ((at = bytes.find(kBlockMarker, at)) != std::string_view::npos) {
    const std::string_view rest = bytes.substr(at);
    const auto* header = reinterpret_cast<const std::uint8_t*>(rest.data());
    std::optional<DecodedBlock> block;
    std::size_t length = 0;
    if (rest.size() >= kBlockHeaderLength) {
      length = platform::ReadU32(header + kBlockLengthOffset);
      const std::string_view payload = rest.substr(kBlockHeaderLength);
      // A length that runs past the end is a torn block, and this test comes before the checksum
      // so that only present bytes are summed.
      if (length <= payload.size() &&
          Crc32(payload.substr(0, length)) == platform::ReadU32(header + kBlockCrcOffset)) {
        block = DecodePayload(payload.substr(0, length));
      }
    }
    if (!block) {
      // A torn or damaged block: the next one may still be whole.
      at += kBlockMarker.size();
      continue;
    }
    // A block does not replace an earlier one with the same ordinal here; Find chooses between
    // them.
    blocks_.emplace(block->ordinal, Block{block->digest, std::move(block->detail),
                                          std::move(block->sizedByRecord)});
    // Steps over the whole block, so marker text inside a payload, in a path for example, is not
    // taken for a new block.
    at += kBlockHeaderLength + length;
  }
}

// The result points into this companion and must not outlive it. A call may fill in sizes although
// it is const, so calls from several threads need a lock around them.
const ArchiveDetail* ListingCompanion::Find(std::uint64_t ordinal,
                                            std::span<const MemberRecord> group) const {
  const std::uint64_t digest = GroupDigest(group);
  const auto [first, last] = blocks_.equal_range(ordinal);
  // Goes from the back, so that among blocks of one ordinal the one taken last is preferred.
  for (auto it = std::make_reverse_iterator(last); it != std::make_reverse_iterator(first); ++it) {
    Block& block = it->second;
    // Besides the digest, the counts must agree: 3 members need a group of 4 records. This also
    // keeps group[member + 1] below within range.
    if (block.digest != digest || block.detail.members.size() + 1 != group.size()) continue;
    for (const std::size_t member : block.sizedByRecord) {
      MemberDetail& detail = block.detail.members[member];
      detail.originalSize = RecordNumber(group[member + 1], member_field::kOriginalSize);
      detail.packedSize = RecordNumber(group[member + 1], member_field::kPackedSize);
    }
    // The sizes need filling only once: a later match has the same digest and so the same records.
    block.sizedByRecord.clear();
    return &block.detail;
  }
  return nullptr;
}

}  // namespace voldex::arclist
