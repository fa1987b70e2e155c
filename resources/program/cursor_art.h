#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "resources/pictures/dib_layout.h"

// A cursor drawn as pixel art and turned into resource bytes while compiling:
// 'K' black, 'W' white, '.' transparent, one character a pixel, top row
// first. The bytes are a DIB of one bit per pixel with a colour table of
// black and white, twice the height in its header (the picture rows, then
// the mask rows, 1 where the screen shows through), and the hot spot in the
// two resolution fields:
//
//   offset  size  field
//        0    40  header: width, 2 × height, 1 plane, 1 bit, hot spot x at
//                 24 and y at 28, colours used 0 (both)
//       40     8  colour table: black, white (blue, green, red, 0 each)
//       48        picture rows, then mask rows, each bottom-up and padded to
//                 4 bytes, the leftmost pixel in a byte's top bit
namespace voldex::resources {

namespace cursor_detail {

inline constexpr std::size_t kColourTableSize = 2 * 4;
inline constexpr std::size_t kHotSpotXOffset = 24;
inline constexpr std::size_t kHotSpotYOffset = 28;
inline constexpr std::size_t kRowsOffset = dib::kHeaderSize + kColourTableSize;

// Deliberately not constexpr: a cursor that reaches one of these fails to
// compile, and the diagnostic names the fault.
inline void CursorRowHasWrongWidth() {}
inline void CursorUnknownKey() {}
inline void CursorHotSpotOutside() {}

}  // namespace cursor_detail

constexpr std::size_t CursorArtSize(int width, int height) {
  return cursor_detail::kRowsOffset + 2 * DibRowBytes(width, 1) * height;
}

template <int Width, int Height>
consteval std::array<std::uint8_t, CursorArtSize(Width, Height)> CursorArt(
    const char* const (&rows)[Height], int hotSpotX, int hotSpotY) {
  using namespace cursor_detail;
  if (hotSpotX < 0 || hotSpotX >= Width || hotSpotY < 0 || hotSpotY >= Height) {
    CursorHotSpotOutside();
  }
  std::array<std::uint8_t, CursorArtSize(Width, Height)> bytes{};
  const std::size_t rowBytes = DibRowBytes(Width, 1);
  WriteDibU32(bytes.data(), static_cast<std::uint32_t>(dib::kHeaderSize));
  WriteDibU32(bytes.data() + dib::kWidthOffset, static_cast<std::uint32_t>(Width));
  WriteDibU32(bytes.data() + dib::kHeightOffset, static_cast<std::uint32_t>(2 * Height));
  WriteDibU16(bytes.data() + dib::kPlanesOffset, 1);
  WriteDibU16(bytes.data() + dib::kBitCountOffset, 1);
  WriteDibU32(bytes.data() + dib::kImageSizeOffset,
              static_cast<std::uint32_t>(2 * rowBytes * Height));
  WriteDibU32(bytes.data() + kHotSpotXOffset, static_cast<std::uint32_t>(hotSpotX));
  WriteDibU32(bytes.data() + kHotSpotYOffset, static_cast<std::uint32_t>(hotSpotY));
  std::uint8_t* white = bytes.data() + dib::kColourTableOffset + 4;
  white[0] = white[1] = white[2] = 0xFF;

  std::uint8_t* picture = bytes.data() + kRowsOffset;
  std::uint8_t* mask = picture + rowBytes * Height;
  for (int y = 0; y < Height; ++y) {
    const std::size_t row = static_cast<std::size_t>(Height - 1 - y) * rowBytes;
    int x = 0;
    for (; rows[y][x] != '\0'; ++x) {
      if (x >= Width) break;
      const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      switch (rows[y][x]) {
        case 'W':
          picture[row + x / 8] |= bit;
          break;
        case '.':
          mask[row + x / 8] |= bit;
          break;
        case 'K':
          break;
        default:
          CursorUnknownKey();
      }
    }
    if (x != Width || rows[y][x] != '\0') CursorRowHasWrongWidth();
  }
  return bytes;
}

}  // namespace voldex::resources
