#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace voldex::arclist {

// One record of an archive contents file:
//   0 kind ("V", "A", "F") | 1 name (12, padded 8.3 + NUL) | 13 time (2)
//   15 date (2) | 17 packed size (4) | 21 original size (4)
inline constexpr std::size_t kMemberRecordSize = 25;
using MemberRecord = std::array<std::uint8_t, kMemberRecordSize>;
namespace member_field {
inline constexpr std::size_t kKind = 0;
inline constexpr std::size_t kName = 1, kNameWidth = 12;
inline constexpr std::size_t kTime = 13;
inline constexpr std::size_t kDate = 15;
inline constexpr std::size_t kPackedSize = 17;
inline constexpr std::size_t kOriginalSize = 21;
}  // namespace member_field
// The record kinds: the volume the file lists, an archive, and a member of
// the archive before it.
namespace record_kind {
inline constexpr char kVolume = 'V';
inline constexpr char kArchive = 'A';
inline constexpr char kMember = 'F';
}  // namespace record_kind

}  // namespace voldex::arclist
