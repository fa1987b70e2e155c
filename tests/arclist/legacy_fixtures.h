#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {

// A member record's fields, so that whole listings compare at once.
struct ListedMember {
  std::string name;  // the padded 8.3 name, 11 characters
  std::uint16_t date = 0;
  std::uint16_t time = 0;
  std::uint32_t originalSize = 0;
  std::uint32_t packedSize = 0;
  bool operator==(const ListedMember&) const = default;
};
void PrintTo(const ListedMember& member, std::ostream* out);

std::vector<ListedMember> Listed(const ReaderRun& run);
// What the listing of a member that lsar describes holds, the name taken
// as the archive stores it.
ListedMember ListedFromLsar(const LsarMember& member);

// DOS date and time words.
constexpr std::uint16_t DosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr std::uint16_t DosTime(int hour, int minute, int second) {
  return static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

// Byte builders for the formats, and the header variants, that no tool here
// writes.
std::string U16Bytes(std::uint16_t value);
std::string U32Bytes(std::uint32_t value);

// A level 0 LZH header for a member of packedSize bytes (data not included).
std::string LzhHeader(std::string_view method, std::string_view name, std::uint32_t packedSize,
                      std::uint32_t originalSize, std::uint16_t date, std::uint16_t time);

// An ARC/PAK header: 29 bytes, or 25 for method 1 (no original size).
std::string ArcHeader(std::uint8_t method, std::string_view name, std::uint32_t packedSize,
                      std::uint32_t originalSize, std::uint16_t date, std::uint16_t time);

// The 34-byte ZOO archive header pointing at the first directory entry.
std::string ZooArchiveHeader(std::uint32_t firstEntry);
// The 56-byte fixed part of a ZOO directory entry of a stored member.
std::string ZooEntry(std::uint32_t nextEntry, std::uint32_t dataOffset, std::string_view name,
                     std::uint32_t packedSize, std::uint32_t originalSize, std::uint16_t date,
                     std::uint16_t time);
inline constexpr std::size_t kZooArchiveHeaderLength = 34;
inline constexpr std::size_t kZooEntryLength = 56;

}  // namespace voldex::test
