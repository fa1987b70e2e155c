#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/pictures/dib_layout.h"

// A .BMP file is a DIB behind a 14-byte file header:
//
//   offset  size  field
//        0     2  "BM"
//        2     4  file size
//        6     4  reserved (0)
//       10     4  offset of the pixel rows from the start of the file
namespace voldex::resources {

inline constexpr std::size_t kBitmapFileHeaderSize = 14;

// The bytes of a .BMP file holding `dib`, a DIB with a 40-byte header whose
// colour table is as long as its bit count and colours-used field say.
inline std::vector<std::uint8_t> BitmapFileBytes(std::span<const std::uint8_t> dib) {
  const unsigned bitCount = ReadDibU16(dib.data() + dib::kBitCountOffset);
  std::uint32_t colours = ReadDibU32(dib.data() + dib::kColoursUsedOffset);
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  const std::size_t pixelsOffset =
      kBitmapFileHeaderSize + ReadDibU32(dib.data()) + std::size_t{4} * colours;

  std::vector<std::uint8_t> file(kBitmapFileHeaderSize);
  file[0] = 'B';
  file[1] = 'M';
  WriteDibU32(file.data() + 2, static_cast<std::uint32_t>(kBitmapFileHeaderSize + dib.size()));
  WriteDibU32(file.data() + 10, static_cast<std::uint32_t>(pixelsOffset));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace voldex::resources
