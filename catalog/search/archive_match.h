#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace voldex {

// One archive member found by the search in archives, 51 bytes:
//   0 member record (25): 0 kind "F" | 1 name (12, padded 8.3 + NUL)
//                         13 time (2) | 15 date (2) | 17 packed size (4)
//                         21 original size (4)
//  25 archive name (13, padded 8.3 + NUL) | 38 volume ID (13, up to 11 + NUL)
struct ArchiveMatch {
  static constexpr std::size_t kSize = 51;
  static constexpr std::size_t kMemberRecordSize = 25;

  std::array<std::uint8_t, kSize> bytes{};

  // The member's padded 8.3 name: base padded to 8, extension padded to 3.
  std::string_view Name() const;
  std::uint16_t Time() const;
  std::uint16_t Date() const;
  // The sizes as the archive stores them, unsigned 32-bit.
  std::uint32_t PackedSize() const;
  std::uint32_t OriginalSize() const;
  // The padded 8.3 name of the archive that holds the member.
  std::string_view ArchiveName() const;
  std::string_view VolumeId() const;

  // Copies a member record of an archive contents file.
  void SetMemberRecord(const std::uint8_t* record);
  void SetArchiveName(std::string_view paddedName);
  void SetVolumeId(std::string_view id);
};

}  // namespace voldex
