#include "arclist/zip_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arclist/zip_central_directory.h"
#include "arclist/zip_extra_fields.h"
#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"

namespace voldex::arclist {

namespace {

// Local file header, followed by the name and the extra field:
//   0 signature 50 4B 03 04 | 4 version (2) | 6 flags (2) | 8 method (2)
//   10 time (2) | 12 date (2) | 14 CRC-32 (4) | 18 compressed size (4)
//   22 uncompressed size (4) | 26 name length (2) | 28 extra length (2)
//   30 name
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kFlagsOffset = 6;
constexpr std::size_t kMethodOffset = 8;
constexpr std::size_t kTimeOffset = 10;
constexpr std::size_t kDateOffset = 12;
constexpr std::size_t kCompressedSizeOffset = 18;
constexpr std::size_t kOriginalSizeOffset = 22;
constexpr std::size_t kNameLengthOffset = 26;
constexpr std::size_t kExtraLengthOffset = 28;

// Flag bit 3: the sizes follow the data in a data descriptor. Bit 11: the
// name is UTF-8.
constexpr std::uint16_t kDataDescriptorFlag = 1 << 3;
constexpr std::uint16_t kUtf8NameFlag = 1 << 11;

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

// Reads count bytes as text. Past the end of the file nothing is read, so
// that a cut archive ends at its next header as it did without this field.
std::string ReadText(ArchiveState& state, std::uint16_t count) {
  std::string text(count, '\0');
  if (state.position() > state.fileSize()) {
    state.Advance(count);
  } else {
    state.ReadBytes(reinterpret_cast<std::uint8_t*>(text.data()), count);
  }
  return text;
}

// The name in the Windows code page, as names on disk are listed: a UTF-8
// name is converted; any other is kept as the archive stores it. Zip on
// Linux stores UTF-8 names without saying so; a name that reads as UTF-8
// throughout is taken as such, since names in the old code pages almost
// never do.
std::string ListedName(std::string stored, std::uint16_t flags, std::string_view extra) {
  const bool ascii = std::all_of(stored.begin(), stored.end(),
                                 [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
  if (ascii) return stored;
  if ((flags & kUtf8NameFlag) != 0) return platform::Utf8ToCp1252(stored, '_');
  if (std::optional<std::string> unicode = ReadUnicodePath(extra, stored)) {
    return platform::Utf8ToCp1252(*unicode, '_');
  }
  platform::Utf8Checker checker;
  if (checker.Feed(stored) && checker.WellFormed()) return platform::Utf8ToCp1252(stored, '_');
  return stored;
}

// The whole name as UTF-8: a UTF-8 name as it is, else that of a Unicode
// path field, else the stored name read as MemberPathText reads it.
std::string MemberPath(const std::string& stored, std::uint16_t flags, std::string_view extra) {
  if ((flags & kUtf8NameFlag) != 0) return stored.substr(0, stored.find('\0'));
  if (std::optional<std::string> unicode = ReadUnicodePath(extra, stored)) return *unicode;
  return MemberPathText(stored);
}

// The names of the compression methods that ZIP tools write.
std::string MethodName(std::uint16_t method) {
  switch (method) {
    case 0:
      return "stored";
    case 1:
      return "shrunk";
    case 2:
    case 3:
    case 4:
    case 5:
      return "reduced";
    case 6:
      return "imploded";
    case 8:
      return "deflated";
    case 9:
      return "deflate64";
    case 12:
      return "bzip2";
    case 14:
      return "lzma";
    case 93:
      return "zstd";
    case 95:
      return "xz";
    case 99:
      return "aes";
    default:
      return "method " + std::to_string(method);
  }
}

// A member's sizes and where the header after it lies.
struct MemberExtent {
  std::uint64_t compressedSize = 0;
  std::uint64_t originalSize = 0;
  std::optional<std::uint32_t> nextHeader;  // else after the data
};

// Reads the central directory once, when a member first needs it.
class LazyCentralDirectory {
 public:
  const ZipCentralDirectory* Get(ArchiveState& state) {
    if (!tried_) {
      tried_ = true;
      readable_ = directory_.Read(state);
    }
    return readable_ ? &directory_ : nullptr;
  }

 private:
  ZipCentralDirectory directory_;
  bool tried_ = false;
  bool readable_ = false;
};

// The sizes the local header gives; where it leaves them to a data
// descriptor or to a ZIP64 field it lacks, those of the central directory.
MemberExtent ExtentOf(ArchiveState& state, std::uint32_t headerStart, const Header& header,
                      std::string_view extra, LazyCentralDirectory& directory) {
  const std::uint32_t compressed = platform::ReadU32(header.data() + kCompressedSizeOffset);
  const std::uint32_t original = platform::ReadU32(header.data() + kOriginalSizeOffset);
  MemberExtent extent{compressed, original, std::nullopt};
  const bool descriptor =
      (platform::ReadU16(header.data() + kFlagsOffset) & kDataDescriptorFlag) != 0;
  const bool zip64 = compressed == kZip64SizeMarker || original == kZip64SizeMarker;
  if (!descriptor && zip64) {
    if (std::optional<Zip64Values> values = ReadZip64Values(extra, {original, compressed, 0})) {
      return {values->compressed, values->original, std::nullopt};
    }
  }
  if (!descriptor && !zip64) return extent;
  const ZipCentralDirectory* central = directory.Get(state);
  const CentralEntry* entry = central != nullptr ? central->Find(headerStart) : nullptr;
  if (entry == nullptr) return extent;
  return {entry->compressedSize, entry->originalSize, central->NextHeaderAfter(headerStart)};
}

}  // namespace

void ReadZip(ArchiveState& state) {
  Header header{};
  ReadHeaderAt(state, 0, header);
  if (!state.ok()) return;
  std::uint32_t headerStart = 0;
  if (StartsWith(header, kSpannedMarker)) {
    headerStart = kSpannedFirstHeader;
    ReadHeaderAt(state, headerStart, header);
    state.startFound = true;
    if (!state.ok()) return;
  }
  if (!StartsWith(header, kLocalHeaderSignature)) {
    if (!FindFirstLocalHeader(state, headerStart)) {
      state.startFound = false;
      return;
    }
    ReadHeaderAt(state, headerStart, header);
    state.startFound = true;
    if (!state.ok()) return;
  }

  LazyCentralDirectory directory;
  while (StartsWith(header, kLocalHeaderSignature)) {
    const std::uint16_t nameLength = platform::ReadU16(header.data() + kNameLengthOffset);
    std::string name(nameLength, '\0');
    state.ReadBytes(reinterpret_cast<std::uint8_t*>(name.data()), nameLength);
    if (!state.ok()) return;
    const std::string extra =
        ReadText(state, platform::ReadU16(header.data() + kExtraLengthOffset));
    const std::uint32_t dataStart = state.position();

    const MemberExtent extent = ExtentOf(state, headerStart, header, extra, directory);
    if (!state.ok()) return;
    // A directory entry is no member.
    if (!name.ends_with('/')) {
      const std::uint16_t flags = platform::ReadU16(header.data() + kFlagsOffset);
      std::string path = MemberPath(name, flags, extra);
      if (MemberDetail* detail = state.AddMember(ListedName(std::move(name), flags, extra),
                                                 platform::ReadU16(header.data() + kDateOffset),
                                                 platform::ReadU16(header.data() + kTimeOffset),
                                                 SaturatedSize(extent.originalSize),
                                                 SaturatedSize(extent.compressedSize))) {
        *detail = {std::move(path), extent.originalSize, extent.compressedSize,
                   ReadUnixModifiedTime(extra),
                   MethodName(platform::ReadU16(header.data() + kMethodOffset))};
      }
    }
    if (extent.nextHeader) {
      headerStart = *extent.nextHeader;
    } else {
      state.SetPosition(dataStart);
      state.Advance(SaturatedSize(extent.compressedSize));
      headerStart = state.position();
    }
    ReadHeaderAt(state, headerStart, header);
    if (!state.ok()) return;
  }
}

}  // namespace voldex::arclist
