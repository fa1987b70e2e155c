#include "arclist/lzh_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arclist/dos_time.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {
namespace {

// LZH member header, levels 0 and 1:
//   0 header size h (bytes after the first two; 0 ends the archive)
//   1 checksum | 2 method "-lh5-" (5) | 7 compressed size (4)
//   11 original size (4) | 15 time (2) | 17 date (2) | 19 attribute
//   20 level | 21 name length n | 22 name (n)
// The member's data follows the h + 2 header bytes; level 1 ends its header
// with the size of the first extended header, and the extended headers lie
// between the header and the data, counted in the compressed size.
constexpr std::size_t kHeaderSize = 0;
constexpr std::size_t kCompressedSize = 7;
constexpr std::size_t kOriginalSize = 11;
constexpr std::size_t kTime = 15;
constexpr std::size_t kDate = 17;
constexpr std::size_t kLevel = 20;
constexpr std::size_t kNameLength = 21;
constexpr std::size_t kName = 22;
constexpr std::uint32_t kHeaderSizeBytes = 2;
// The longest level 0 or 1 header: a 255-character name.
constexpr std::uint16_t kHeaderRequest = kName + 255;

// Level 2 keeps the same offsets up to the level, with a 16-bit size of the
// whole header at 0 and seconds since 1970 at 15:
//   21 CRC (2) | 23 OS (1) | 24 size of the first extended header (2)
// and the extended headers inside the header; the data follows it.
constexpr std::uint8_t kLevel1 = 1;
constexpr std::uint8_t kLevel2 = 2;
constexpr std::size_t kLevel2FirstExtendedSize = 24;
constexpr std::size_t kLevel2FixedLength = 26;

// An extended header: type (1), data, size of the next one (2); its size
// counts all three, so a real one has at least 3 bytes.
constexpr std::size_t kExtendedTypeLength = 1;
constexpr std::size_t kExtendedNextSizeLength = 2;
constexpr std::size_t kShortestExtendedHeader = kExtendedTypeLength + kExtendedNextSizeLength;
constexpr std::uint8_t kExtendedFileName = 0x01;
// The directory, its names ended by FF; seconds since 1970 (4), which level
// 1 carries here.
constexpr std::uint8_t kExtendedDirectory = 0x02;
constexpr std::uint8_t kExtendedUnixTime = 0x54;
constexpr std::size_t kUnixTimeLength = 4;
constexpr char kDirectoryEnd = '\xFF';
// Header offset 2: the method, "-lh5-".
constexpr std::size_t kMethod = 2, kMethodLength = 5;

std::string_view TextOf(const std::uint8_t* bytes, std::size_t length) {
  return {reinterpret_cast<const char*>(bytes), length};
}

// What the extended headers say of a member: the file name, the directory
// and the Unix time when they carry them.
struct ExtendedHeaders {
  std::uint32_t totalSize = 0;
  bool hasName = false;
  std::string name;
  std::string directory;
  std::optional<std::int64_t> unixTime;

  // Takes one whole extended header; answers the size of the next.
  std::uint16_t Take(const std::uint8_t* header, std::uint16_t size) {
    totalSize += size;
    const std::string_view data =
        TextOf(header + kExtendedTypeLength, size - kShortestExtendedHeader);
    if (header[0] == kExtendedFileName) {
      hasName = true;
      name.assign(data);
    } else if (header[0] == kExtendedDirectory) {
      directory.assign(data);
    } else if (header[0] == kExtendedUnixTime && data.size() >= kUnixTimeLength) {
      unixTime = platform::ReadU32(header + kExtendedTypeLength);
    }
    return platform::ReadU16(header + size - kExtendedNextSizeLength);
  }

  // The member's whole path: the directory, then the name, with the
  // format's separators (FF, and "\" in the names of DOS archivers) as "/".
  std::string Path(std::string_view fileName) const {
    std::string path = directory;
    if (!path.empty() && path.back() != kDirectoryEnd) path += kDirectoryEnd;
    path += fileName;
    std::replace(path.begin(), path.end(), kDirectoryEnd, '/');
    std::replace(path.begin(), path.end(), '\\', '/');
    return MemberPathText(path);
  }
};

void CompleteDetail(MemberDetail* detail, const ExtendedHeaders& extended,
                    std::string_view fileName, const std::uint8_t* header,
                    std::optional<std::int64_t> unixTime) {
  if (detail == nullptr) return;
  detail->path = extended.Path(fileName);
  detail->modified = unixTime;
  detail->method = TextOf(header + kMethod, kMethodLength);
}

// Level 1: reads the chain of extended headers that starts at the position,
// as long as it fits inside the member's compressed size.
ExtendedHeaders ReadLevel1ExtendedHeaders(ArchiveState& state, std::uint16_t size,
                                          std::uint32_t compressedSize) {
  ExtendedHeaders extended;
  std::vector<std::uint8_t> header;
  while (size >= kShortestExtendedHeader && size <= compressedSize - extended.totalSize) {
    header.resize(size);
    state.ReadBytes(header.data(), size);
    if (!state.ok()) break;
    size = extended.Take(header.data(), size);
  }
  return extended;
}

// Level 2: the whole header is read; its extended headers lie inside it.
void ReadLevel2Member(ArchiveState& state, std::uint32_t headerStart) {
  std::vector<std::uint8_t> header(kLevel2FixedLength);
  state.SetPosition(headerStart);
  state.ReadBytes(header.data(), kLevel2FixedLength);
  const std::uint16_t headerSize = platform::ReadU16(header.data());
  if (!state.ok()) return;
  if (headerSize < kLevel2FixedLength) {
    state.scanStatus = kScanWrongFormat;
    return;
  }
  header.resize(headerSize);
  state.ReadBytes(header.data() + kLevel2FixedLength, headerSize - kLevel2FixedLength);
  if (!state.ok()) return;

  ExtendedHeaders extended;
  std::size_t at = kLevel2FixedLength;
  std::uint16_t size = platform::ReadU16(&header[kLevel2FirstExtendedSize]);
  while (size >= kShortestExtendedHeader && size <= headerSize - at) {
    const std::size_t next = at + size;
    size = extended.Take(&header[at], size);
    at = next;
  }

  const std::uint32_t compressedSize = platform::ReadU32(&header[kCompressedSize]);
  const DosTimestamp stamp = DosTimestampFromUnixTime(platform::ReadU32(&header[kTime]));
  CompleteDetail(state.AddMember(extended.name, stamp.date, stamp.time,
                                 platform::ReadU32(&header[kOriginalSize]), compressedSize),
                 extended, extended.name, header.data(), platform::ReadU32(&header[kTime]));
  state.SetPosition(headerStart);
  state.Advance(headerSize);
  state.Advance(compressedSize);
}

// Levels 0 and 1, from the header already read.
void ReadLevel0Or1Member(ArchiveState& state, std::uint32_t headerStart,
                         const std::array<std::uint8_t, kHeaderRequest>& header) {
  const std::uint32_t compressedSize = platform::ReadU32(&header[kCompressedSize]);
  std::string_view name = TextOf(&header[kName], header[kNameLength]);
  std::uint32_t packedSize = compressedSize;
  ExtendedHeaders extended;
  if (header[kLevel] == kLevel1) {
    state.SetPosition(headerStart);
    state.Advance(header[kHeaderSize] + kHeaderSizeBytes);
    extended = ReadLevel1ExtendedHeaders(state, platform::ReadU16(&header[header[kHeaderSize]]),
                                         compressedSize);
    if (!state.ok()) return;
    packedSize -= extended.totalSize;
    if (extended.hasName) name = extended.name;
  }
  CompleteDetail(
      state.AddMember(name, platform::ReadU16(&header[kDate]), platform::ReadU16(&header[kTime]),
                      platform::ReadU32(&header[kOriginalSize]), packedSize),
      extended, name, header.data(), extended.unixTime);
  // The header and its size bytes are always at least 3 bytes, so the walk
  // moves forward unless the sum passes 4 GiB, which Advance puts beyond
  // the end of any file.
  state.SetPosition(headerStart);
  state.Advance(header[kHeaderSize] + kHeaderSizeBytes);
  state.Advance(compressedSize);
}

}  // namespace

void ReadLzh(ArchiveState& state) {
  std::array<std::uint8_t, kHeaderRequest> header{};
  for (;;) {
    const std::uint32_t headerStart = state.position();
    state.ReadBytes(header.data(), kHeaderRequest);
    if (!state.ok() || header[kHeaderSize] == 0) return;
    if (header[kLevel] == kLevel2) {
      ReadLevel2Member(state, headerStart);
    } else {
      ReadLevel0Or1Member(state, headerStart, header);
    }
    if (!state.ok()) return;
  }
}

}  // namespace voldex::arclist
