#include <algorithm>
#include <array>
#include <vector>

#include "arclist/archive_state.h"
#include "platform/bytes/little_endian.h"

namespace voldex::arclist {

namespace {

// Local file header, followed by the name and the extra field:
//   0 signature 50 4B 03 04 | 4 version, flags, method (6) | 10 time (2)
//   12 date (2) | 14 CRC-32 (4) | 18 compressed size (4)
//   22 uncompressed size (4) | 26 name length (2) | 28 extra length (2)
//   30 name
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kTimeOffset = 10;
constexpr std::size_t kDateOffset = 12;
constexpr std::size_t kCompressedSizeOffset = 18;
constexpr std::size_t kOriginalSizeOffset = 22;
constexpr std::size_t kNameLengthOffset = 26;
constexpr std::size_t kExtraLengthOffset = 28;

using Signature = std::array<std::uint8_t, 4>;
constexpr Signature kLocalHeaderSignature = {0x50, 0x4B, 0x03, 0x04};
// The first part of a spanned set starts with this marker; its first local
// header follows at offset 4.
constexpr Signature kSpannedMarker = {0x50, 0x4B, 0x07, 0x08};
constexpr std::uint32_t kSpannedFirstHeader = 4;

// The search for the first local header reads blocks that overlap by the
// signature's length less one, so that no offset is missed.
constexpr std::uint32_t kSearchBlockSize = 32 * 1024;

using Header = std::array<std::uint8_t, kLocalHeaderSize>;

bool StartsWith(const Header& header, const Signature& signature) {
  return std::equal(signature.begin(), signature.end(), header.begin());
}

void ReadHeaderAt(ArchiveState& state, std::uint32_t offset, Header& header) {
  state.SetPosition(offset);
  state.ReadBytes(header.data(), kLocalHeaderSize);
}

// The offset of the first local header signature in the archive (the archive
// behind a self-extractor, or a spanned part whose first header is not at
// offset 4). Answers false with kScanEndOfFile when there is none, or with
// the read's error.
bool FindFirstLocalHeader(ArchiveState& state, std::uint32_t& found) {
  std::vector<std::uint8_t> block(kSearchBlockSize);
  const std::uint32_t overlap = kLocalHeaderSignature.size() - 1;
  std::uint32_t offset = 0;
  while (offset < state.fileSize()) {
    const std::uint32_t length = std::min(kSearchBlockSize, state.fileSize() - offset);
    state.SetPosition(offset);
    state.ReadBytes(block.data(), static_cast<std::uint16_t>(length));
    if (!state.ok()) return false;
    const auto end = block.begin() + length;
    const auto match =
        std::search(block.begin(), end, kLocalHeaderSignature.begin(), kLocalHeaderSignature.end());
    if (match != end) {
      found = offset + static_cast<std::uint32_t>(match - block.begin());
      return true;
    }
    if (length <= overlap) break;
    offset += length - overlap;
  }
  state.scanStatus = kScanEndOfFile;
  return false;
}

}  // namespace

void ReadZip(ArchiveState& state) {
  Header header{};
  ReadHeaderAt(state, 0, header);
  if (!state.ok()) return;
  if (StartsWith(header, kSpannedMarker)) {
    ReadHeaderAt(state, kSpannedFirstHeader, header);
    state.startFound = true;
    if (!state.ok()) return;
  }
  if (!StartsWith(header, kLocalHeaderSignature)) {
    std::uint32_t first = 0;
    if (!FindFirstLocalHeader(state, first)) {
      state.startFound = false;
      return;
    }
    ReadHeaderAt(state, first, header);
    state.startFound = true;
    if (!state.ok()) return;
  }

  std::vector<std::uint8_t> name;
  while (StartsWith(header, kLocalHeaderSignature)) {
    name.resize(platform::ReadU16(header.data() + kNameLengthOffset));
    state.ReadBytes(name.data(), static_cast<std::uint16_t>(name.size()));
    if (!state.ok()) return;
    const std::uint32_t compressedSize = platform::ReadU32(header.data() + kCompressedSizeOffset);
    state.AddMember(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()),
                    platform::ReadU16(header.data() + kDateOffset),
                    platform::ReadU16(header.data() + kTimeOffset),
                    platform::ReadU32(header.data() + kOriginalSizeOffset), compressedSize);
    state.Advance(compressedSize);
    state.Advance(platform::ReadU16(header.data() + kExtraLengthOffset));
    state.ReadBytes(header.data(), kLocalHeaderSize);
    if (!state.ok()) return;
  }
}

}  // namespace voldex::arclist
