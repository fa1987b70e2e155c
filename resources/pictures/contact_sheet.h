#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/pictures/dib_layout.h"

namespace voldex::resources {

// One 16-colour DIB showing `pictures` (16-colour bitmaps) side by side,
// `columns` to a row in reading order, in cells as large as the largest
// picture, on dark grey with a gap of `gap` pixels around every cell: a
// whole set of pictures to look at in one file.
inline std::vector<std::uint8_t> ContactSheetDib(std::span<const std::uint8_t* const> pictures,
                                                 int columns, int gap = 4) {
  constexpr int kDarkGrey = ColourIndexOfKey('d');
  int cellWidth = 0;
  int cellHeight = 0;
  for (const std::uint8_t* picture : pictures) {
    cellWidth = std::max(cellWidth, DibWidth(picture));
    cellHeight = std::max(cellHeight, DibHeight(picture));
  }
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + columns - 1) / columns;
  const int width = gap + columns * (cellWidth + gap);
  const int height = gap + rows * (cellHeight + gap);
  const std::size_t imageSize = DibRowBytes(width, dib::kBitCount) * height;

  std::vector<std::uint8_t> sheet(dib::kPixelsOffset + imageSize);
  WriteDibHeader(sheet.data(), width, height, static_cast<std::uint32_t>(imageSize));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetDibPixel(sheet.data(), width, height, x, y, kDarkGrey);
  }
  for (int index = 0; index < count; ++index) {
    const std::uint8_t* picture = pictures[index];
    const int left = gap + index % columns * (cellWidth + gap);
    const int top = gap + index / columns * (cellHeight + gap);
    for (int y = 0; y < DibHeight(picture); ++y) {
      for (int x = 0; x < DibWidth(picture); ++x) {
        SetDibPixel(sheet.data(), width, height, left + x, top + y, DibPixel(picture, x, y));
      }
    }
  }
  return sheet;
}

}  // namespace voldex::resources
