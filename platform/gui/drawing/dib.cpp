#include "platform/gui/drawing/dib.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bytes/little_endian.h"

namespace platform::gui {
namespace {

// The bitmap information header (all little-endian):
//
//   0 size u32       4 width i32       8 height i32     12 planes u16
//  14 bit count u16 16 compression u32 20 image size u32
//  24 x resolution i32 (a cursor's hot spot x)
//  28 y resolution i32 (a cursor's hot spot y)
//  32 colours used u32 36 colours important u32
//
// then the colour table (blue, green, red, 0 per entry) and the rows.
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kV4HeaderSize = 108;
constexpr std::size_t kV5HeaderSize = 124;
constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kPlanesOffset = 12;
constexpr std::size_t kBitCountOffset = 14;
constexpr std::size_t kCompressionOffset = 16;
constexpr std::size_t kHotSpotXOffset = 24;
constexpr std::size_t kHotSpotYOffset = 28;
constexpr std::size_t kColoursUsedOffset = 32;
constexpr std::uint32_t kUncompressed = 0;

// No picture of the program comes near this; it keeps a forged header from
// asking for gigabytes.
constexpr int kMaxSide = 16384;

// The .BMP file header: "BM", file size u32, two reserved u16, offset of the
// rows from the start of the file u32.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kRowsOffsetField = 10;

// The .ICO directory: reserved u16, type u16 (1 icon, 2 cursor), count u16,
// then 16-byte entries: width u8, height u8 (0 meaning 256), colours u8,
// reserved u8, planes u16 and bit count u16 (a cursor's hot spot x and y),
// size u32, offset u32.
constexpr std::size_t kIcoHeaderSize = 6;
constexpr std::size_t kIcoEntrySize = 16;
constexpr std::uint16_t kIcoTypeCursor = 2;

std::size_t RowStride(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

Colour TableColour(const std::uint8_t* entry) {
  return Rgb(entry[2], entry[1], entry[0]);
}

// The colour of pixel x of a row, from the table or from the bits.
Colour PixelOfRow(const std::uint8_t* row, int x, int bitsPerPixel,
                  const std::vector<Colour>& table) {
  auto indexed = [&](unsigned index) { return index < table.size() ? table[index] : Rgb(0, 0, 0); };
  switch (bitsPerPixel) {
    case 1:
      return indexed((row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
      return indexed((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    case 8:
      return indexed(row[x]);
    case 16: {
      // Five bits each of red, green and blue, widened by a plain shift as
      // the platform did (so white is 248, 248, 248).
      const unsigned value = ReadU16(row + 2 * x);
      return Rgb(static_cast<int>(((value >> 10) & 0x1F) << 3),
                 static_cast<int>(((value >> 5) & 0x1F) << 3),
                 static_cast<int>((value & 0x1F) << 3));
    }
    case 24:
      return TableColour(row + 3 * x);
    default:
      return TableColour(row + 4 * x);
  }
}

bool IsSupportedDepth(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return true;
    default:
      return false;
  }
}

// Decodes a picture whose rows start at rowsOffset (counted from the header),
// or right after the colour table when rowsOffset is 0.
std::optional<DibPicture> DecodeDibAt(std::span<const std::uint8_t> bytes, DibLayout layout,
                                      std::size_t rowsOffset) {
  if (bytes.size() < kInfoHeaderSize) {
    return std::nullopt;
  }
  const std::uint8_t* header = bytes.data();
  const std::uint32_t headerSize = ReadU32(header);
  if (headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize && headerSize != kV5HeaderSize) {
    return std::nullopt;
  }
  const std::int32_t width = ReadI32(header + kWidthOffset);
  const std::int32_t storedHeight = ReadI32(header + kHeightOffset);
  const int bitsPerPixel = ReadU16(header + kBitCountOffset);
  if (ReadU16(header + kPlanesOffset) != 1 || !IsSupportedDepth(bitsPerPixel) ||
      ReadU32(header + kCompressionOffset) != kUncompressed) {
    return std::nullopt;
  }
  const bool topDown = storedHeight < 0;
  // Masked pictures count the mask's rows in the header's height.
  const std::int64_t fullHeight = std::llabs(static_cast<std::int64_t>(storedHeight));
  const std::int64_t height = layout == DibLayout::kMasked ? fullHeight / 2 : fullHeight;
  if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide) {
    return std::nullopt;
  }

  const std::uint32_t coloursUsed = ReadU32(header + kColoursUsedOffset);
  std::uint64_t tableEntries = coloursUsed;
  if (tableEntries == 0 && bitsPerPixel <= 8) {
    tableEntries = 1u << bitsPerPixel;
  }
  const std::uint64_t tableEnd = headerSize + tableEntries * 4;
  const std::uint64_t rowsStart = rowsOffset != 0 ? rowsOffset : tableEnd;
  const std::size_t stride = RowStride(width, bitsPerPixel);
  const std::size_t maskStride = RowStride(width, 1);
  std::uint64_t needed = rowsStart + static_cast<std::uint64_t>(stride) * height;
  if (layout == DibLayout::kMasked) {
    needed += static_cast<std::uint64_t>(maskStride) * height;
  }
  if (tableEnd > bytes.size() || rowsStart < tableEnd || needed > bytes.size()) {
    return std::nullopt;
  }

  std::vector<Colour> table;
  // Indices can reach only the first 2^bits entries of a longer table.
  const std::uint64_t usable =
      bitsPerPixel <= 8 ? std::min<std::uint64_t>(tableEntries, 1u << bitsPerPixel) : 0;
  for (std::uint64_t i = 0; i < usable; ++i) {
    table.push_back(TableColour(header + headerSize + 4 * i));
  }

  DibPicture picture;
  picture.width = width;
  picture.height = static_cast<int>(height);
  picture.bitsPerPixel = bitsPerPixel;
  picture.colours.resize(static_cast<std::size_t>(width) * picture.height);
  auto storedRow = [&](std::size_t start, std::size_t rowStride, int y) {
    const std::size_t rowIndex = topDown ? y : picture.height - 1 - y;
    return header + start + rowIndex * rowStride;
  };
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = storedRow(rowsStart, stride, y);
    for (int x = 0; x < width; ++x) {
      picture.colours[static_cast<std::size_t>(y) * width + x] =
          PixelOfRow(row, x, bitsPerPixel, table);
    }
  }
  if (layout == DibLayout::kMasked) {
    const std::size_t maskStart = rowsStart + stride * picture.height;
    picture.transparent.resize(picture.colours.size());
    for (int y = 0; y < picture.height; ++y) {
      const std::uint8_t* row = storedRow(maskStart, maskStride, y);
      for (int x = 0; x < width; ++x) {
        picture.transparent[static_cast<std::size_t>(y) * width + x] =
            ((row[x / 8] >> (7 - x % 8)) & 1) != 0;
      }
    }
    picture.hotSpot = {ReadI32(header + kHotSpotXOffset), ReadI32(header + kHotSpotYOffset)};
  }
  return picture;
}

// How far a picture is from the 32 x 32 of the platform's icons.
int DistanceFromIconSize(const DibPicture& picture) {
  return std::abs(picture.width - 32) + std::abs(picture.height - 32);
}

}  // namespace

std::optional<DibPicture> DecodeDib(std::span<const std::uint8_t> bytes, DibLayout layout) {
  return DecodeDibAt(bytes, layout, 0);
}

std::optional<DibPicture> DecodeBmpFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t rowsOffset = ReadU32(bytes.data() + kRowsOffsetField);
  if (rowsOffset < kFileHeaderSize) {
    return std::nullopt;
  }
  return DecodeDibAt(bytes.subspan(kFileHeaderSize), DibLayout::kPicture,
                     rowsOffset - kFileHeaderSize);
}

std::optional<DibPicture> DecodeIcoFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kIcoHeaderSize || ReadU16(bytes.data()) != 0) {
    return std::nullopt;
  }
  const std::uint16_t type = ReadU16(bytes.data() + 2);
  const std::uint16_t count = ReadU16(bytes.data() + 4);
  std::optional<DibPicture> best;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entryStart = kIcoHeaderSize + i * kIcoEntrySize;
    if (entryStart + kIcoEntrySize > bytes.size()) {
      break;
    }
    const std::uint8_t* entry = bytes.data() + entryStart;
    const std::uint64_t size = ReadU32(entry + 8);
    const std::uint64_t offset = ReadU32(entry + 12);
    if (offset + size > bytes.size()) {
      continue;
    }
    std::optional<DibPicture> picture = DecodeDib(bytes.subspan(offset, size), DibLayout::kMasked);
    if (!picture) {
      continue;
    }
    if (type == kIcoTypeCursor) {
      picture->hotSpot = {ReadU16(entry + 4), ReadU16(entry + 6)};
    }
    const bool closer = best && DistanceFromIconSize(*picture) < DistanceFromIconSize(*best);
    const bool deeper = best && DistanceFromIconSize(*picture) == DistanceFromIconSize(*best) &&
                        picture->bitsPerPixel > best->bitsPerPixel;
    if (!best || closer || deeper) {
      best = std::move(picture);
    }
  }
  return best;
}

}  // namespace platform::gui
