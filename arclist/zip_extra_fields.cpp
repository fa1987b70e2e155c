#include "arclist/zip_extra_fields.h"

#include "arclist/crc32.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

// Each field of the extra field: id (2) | data size (2) | data.
constexpr std::size_t kFieldHeaderLength = 4;
constexpr std::uint16_t kZip64Id = 0x0001;
constexpr std::uint16_t kUnicodePathId = 0x7075;
// Extended timestamp: flags (1), then the modification time (4, signed) when
// flag bit 0 is set. Info-ZIP Unix: access time (4), modification time (4).
constexpr std::uint16_t kTimestampId = 0x5455;
constexpr std::uint8_t kTimestampHasModified = 1;
constexpr std::uint16_t kUnixId = 0x5855;
constexpr std::size_t kUnixModifiedOffset = 4;
constexpr std::size_t kTimeLength = 4;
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

std::optional<std::int64_t> ReadUnixModifiedTime(std::string_view extra) {
  if (const std::optional<std::string_view> data = FindField(extra, kTimestampId);
      data && data->size() >= 1 + kTimeLength &&
      (static_cast<std::uint8_t>((*data)[0]) & kTimestampHasModified) != 0) {
    return platform::ReadI32(Bytes(*data) + 1);
  }
  if (const std::optional<std::string_view> data = FindField(extra, kUnixId);
      data && data->size() >= kUnixModifiedOffset + kTimeLength) {
    return platform::ReadI32(Bytes(*data) + kUnixModifiedOffset);
  }
  return std::nullopt;
}

}  // namespace voldex::arclist
