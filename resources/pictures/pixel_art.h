#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "resources/pictures/dib_layout.h"
#include "resources/pictures/standard_palette.h"

// Pictures drawn in the source as pixel art and turned into resource bytes
// while compiling. A picture is `Height` rows of `Width` characters, top row
// first, one character a pixel naming a colour of the standard palette:
//
//   K black        r dark red      R red           l light grey
//   W white        g dark green    G green         d dark grey
//                  y dark yellow   Y yellow
//                  b dark blue     B blue
//                  m dark magenta  M magenta
//                  c dark cyan     C cyan
//
// and, in an icon only, '.' for a transparent pixel. A row of the wrong
// length, a missing row or an unknown key stops the compile.
//
//   inline constexpr auto kArrow = PixelArtBitmap<3, 2>({
//       "lKl",
//       "KKK",
//   });
namespace voldex::resources {

constexpr std::size_t PixelArtBitmapSize(int width, int height) {
  return dib::kPixelsOffset + DibRowBytes(width, dib::kBitCount) * height;
}

// An icon carries its picture rows and then a one-bit mask of the same size.
constexpr std::size_t PixelArtIconSize(int width, int height) {
  return dib::kPixelsOffset + (DibRowBytes(width, dib::kBitCount) + DibRowBytes(width, 1)) * height;
}

namespace pixel_art_detail {

// Deliberately not constexpr: a picture that reaches one of these while it is
// built fails to compile, and the diagnostic names the fault.
inline void PixelArtRowMissing() {}
inline void PixelArtRowHasWrongWidth() {}
inline void PixelArtUnknownColourKey() {}

template <int Width, int Height>
consteval void CheckRows(const char* const (&rows)[Height], bool transparencyAllowed) {
  for (const char* row : rows) {
    if (row == nullptr) {
      PixelArtRowMissing();
      return;
    }
    int length = 0;
    for (; row[length] != '\0'; ++length) {
      const char key = row[length];
      const bool known =
          ColourIndexOfKey(key) >= 0 || (transparencyAllowed && key == kTransparentKey);
      if (!known) PixelArtUnknownColourKey();
    }
    if (length != Width) PixelArtRowHasWrongWidth();
  }
}

// Writes the picture rows; transparent pixels take colour 0, which the mask
// lets through unchanged.
template <int Width, int Height>
consteval void WritePictureRows(std::uint8_t* dib, const char* const (&rows)[Height]) {
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int index = ColourIndexOfKey(rows[y][x]);
      SetDibPixel(dib, Width, Height, x, y, index < 0 ? 0 : index);
    }
  }
}

}  // namespace pixel_art_detail

// The DIB of a 16-colour bitmap drawn as pixel art.
template <int Width, int Height>
consteval std::array<std::uint8_t, PixelArtBitmapSize(Width, Height)> PixelArtBitmap(
    const char* const (&rows)[Height]) {
  static_assert(Width > 0 && Height > 0);
  pixel_art_detail::CheckRows<Width, Height>(rows, false);
  std::array<std::uint8_t, PixelArtBitmapSize(Width, Height)> dibBytes{};
  const auto imageSize = static_cast<std::uint32_t>(DibRowBytes(Width, dib::kBitCount) * Height);
  WriteDibHeader(dibBytes.data(), Width, Height, imageSize);
  pixel_art_detail::WritePictureRows<Width, Height>(dibBytes.data(), rows);
  return dibBytes;
}

// The DIB of a 16-colour icon drawn as pixel art: the header gives twice the
// height, and the one-bit mask after the picture rows is 1 where the art has
// '.', with its rows bottom-up and the leftmost pixel in a byte's top bit.
template <int Width, int Height>
consteval std::array<std::uint8_t, PixelArtIconSize(Width, Height)> PixelArtIcon(
    const char* const (&rows)[Height]) {
  static_assert(Width > 0 && Height > 0);
  pixel_art_detail::CheckRows<Width, Height>(rows, true);
  std::array<std::uint8_t, PixelArtIconSize(Width, Height)> dibBytes{};
  const std::size_t pictureBytes = DibRowBytes(Width, dib::kBitCount) * Height;
  const std::size_t maskRowBytes = DibRowBytes(Width, 1);
  WriteDibHeader(dibBytes.data(), Width, 2 * Height,
                 static_cast<std::uint32_t>(pictureBytes + maskRowBytes * Height));
  pixel_art_detail::WritePictureRows<Width, Height>(dibBytes.data(), rows);
  std::uint8_t* mask = dibBytes.data() + dib::kPixelsOffset + pictureBytes;
  for (int y = 0; y < Height; ++y) {
    std::uint8_t* maskRow = mask + static_cast<std::size_t>(Height - 1 - y) * maskRowBytes;
    for (int x = 0; x < Width; ++x) {
      if (rows[y][x] == kTransparentKey) {
        maskRow[x / 8] = static_cast<std::uint8_t>(maskRow[x / 8] | 0x80 >> (x % 8));
      }
    }
  }
  return dibBytes;
}

}  // namespace voldex::resources
