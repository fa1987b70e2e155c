#include "arclist/arc_pak_reader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arclist/lzh_reader.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {
namespace {

// ARC and PAK member header:
//   0 marker 1A | 1 method (0 ends the archive, 1 = old header)
//   2 name, NUL-ended (13) | 15 compressed size (4) | 19 date (2)
//   21 time (2) | 23 CRC-16 (2) | 25 original size (4, not in the old header)
// The member's data follows the header.
constexpr std::size_t kMarker = 0;
constexpr std::size_t kMethod = 1;
constexpr std::size_t kName = 2, kNameWidth = 13;
constexpr std::size_t kCompressedSize = 15;
constexpr std::size_t kDate = 19;
constexpr std::size_t kTime = 21;
constexpr std::size_t kOriginalSize = 25;
constexpr std::uint16_t kHeaderLength = 29;
constexpr std::uint32_t kOriginalSizeWidth = 4;

constexpr std::uint8_t kMarkerByte = 0x1A;
constexpr std::uint8_t kEndMethod = 0;
constexpr std::uint8_t kOldHeaderMethod = 1;

// An LZH archive renamed to .ARC or .PAK shows its method id where an ARC
// name would start.
constexpr std::string_view kLzhMethod = "-lh5-";
constexpr std::size_t kLzhMethodOffset = 2;

bool IsLzhHeader(const std::array<std::uint8_t, kHeaderLength>& header) {
  return std::memcmp(&header[kLzhMethodOffset], kLzhMethod.data(), kLzhMethod.size()) == 0;
}

std::string_view NameOf(const std::array<std::uint8_t, kHeaderLength>& header) {
  const std::string_view field(reinterpret_cast<const char*>(&header[kName]), kNameWidth);
  return field.substr(0, field.find('\0'));
}

}  // namespace

void ReadArcPak(ArchiveState& state) {
  std::array<std::uint8_t, kHeaderLength> header{};
  state.SetPosition(0);
  state.ReadBytes(header.data(), kHeaderLength);
  if (!state.ok()) return;
  if (IsLzhHeader(header)) {
    state.SetPosition(0);
    ReadLzh(state);
    return;
  }
  std::uint32_t headerStart = 0;
  while (header[kMarker] == kMarkerByte && header[kMethod] != kEndMethod) {
    const std::uint32_t packedSize = platform::ReadU32(&header[kCompressedSize]);
    std::uint32_t originalSize = platform::ReadU32(&header[kOriginalSize]);
    std::uint32_t headerLength = kHeaderLength;
    if (header[kMethod] == kOldHeaderMethod) {
      // The old header has no original size: what was read there is the
      // start of the data, which old members store unpacked.
      originalSize = packedSize;
      headerLength -= kOriginalSizeWidth;
    }
    state.AddMember(NameOf(header), platform::ReadU16(&header[kDate]),
                    platform::ReadU16(&header[kTime]), originalSize, packedSize);
    // Past 4 GiB the position lands beyond the end, so the walk always moves
    // forward or ends.
    state.SetPosition(headerStart);
    state.Advance(headerLength);
    state.Advance(packedSize);
    headerStart = state.position();
    state.ReadBytes(header.data(), kHeaderLength);
    if (!state.ok()) return;
  }
}

}  // namespace voldex::arclist
