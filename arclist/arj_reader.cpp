#include "arclist/arj_reader.h"

#include <array>
#include <string>

#include "arclist/dos_time.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

// Every header starts with its id and the basic header size:
//   0 id 60 EA (2) | 2 basic header size (2, 0 ends the archive)
// followed by the fixed part, read as one block of 30 bytes:
//   4 first header size (1) | 5 archiver versions (2) | 7 host OS (1)
//   8 flags | 9 method | 10 type, reserved (2) | 12 time (2) | 14 date (2)
//   16 compressed size (4) | 20 original size (4)
//   24 CRC, file spec position, access mode, host data (10)
// then the rest of the first header (first header size beyond 30 bytes),
// the name and the comment (each ended by NUL), the header CRC (4) and the
// chain of extended headers: each a size (2), that many bytes and their CRC
// (4), until a size of 0.
constexpr std::uint8_t kHeaderIdFirstByte = 0x60;
constexpr std::size_t kIdAndSizeLength = 4;
constexpr std::size_t kBasicSizeOffset = 2;

// Offsets inside the fixed part, which starts at header offset 4.
constexpr std::size_t kFixedPartLength = 30;
constexpr std::size_t kFirstHeaderSizeOffset = 0;
constexpr std::size_t kHostOffset = 7 - 4;
constexpr std::size_t kMethodOffset = 9 - 4;
constexpr std::size_t kTimeOffset = 12 - 4;
constexpr std::size_t kDateOffset = 14 - 4;
constexpr std::size_t kCompressedSizeOffset = 16 - 4;
constexpr std::size_t kOriginalSizeOffset = 20 - 4;

constexpr std::size_t kHeaderCrcLength = 4;
constexpr std::size_t kExtendedSizeLength = 2;
constexpr std::uint32_t kExtendedHeaderCrcLength = 4;

// ARJ for Unix (and for NeXT) keeps seconds since 1970 where every other
// host keeps the DOS date and time words.
constexpr std::uint8_t kHostUnix = 2;
constexpr std::uint8_t kHostNext = 8;

// The last path component is kept up to this length, the whole path up to
// the largest basic header; the rest is read past.
constexpr std::size_t kNameKept = 255;
constexpr std::size_t kPathKept = 2600;

// A name as it is read: its last path component, and the whole path.
struct ReadName {
  std::string last;
  std::string whole;
};

// Reads the bytes up to and including the next NUL, one at a time through
// the read-ahead; when name is given, keeps them in it, its last component
// being what follows the last "/" or "\", so that a deep path leaves its
// file name.
void ReadNulTerminated(ArchiveState& state, ReadName* name) {
  std::uint8_t byte = 0;
  do {
    state.ReadBytes(&byte, 1);
    if (!state.ok()) return;
    if (name == nullptr || byte == 0) continue;
    if (name->whole.size() < kPathKept) name->whole.push_back(static_cast<char>(byte));
    if (byte == '/' || byte == '\\') {
      name->last.clear();
    } else if (name->last.size() < kNameKept) {
      name->last.push_back(static_cast<char>(byte));
    }
  } while (byte != 0);
}

// Reads and discards count bytes.
void SkipBytes(ArchiveState& state, std::size_t count) {
  std::array<std::uint8_t, 256> discarded;
  state.ReadBytes(discarded.data(), static_cast<std::uint16_t>(count));
}

// Reads the header CRC and passes over the extended headers that follow it.
// Each turn moves at least six bytes on, so the chain ends at a size of 0
// or at the end of the file.
void SkipHeaderCrcAndExtendedHeaders(ArchiveState& state) {
  std::array<std::uint8_t, kHeaderCrcLength + kExtendedSizeLength> crcAndSize{};
  state.ReadBytes(crcAndSize.data(), crcAndSize.size());
  std::uint16_t extendedSize = platform::ReadU16(crcAndSize.data() + kHeaderCrcLength);
  while (state.ok() && extendedSize > 0) {
    state.Advance(extendedSize + kExtendedHeaderCrcLength);
    state.ReadBytes(crcAndSize.data(), kExtendedSizeLength);
    extendedSize = platform::ReadU16(crcAndSize.data());
  }
}

using FixedPart = std::array<std::uint8_t, kFixedPartLength>;

bool HasUnixTime(const FixedPart& fixed) {
  return fixed[kHostOffset] == kHostUnix || fixed[kHostOffset] == kHostNext;
}

DosTimestamp MemberTimestamp(const FixedPart& fixed) {
  if (HasUnixTime(fixed)) {
    return DosTimestampFromUnixTime(platform::ReadU32(fixed.data() + kTimeOffset));
  }
  return {platform::ReadU16(fixed.data() + kDateOffset),
          platform::ReadU16(fixed.data() + kTimeOffset)};
}

// What the record cannot hold: the whole path, the Unix time to the second
// and the method (0 stores, 1 to 4 compress from most to fastest).
void CompleteDetail(MemberDetail& detail, const FixedPart& fixed, const ReadName& name) {
  detail.path = MemberPathText(name.whole);
  if (HasUnixTime(fixed)) detail.modified = platform::ReadU32(fixed.data() + kTimeOffset);
  const std::uint8_t method = fixed[kMethodOffset];
  detail.method = method == 0 ? "stored" : "method " + std::to_string(method);
}

}  // namespace

void ReadArj(ArchiveState& state) {
  std::array<std::uint8_t, kIdAndSizeLength> idAndSize{};
  state.SetPosition(0);
  state.ReadBytes(idAndSize.data(), kIdAndSizeLength);
  if (!state.ok()) return;
  if (idAndSize[0] != kHeaderIdFirstByte) {
    state.scanStatus = kScanWrongFormat;
    return;
  }

  // The first header describes the archive itself and is never listed.
  bool mainHeader = true;
  ReadName name;
  while (platform::ReadU16(idAndSize.data() + kBasicSizeOffset) > 0) {
    FixedPart fixed{};
    state.ReadBytes(fixed.data(), kFixedPartLength);
    if (!state.ok()) return;
    const std::uint8_t firstHeaderSize = fixed[kFirstHeaderSizeOffset];
    if (firstHeaderSize > kFixedPartLength) {
      SkipBytes(state, firstHeaderSize - kFixedPartLength);
      if (!state.ok()) return;
    }
    name = {};
    ReadNulTerminated(state, &name);
    if (!state.ok()) return;
    ReadNulTerminated(state, nullptr);
    if (!state.ok()) return;

    const std::uint32_t compressedSize = platform::ReadU32(fixed.data() + kCompressedSizeOffset);
    if (!mainHeader) {
      const DosTimestamp stamp = MemberTimestamp(fixed);
      if (MemberDetail* detail = state.AddMember(
              name.last, stamp.date, stamp.time,
              platform::ReadU32(fixed.data() + kOriginalSizeOffset), compressedSize)) {
        CompleteDetail(*detail, fixed, name);
      }
    }

    SkipHeaderCrcAndExtendedHeaders(state);
    if (!state.ok()) return;
    if (!mainHeader) state.Advance(compressedSize);

    state.ReadBytes(idAndSize.data(), kIdAndSizeLength);
    if (!state.ok()) return;
    mainHeader = false;
  }
}

}  // namespace voldex::arclist
