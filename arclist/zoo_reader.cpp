#include "arclist/zoo_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes/little_endian.h"
#include "platform/text/ascii_case.h"

namespace voldex::arclist {
namespace {

// Both the archive header and every directory entry carry this tag.
constexpr std::uint32_t kZooTag = 0xFDC4A7DC;

// ZOO archive header:
//   0 text (20) | 20 tag (4) | 24 offset of the first entry (4) | 28 rest (6)
namespace archive_header {
constexpr std::uint16_t kLength = 34;
constexpr std::size_t kTag = 20;
constexpr std::size_t kFirstEntry = 24;
}  // namespace archive_header

// ZOO directory entry, fixed part:
//   0 tag (4) | 4 type, method | 6 offset of the next entry (4, 0 = last)
//   10 data offset (4) | 14 date (2) | 16 time (2) | 18 CRC-16 (2)
//   20 original size (4) | 24 compressed size (4) | 28 versions, flags (10)
//   38 short name, NUL-ended (13) | 51 rest (5)
namespace entry {
constexpr std::uint16_t kLength = 56;
constexpr std::size_t kTag = 0;
constexpr std::size_t kNextEntry = 6;
constexpr std::size_t kDate = 14;
constexpr std::size_t kTime = 16;
constexpr std::size_t kOriginalSize = 20;
constexpr std::size_t kCompressedSize = 24;
constexpr std::size_t kName = 38, kNameWidth = 13;
}  // namespace entry

// The short name up to its NUL, with a to z in upper case (other bytes kept).
std::string UpperCaseShortName(const std::array<std::uint8_t, entry::kLength>& fields) {
  const std::string_view field(reinterpret_cast<const char*>(&fields[entry::kName]),
                               entry::kNameWidth);
  return platform::ToUpperAscii(field.substr(0, field.find('\0')));
}

}  // namespace

void ReadZoo(ArchiveState& state) {
  std::array<std::uint8_t, archive_header::kLength> header{};
  state.SetPosition(0);
  state.ReadBytes(header.data(), archive_header::kLength);
  if (!state.ok()) return;
  if (platform::ReadU32(&header[archive_header::kTag]) != kZooTag) {
    state.scanStatus = kScanWrongFormat;
    return;
  }
  std::uint32_t entryOffset = platform::ReadU32(&header[archive_header::kFirstEntry]);
  std::array<std::uint8_t, entry::kLength> fields{};
  for (;;) {
    state.SetPosition(entryOffset);
    state.ReadBytes(fields.data(), entry::kLength);
    if (!state.ok()) return;
    const std::uint32_t nextOffset = platform::ReadU32(&fields[entry::kNextEntry]);
    if (platform::ReadU32(&fields[entry::kTag]) != kZooTag || nextOffset == 0) return;
    state.AddMember(UpperCaseShortName(fields), platform::ReadU16(&fields[entry::kDate]),
                    platform::ReadU16(&fields[entry::kTime]),
                    platform::ReadU32(&fields[entry::kOriginalSize]),
                    platform::ReadU32(&fields[entry::kCompressedSize]), LatestDateRule::kZoo);
    // A chain that loops or runs backwards would never end.
    if (nextOffset <= entryOffset) return;
    entryOffset = nextOffset;
  }
}

}  // namespace voldex::arclist
