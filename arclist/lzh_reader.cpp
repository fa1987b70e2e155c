#include <array>
#include <cstdint>
#include <string_view>

#include "arclist/archive_state.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {
namespace {

// LZH member header, levels 0 and 1 (a level 2 header is read the same way
// and does not fit it):
//   0 header size h (bytes after the first two; 0 ends the archive)
//   1 checksum | 2 method "-lh5-" (5) | 7 compressed size (4)
//   11 original size (4) | 15 time (2) | 17 date (2) | 19 attribute, level
//   21 name length n | 22 name (n)
// The member's data follows the h + 2 header bytes.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kCompressedSize = 7;
constexpr std::size_t kOriginalSize = 11;
constexpr std::size_t kTime = 15;
constexpr std::size_t kDate = 17;
constexpr std::size_t kNameLength = 21;
constexpr std::size_t kName = 22;
constexpr std::uint32_t kHeaderSizeBytes = 2;
// The longest header: a 255-character name.
constexpr std::uint16_t kHeaderRequest = kName + 255;

}  // namespace

void ReadLzh(ArchiveState& state) {
  std::array<std::uint8_t, kHeaderRequest> header{};
  for (;;) {
    const std::uint32_t headerStart = state.position();
    state.ReadBytes(header.data(), kHeaderRequest);
    if (!state.ok() || header[kHeaderSize] == 0) {
      return;
    }
    const std::uint32_t compressedSize = platform::ReadU32(&header[kCompressedSize]);
    const std::string_view name(reinterpret_cast<const char*>(&header[kName]), header[kNameLength]);
    state.AddMember(name, platform::ReadU16(&header[kDate]), platform::ReadU16(&header[kTime]),
                    platform::ReadU32(&header[kOriginalSize]), compressedSize);
    // The header and its size bytes are always at least 3 bytes, so the walk
    // moves forward unless the sum passes 4 GiB, which Advance puts beyond
    // the end of any file.
    state.SetPosition(headerStart);
    state.Advance(header[kHeaderSize] + kHeaderSizeBytes);
    state.Advance(compressedSize);
  }
}

}  // namespace voldex::arclist
