#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gui/gui_types.h"

// Device-independent bitmaps written byte by byte from the format, for the
// picture and module tests.
namespace voldex::test {

// The platform's 16 colours in their palette order.
std::vector<platform::gui::Colour> StandardPalette();

struct DibSpec {
  DibSpec(int pictureWidth, int pictureHeight, int bits,
          std::vector<platform::gui::Colour> colours = {})
      : width(pictureWidth),
        height(pictureHeight),
        bitsPerPixel(bits),
        palette(std::move(colours)) {}

  int width = 0;
  int height = 0;
  int bitsPerPixel = 4;
  // Colour table; for 16, 24 and 32 bits an optional table written before
  // the rows all the same.
  std::vector<platform::gui::Colour> palette;
  // Top row first: palette indices up to 8 bits, colours above.
  std::vector<std::uint32_t> pixels;
  // Top row first, true = transparent; when not empty the DIB is an icon's,
  // its header counting the mask's rows too.
  std::vector<bool> mask;
  // Written into the two resolution fields (a cursor's hot spot).
  platform::gui::Point resolution;
  // Rows stored top row first, announced by a negative height.
  bool topDown = false;
};

std::vector<std::uint8_t> MakeDib(const DibSpec& spec);
// A .BMP file; gap puts that many unused bytes between colour table and rows.
std::vector<std::uint8_t> MakeBmpFile(const DibSpec& spec, std::uint32_t gap = 0);
// A .ICO file with one entry per picture, each with its mask.
std::vector<std::uint8_t> MakeIcoFile(const std::vector<DibSpec>& pictures);

// Pixels as a function of the position, top row first.
template <typename PixelAt>
std::vector<std::uint32_t> PixelsOf(int width, int height, PixelAt pixelAt) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(pixelAt(x, y));
    }
  }
  return pixels;
}

}  // namespace voldex::test
