/*
 * Treats a found member as one flat 51-byte record: the getters decode a field from its fixed
 * offset on each call, and the setters write straight into the same bytes. The first 25 bytes
 * arrive as one block, and the archive name and volume ID are added behind them by their own
 * setters, in any order, since no two ranges overlap.
 */
#include "catalog/search/archive_match.h"

#include <algorithm>

#include "catalog/model/record_layout.h"
#include "platform/bytes/little_endian.h"

namespace voldex {
namespace {

constexpr std::size_t kName = 1, kNameWidth = 12;
constexpr std::size_t kTime = 13;
constexpr std::size_t kDate = 15;
constexpr std::size_t kPackedSize = 17;
constexpr std::size_t kOriginalSize = 21;
constexpr std::size_t kArchiveName = 25, kArchiveNameWidth = 13;
constexpr std::size_t kVolumeId = 38, kVolumeIdWidth = 13;

}  // namespace

std::string_view ArchiveMatch::Name() const {
  return ReadTextField(bytes.data() + kName, kNameWidth);
}
std::uint16_t ArchiveMatch::Time() const {
  return platform::ReadU16(bytes.data() + kTime);
}
std::uint16_t ArchiveMatch::Date() const {
  return platform::ReadU16(bytes.data() + kDate);
}
std::uint32_t ArchiveMatch::PackedSize() const {
  return platform::ReadU32(bytes.data() + kPackedSize);
}
std::uint32_t ArchiveMatch::OriginalSize() const {
  return platform::ReadU32(bytes.data() + kOriginalSize);
}
std::string_view ArchiveMatch::ArchiveName() const {
  return ReadTextField(bytes.data() + kArchiveName, kArchiveNameWidth);
}
std::string_view ArchiveMatch::VolumeId() const {
  return ReadTextField(bytes.data() + kVolumeId, kVolumeIdWidth);
}

// The caller must supply at least 25 readable bytes; they fill offsets 0 to 24, so the archive
// name at 25 stays untouched.
void ArchiveMatch::SetMemberRecord(const std::uint8_t* record) {
  std::copy_n(record, kMemberRecordSize, bytes.begin());
}
void ArchiveMatch::SetArchiveName(std::string_view paddedName) {
  WriteTextField(bytes.data() + kArchiveName, kArchiveNameWidth, paddedName);
}
void ArchiveMatch::SetVolumeId(std::string_view id) {
  WriteTextField(bytes.data() + kVolumeId, kVolumeIdWidth, id);
}

}  // namespace voldex
