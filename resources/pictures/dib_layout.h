#pragma once

#include <cstddef>
#include <cstdint>

#include "resources/pictures/standard_palette.h"

// The device-independent bitmap of 16 colours as resources hold it:
//
//   offset  size  field
//        0     4  header size (40)
//        4     4  width in pixels
//        8     4  height in pixels, positive: the rows are stored bottom-up
//                 (an icon gives twice its height: picture rows, then mask rows)
//       12     2  planes (1)
//       14     2  bits per pixel (4)
//       16     4  compression (0, none)
//       20     4  image size in bytes
//       24     4  horizontal resolution (0)
//       28     4  vertical resolution (0)
//       32     4  colours used (0: all that the bit count allows)
//       36     4  colours important (0)
//       40    64  colour table: 16 entries of blue, green, red, 0
//      104        pixel rows, the bottom row first, each padded to 4 bytes;
//                 two pixels a byte, the left one in the high nibble
namespace voldex::resources {

namespace dib {
inline constexpr std::size_t kHeaderSize = 40;
inline constexpr std::size_t kWidthOffset = 4;
inline constexpr std::size_t kHeightOffset = 8;
inline constexpr std::size_t kPlanesOffset = 12;
inline constexpr std::size_t kBitCountOffset = 14;
inline constexpr std::size_t kImageSizeOffset = 20;
inline constexpr std::size_t kColoursUsedOffset = 32;
inline constexpr std::size_t kColourTableOffset = kHeaderSize;
inline constexpr std::size_t kColourTableSize = 16 * 4;
inline constexpr std::size_t kPixelsOffset = kColourTableOffset + kColourTableSize;
inline constexpr int kBitCount = 4;
}  // namespace dib

// Bytes in one stored row of `width` pixels at `bitsPerPixel`.
constexpr std::size_t DibRowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

constexpr void WriteDibU16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void WriteDibU32(std::uint8_t* at, std::uint32_t value) {
  WriteDibU16(at, static_cast<std::uint16_t>(value));
  WriteDibU16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

constexpr std::uint16_t ReadDibU16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

constexpr std::uint32_t ReadDibU32(const std::uint8_t* at) {
  return ReadDibU16(at) | static_cast<std::uint32_t>(ReadDibU16(at + 2)) << 16;
}

// Writes the header and the standard colour table at the start of `dib`,
// whose other bytes the caller has zeroed. `storedHeight` is the height the
// header gives (twice the picture's for an icon).
constexpr void WriteDibHeader(std::uint8_t* dib, int width, int storedHeight,
                              std::uint32_t imageSize) {
  WriteDibU32(dib, static_cast<std::uint32_t>(dib::kHeaderSize));
  WriteDibU32(dib + dib::kWidthOffset, static_cast<std::uint32_t>(width));
  WriteDibU32(dib + dib::kHeightOffset, static_cast<std::uint32_t>(storedHeight));
  WriteDibU16(dib + dib::kPlanesOffset, 1);
  WriteDibU16(dib + dib::kBitCountOffset, dib::kBitCount);
  WriteDibU32(dib + dib::kImageSizeOffset, imageSize);
  std::uint8_t* entry = dib + dib::kColourTableOffset;
  for (const PaletteColour& colour : kStandardPalette) {
    entry[0] = colour.blue;
    entry[1] = colour.green;
    entry[2] = colour.red;
    entry += 4;
  }
}

// Where pixel (x, y), counted from the top left, lies among the 4-bit rows of
// a picture `width` × `height`: the byte's offset in the DIB and whether the
// pixel is that byte's high nibble.
struct DibPixelPlace {
  std::size_t offset;
  bool highNibble;
};

constexpr DibPixelPlace PlaceOfDibPixel(int width, int height, int x, int y) {
  const std::size_t row = static_cast<std::size_t>(height - 1 - y);
  return {dib::kPixelsOffset + row * DibRowBytes(width, dib::kBitCount) +
              static_cast<std::size_t>(x) / 2,
          x % 2 == 0};
}

constexpr void SetDibPixel(std::uint8_t* dib, int width, int height, int x, int y,
                           int colourIndex) {
  const DibPixelPlace place = PlaceOfDibPixel(width, height, x, y);
  const auto index = static_cast<std::uint8_t>(colourIndex & 0x0F);
  dib[place.offset] = place.highNibble
                          ? static_cast<std::uint8_t>((dib[place.offset] & 0x0F) | index << 4)
                          : static_cast<std::uint8_t>((dib[place.offset] & 0xF0) | index);
}

constexpr int DibWidth(const std::uint8_t* dib) {
  return static_cast<int>(ReadDibU32(dib + dib::kWidthOffset));
}
constexpr int DibHeight(const std::uint8_t* dib) {
  return static_cast<int>(ReadDibU32(dib + dib::kHeightOffset));
}

// The colour index of pixel (x, y) of a 16-colour bitmap.
constexpr int DibPixel(const std::uint8_t* dib, int x, int y) {
  const DibPixelPlace place = PlaceOfDibPixel(DibWidth(dib), DibHeight(dib), x, y);
  return place.highNibble ? dib[place.offset] >> 4 : dib[place.offset] & 0x0F;
}

}  // namespace voldex::resources
