#pragma once

#include "tests/gui/bitmap_test_dibs.h"

// The pictures of the test library TESTRES.DLL, known to the tests that
// load it.
namespace voldex::test {

// Bitmap 1300: a button picture, 34 x 34 in 16 colours.
inline DibSpec LibraryButtonPicture() {
  DibSpec spec{34, 34, 4, StandardPalette()};
  spec.pixels = PixelsOf(34, 34, [](int x, int y) { return (x + y) % 16; });
  return spec;
}

// Bitmap "Meter": 148 x 118 in 16 colours.
inline DibSpec LibraryMeterPicture() {
  DibSpec spec{148, 118, 4, StandardPalette()};
  spec.pixels = PixelsOf(148, 118, [](int x, int y) { return (x / 10 + y / 10) % 16; });
  return spec;
}

// Icon 1: 32 x 32, its top half transparent.
inline DibSpec LibraryIcon() {
  DibSpec spec{32, 32, 4, StandardPalette()};
  spec.pixels.assign(32 * 32, 12);  // blue
  for (int i = 0; i < 32 * 32; ++i) {
    spec.mask.push_back(i < 16 * 32);
  }
  return spec;
}

// Cursor "CATCURSOR": two colours, hot spot 9, 4.
inline DibSpec LibraryCursor() {
  DibSpec spec{32, 32, 1, {platform::gui::Rgb(0, 0, 0), platform::gui::Rgb(255, 255, 255)}};
  spec.pixels = PixelsOf(32, 32, [](int x, int y) { return (x + y) % 2; });
  spec.mask.assign(32 * 32, false);
  spec.resolution = {9, 4};
  return spec;
}

}  // namespace voldex::test
