#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The companion file NAME.LFN beside a catalog NAME.CAT: what the 75-byte
// records cannot hold (host names, 64-bit sizes, times, the parents of
// directories, directories and files outside the 16-bit view, the true
// used and free space), one section per volume. Little-endian; "v" is an
// LEB128 varint, "z" a zig-zag varint, "t" a varint length and its bytes.
//
//  File     0 magic "VXLFN\x1a" | 6 version(2) | 8 sections until the end
//  Section  0 length(4, of what follows) | 4 checksum(8, of what follows it)
//           12 key(8) | 20 volume ID(t) | view dirs(v) | view files(v)
//           host-only dirs(v) | host-only files(v) | used + 1(v) | free + 1(v)
//           directories in list order | files in list order
//  Dir      flags(1) | [parent index(v)] | [host name(t)] | [host bytes(v)]
//           [host files(v)] | host-only ones: path(t) bytes(z) files(z) number(v)
//  File     flags(1) | [name: the previous host name's first bytes kept(v),
//           its last bytes kept(v), what comes between(t)]
//           [host size(v)] | [time: change from the previous host time(z)]
//           host-only ones: directory index(v) directory number(v)
//           stored name(t) size(z) date(v) time(v) description(t)
//
// The view's directories and files come first, as the catalog file holds
// them; the host-only ones follow, and only they carry their records.
//
// The key is the digest of the volume's 16-bit records (companion_digest.h):
// a section belongs to the volume whose records it was written beside, and
// an edit made by a program that knows only the catalog file leaves its
// volume with a key no section has.
namespace voldex::companion {

inline constexpr std::array<std::uint8_t, 6> kMagic = {'V', 'X', 'L', 'F', 'N', 0x1A};
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kFileHeaderSize = 8;
// Length and checksum in front of what the checksum covers.
inline constexpr std::size_t kSectionFrameSize = 12;
// Longer host names are not kept: a host allows 255 bytes, and the bound
// keeps what front coding can expand a damaged file into proportional to it.
inline constexpr std::size_t kMaxHostNameBytes = 1024;

namespace directory_flag {
inline constexpr std::uint8_t kParent = 1;
inline constexpr std::uint8_t kName = 2;
inline constexpr std::uint8_t kBytes = 4;
inline constexpr std::uint8_t kFiles = 8;
inline constexpr std::uint8_t kAll = 15;
}  // namespace directory_flag

namespace file_flag {
inline constexpr std::uint8_t kName = 1;
inline constexpr std::uint8_t kSize = 2;
inline constexpr std::uint8_t kTime = 4;
inline constexpr std::uint8_t kAll = 7;
}  // namespace file_flag

}  // namespace voldex::companion
