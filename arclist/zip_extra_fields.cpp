#include "arclist/zip_extra_fields.h"

#include <array>

#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

// Each field of the extra field: id (2) | data size (2) | data.
constexpr std::size_t kFieldHeaderLength = 4;
constexpr std::uint16_t kZip64Id = 0x0001;
constexpr std::uint16_t kUnicodePathId = 0x7075;
// Unicode path data: version 1 (1) | CRC-32 of the stored name (4) | name.
constexpr std::uint8_t kUnicodePathVersion = 1;
constexpr std::size_t kUnicodePathNameOffset = 5;

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// The data of the first field with this id; nothing when there is none or
// its stated size runs past the extra field.
std::optional<std::string_view> FindField(std::string_view extra, std::uint16_t id) {
  while (extra.size() >= kFieldHeaderLength) {
    const std::uint16_t fieldId = platform::ReadU16(Bytes(extra));
    const std::size_t size = platform::ReadU16(Bytes(extra) + 2);
    extra.remove_prefix(kFieldHeaderLength);
    if (size > extra.size()) return std::nullopt;
    if (fieldId == id) return extra.substr(0, size);
    extra.remove_prefix(size);
  }
  return std::nullopt;
}

std::uint32_t Crc32(std::string_view text) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      std::uint32_t c = i;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
      entries[i] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : text) crc = table[(crc ^ static_cast<std::uint8_t>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFF;
}

}  // namespace

std::optional<Zip64Values> ReadZip64Values(std::string_view extra, const Zip64Values& fields) {
  std::optional<std::string_view> data = FindField(extra, kZip64Id);
  if (!data) return std::nullopt;
  Zip64Values values = fields;
  for (std::uint64_t* value : {&values.original, &values.compressed, &values.offset}) {
    if (*value != kZip64SizeMarker) continue;
    if (data->size() < sizeof(std::uint64_t)) return std::nullopt;
    *value = ReadU64(Bytes(*data));
    data->remove_prefix(sizeof(std::uint64_t));
  }
  return values;
}

std::optional<std::string> ReadUnicodePath(std::string_view extra, std::string_view storedName) {
  const std::optional<std::string_view> data = FindField(extra, kUnicodePathId);
  if (!data || data->size() < kUnicodePathNameOffset ||
      static_cast<std::uint8_t>((*data)[0]) != kUnicodePathVersion ||
      platform::ReadU32(Bytes(*data) + 1) != Crc32(storedName)) {
    return std::nullopt;
  }
  return std::string(data->substr(kUnicodePathNameOffset));
}

}  // namespace voldex::arclist
