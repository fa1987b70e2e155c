#pragma once

#include <array>
#include <cstdint>

#include "resources/pictures/dib_layout.h"
#include "resources/pictures/pixel_art.h"
#include "resources/pictures/standard_palette.h"

// A 16-colour bitmap drawn by code while compiling: the larger pictures are
// built from fills, lines, circles, stamped pixel art and lettering rather
// than typed pixel by pixel. The result has exactly the bytes PixelArtBitmap
// gives for the same pixels. Colours are named by the pixel-art keys; a
// stamp's '.' leaves the canvas as it was.
namespace voldex::resources {

namespace canvas_detail {

// Deliberately not constexpr: drawing with a key that names no colour stops
// the compile here.
inline void CanvasUnknownColourKey() {}

consteval int IndexOfKey(char key) {
  const int index = ColourIndexOfKey(key);
  if (index < 0) CanvasUnknownColourKey();
  return index;
}

constexpr int Abs(int value) {
  return value < 0 ? -value : value;
}

}  // namespace canvas_detail

template <int Width, int Height>
class PictureCanvas {
 public:
  using Dib = std::array<std::uint8_t, PixelArtBitmapSize(Width, Height)>;

  consteval explicit PictureCanvas(char background) {
    WriteDibHeader(dib_.data(), Width, Height,
                   static_cast<std::uint32_t>(DibRowBytes(Width, dib::kBitCount) * Height));
    Fill(0, 0, Width, Height, background);
  }

  // One pixel; points off the canvas are ignored so that shapes may overhang.
  consteval void Plot(int x, int y, char key) { PlotIndex(x, y, canvas_detail::IndexOfKey(key)); }

  // Columns left..right-1, rows top..bottom-1.
  consteval void Fill(int left, int top, int right, int bottom, char key) {
    const int index = canvas_detail::IndexOfKey(key);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) PlotIndex(x, y, index);
    }
  }

  // A raised (light above and left, dark below and right) or sunken edge one
  // pixel wide around the same extents as Fill.
  consteval void Bevel(int left, int top, int right, int bottom, char topLeft, char bottomRight) {
    Line(left, top, right - 1, top, topLeft);
    Line(left, top, left, bottom - 1, topLeft);
    Line(left + 1, bottom - 1, right - 1, bottom - 1, bottomRight);
    Line(right - 1, top + 1, right - 1, bottom - 1, bottomRight);
  }

  // Both end points included.
  consteval void Line(int x0, int y0, int x1, int y1, char key) {
    const int dx = canvas_detail::Abs(x1 - x0);
    const int dy = -canvas_detail::Abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      Plot(x0, y0, key);
      if (x0 == x1 && y0 == y1) return;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x0 += stepX;
      }
      if (twice <= dx) {
        error += dx;
        y0 += stepY;
      }
    }
  }

  // Every pixel whose centre lies within about `radius` of (cx, cy).
  consteval void Disc(int cx, int cy, int radius, char key) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
      for (int x = cx - radius; x <= cx + radius; ++x) {
        const int distance2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (distance2 <= radius * radius + radius) Plot(x, y, key);
      }
    }
  }

  // Pixel art placed with its top left at (left, top); '.' is see-through.
  template <int ArtHeight>
  consteval void Stamp(int left, int top, const char* const (&rows)[ArtHeight], int scale = 1) {
    for (int y = 0; y < ArtHeight; ++y) {
      for (int x = 0; rows[y][x] != '\0'; ++x) {
        if (rows[y][x] == kTransparentKey) continue;
        Fill(left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale,
             rows[y][x]);
      }
    }
  }

  consteval const Dib& Bytes() const { return dib_; }

 private:
  consteval void PlotIndex(int x, int y, int index) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    SetDibPixel(dib_.data(), Width, Height, x, y, index);
  }

  Dib dib_{};
};

}  // namespace voldex::resources
