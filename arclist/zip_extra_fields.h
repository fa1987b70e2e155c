#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace voldex::arclist {

// The fields of a ZIP header's extra field that the listing needs.

// A size field that says the real size lies in the ZIP64 extra field.
inline constexpr std::uint32_t kZip64SizeMarker = 0xFFFFFFFF;

// The values a ZIP64 extra field (0x0001) holds. It carries only those
// whose 32-bit field holds kZip64SizeMarker, in this order: original size,
// compressed size, local header offset (central directory only).
struct Zip64Values {
  std::uint64_t original = 0;
  std::uint64_t compressed = 0;
  std::uint64_t offset = 0;
};
// The values given, with the marked ones taken from the ZIP64 field; nothing
// when the field is missing or too short for them.
std::optional<Zip64Values> ReadZip64Values(std::string_view extra, const Zip64Values& fields);

// The UTF-8 name of an Info-ZIP Unicode path field (0x7075) that still
// belongs to the stored name (its CRC-32 matches); nothing otherwise.
std::optional<std::string> ReadUnicodePath(std::string_view extra, std::string_view storedName);

// The modification time, in seconds since 1970, of an extended timestamp
// field (0x5455) or, failing that, an Info-ZIP Unix field (0x5855); nothing
// when neither holds one.
std::optional<std::int64_t> ReadUnixModifiedTime(std::string_view extra);

inline std::uint64_t ReadU64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// A value over 32 bits, as the listing's 32-bit size fields hold it.
inline std::uint32_t SaturatedSize(std::uint64_t size) {
  return size > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<std::uint32_t>(size);
}

}  // namespace voldex::arclist
