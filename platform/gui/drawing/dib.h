#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform::gui {

// A device-independent bitmap decoded into plain colours, the top row first.
// Icons and cursors carry a mask as well (true = the screen shows through);
// cursors keep their hot spot from the header's two resolution fields.
struct DibPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<Colour> colours;
  std::vector<bool> transparent;
  Point hotSpot;

  Colour At(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
  bool TransparentAt(int x, int y) const {
    return !transparent.empty() && transparent[static_cast<std::size_t>(y) * width + x];
  }
};

// A plain picture, or a picture followed by its one-bit mask in a header of
// twice the height (icons and cursors).
enum class DibLayout { kPicture, kMasked };

// The bytes as a resource holds them: the header of 40 bytes (or one of its
// longer successors), the colour table and the rows, bottom-up unless the
// height is negative, each padded to four bytes. Uncompressed 1, 4, 8, 16, 24
// and 32 bits per pixel. Nothing when the bytes are cut short, the header is
// not one of these or the size is absurd.
std::optional<DibPicture> DecodeDib(std::span<const std::uint8_t> bytes, DibLayout layout);

// A .BMP file: the 14-byte file header ("BM", size, offset of the rows)
// before a plain picture.
std::optional<DibPicture> DecodeBmpFile(std::span<const std::uint8_t> bytes);

// A .ICO file: its directory and the picture closest to 32 x 32 pixels, the
// deepest of those when several are equally close.
std::optional<DibPicture> DecodeIcoFile(std::span<const std::uint8_t> bytes);

}  // namespace platform::gui
